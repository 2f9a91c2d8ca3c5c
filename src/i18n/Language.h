// The language the player reads: Chinese, as every text is written in the code, or English
// from the catalogue built into the program. Shared by the game and zumeko-cli.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QTranslator;

namespace zumeko::i18n {

enum class Language { Chinese, English };

// The keyword --lang takes: "zh" or "en"; nullopt for anything else.
std::optional<Language> ParseLanguage(QStringView keyword);

// English when the desktop's first UI language is English ("en", "en-GB", ...), Chinese for
// every other language and when none is set (the C and POSIX locales).
Language LanguageOfDesktop(const QStringList &uiLanguages);

// The language of this run: --lang's keyword when given, else the desktop's
// (QLocale::system()).
Language ChooseLanguage(const std::optional<Language> &requested);

// Fills `translator` with the catalogue of `language`. Chinese needs none: true and the
// translator stays empty, so every text reads as written. False only when an English
// catalogue is missing from the build.
bool LoadCatalogue(QTranslator &translator, Language language);

}  // namespace zumeko::i18n
