// zumeko-cli: the game of 24 in the terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/text.h"

#ifdef ZUMEKO_CLI_CATALOGUES
#include <QTranslator>

#include "i18n/Language.h"

namespace {

// The catalogue of the chosen language behind every text the commands show.
void UseLanguage(const std::optional<std::string> &keyword) {
    using namespace zumeko::i18n;
    std::optional<Language> requested;
    if (keyword)
        requested = ParseLanguage(QString::fromStdString(*keyword));
    static QTranslator translator;
    if (!LoadCatalogue(translator, ChooseLanguage(requested)))
        std::cerr << "zumeko-cli: the English catalogue is missing; showing the texts as written\n";
    zumeko::cli::SetTextLookup([](const char *context, const char *source) {
        return translator.translate(context, source).toStdString();
    });
}

}  // namespace
#else
namespace {
void UseLanguage(const std::optional<std::string> &) {}
}  // namespace
#endif

int main(int argc, char **argv) {
    // Output is buffered and flushed when no more input waits (see cli/lines.h),
    // instead of once for every line read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> language;
    if (const int status = zumeko::TakeLanguageOption(args, language, std::cerr); status != 0)
        return status;
    UseLanguage(language);
    const int status = zumeko::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
