/*
 * Picks the language from a keyword or the desktop's list and fills a translator for it. An
 * explicit request wins, and the desktop is asked only without one.
 */
#include "i18n/Language.h"

#include <QLocale>
#include <QTranslator>

// Stays outside the namespace because Q_INIT_RESOURCE declares a function that must be found at
// global scope.
static void InitCatalogueResources() {
    Q_INIT_RESOURCE(zumeko_i18n_translations);
}

namespace zumeko::i18n {

std::optional<Language> ParseLanguage(QStringView keyword) {
    if (keyword == u"zh")
        return Language::Chinese;
    if (keyword == u"en")
        return Language::English;
    return std::nullopt;
}

Language LanguageOfDesktop(const QStringList &uiLanguages) {
    if (uiLanguages.isEmpty())
        return Language::Chinese;
    const QString &first = uiLanguages.first();
    // The separator belongs to the prefix: "en-GB" and "en_US" match, while "enm", another
    // language, does not.
    const bool english = first.compare(u"en", Qt::CaseInsensitive) == 0 ||
                         first.startsWith(u"en-", Qt::CaseInsensitive) ||
                         first.startsWith(u"en_", Qt::CaseInsensitive);
    return english ? Language::English : Language::Chinese;
}

Language ChooseLanguage(const std::optional<Language> &requested) {
    return requested ? *requested : LanguageOfDesktop(QLocale::system().uiLanguages());
}

bool LoadCatalogue(QTranslator &translator, Language language) {
    if (language == Language::Chinese)
        return true;
    InitCatalogueResources();
    return translator.load(QStringLiteral(":/i18n/zumeko_en.qm"));
}

}  // namespace zumeko::i18n
