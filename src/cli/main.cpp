// zumeko-cli: the game of 24 in the terminal.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/text.h"

#ifdef ZUMEKO_CLI_CATALOGUES
#include <QTranslator>

#include "i18n/Language.h"

namespace {

QTranslator &Translator() {
    static QTranslator translator;
    return translator;
}

std::string Translate(const char *context, const char *source) {
    return Translator().translate(context, source).toStdString();
}

void LoadLanguage(const std::optional<std::string> &keyword) {
    using namespace zumeko::i18n;
    std::optional<Language> requested;
    if (keyword)
        requested = ParseLanguage(QString::fromStdString(*keyword));
    if (!LoadCatalogue(Translator(), ChooseLanguage(requested)))
        std::cerr << "zumeko-cli: the English catalogue is missing; showing the texts as written\n";
}

// The catalogue of the chosen language behind every text the commands show.
void UseLanguage(const std::optional<std::string> &keyword) {
    LoadLanguage(keyword);
    zumeko::cli::SetTextLookup(Translate);
}

// The desktop's catalogue behind the texts shown before the language is known,
// loaded by the first of them: a run that shows none spends no time on it.
void UseDesktopLanguageWhenNeeded() {
    zumeko::cli::SetTextLookup([loaded = false](const char *context, const char *source) mutable {
        // A named empty choice: GCC 12 at -O3 warns (wrongly) about a temporary one.
        static const std::optional<std::string> desktop;
        if (!loaded)
            LoadLanguage(desktop);
        loaded = true;
        return Translate(context, source);
    });
}

}  // namespace
#else
namespace {
void UseLanguage(const std::optional<std::string> &) {}
void UseDesktopLanguageWhenNeeded() {}
}  // namespace
#endif

int main(int argc, char **argv) {
    // Output is buffered and flushed when no more input waits (see cli/lines.h),
    // instead of once for every line read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> language;
    // A --lang that cannot be taken is told in the desktop's language.
    UseDesktopLanguageWhenNeeded();
    if (const int status = zumeko::TakeLanguageOption(args, language, std::cerr); status != 0)
        return status;
    UseLanguage(language);
    const int status = zumeko::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
