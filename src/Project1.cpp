// Start-up: the application titled "Zumeko", the main window Form1, the
// about window Form3 it builds on first use, and the event loop until Form1 is closed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "StartupProbe.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/SvgIcon.h"
#include "i18n/Language.h"

namespace {

const QCommandLineOption kLanguageOption(
    QStringLiteral("lang"),
    QStringLiteral("The language of the window: zh (Chinese) or en (English). By default\n"
                   "English when the desktop's language is English, otherwise Chinese."),
    QStringLiteral("zh|en"));

// The game takes one argument of its own, --lang, besides --help and --version
// (and the options every Qt program takes, such as -platform).
void Describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QStringLiteral("The card game of 24, with a fortune draw and six skins.\n"
                       "zumeko-cli(6) plays, solves and checks hands in the terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kLanguageOption);
}

bool AsksForHelpOrVersion(int argc, char **argv) {
    for (int k = 1; k < argc; ++k) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[k], option) == 0)
                return true;
        }
    }
    return false;
}

// Answers --help and --version before any window-system connection is made,
// so that they work without a display; exits.
[[noreturn]] void AnswerHelpOrVersion(int argc, char **argv) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zumeko"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUMEKO_VERSION));
    QCommandLineParser parser;
    Describe(parser);
    parser.process(core);  // prints the help or the version and exits
    std::exit(0);
}

}  // namespace

int main(int argc, char **argv) {
    if (AsksForHelpOrVersion(argc, argv)) {
        AnswerHelpOrVersion(argc, argv);
    }
    TApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUMEKO_VERSION));
    std::optional<zumeko::i18n::Language> language;
    {
        // Refuses an unknown argument with a message on standard error.
        QCommandLineParser parser;
        Describe(parser);
        parser.process(application);
        if (parser.isSet(kLanguageOption)) {
            language = zumeko::i18n::ParseLanguage(parser.value(kLanguageOption));
            if (!language) {
                std::fprintf(stderr, "zumeko: --lang takes zh or en, not '%s'\n",
                             qUtf8Printable(parser.value(kLanguageOption)));
                return 2;
            }
        }
    }
    // Before any window is made, so that every text is read in the chosen language.
    QTranslator catalogue;
    if (zumeko::i18n::LoadCatalogue(catalogue, zumeko::i18n::ChooseLanguage(language))) {
        QCoreApplication::installTranslator(&catalogue);
    } else {
        std::fprintf(stderr,
                     "zumeko: the English catalogue is missing; the window stays Chinese\n");
    }
    InstallStartupProbe();
    TApplication::SetTitle(QStringLiteral("Zumeko"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zumeko.Zumeko"));
    const QString icon = QStringLiteral(":/icons/org.zumeko.Zumeko.svg");
    if (QFile::exists(icon)) {
        // Drawn by the program's own SVG icons: renders made at build time, the
        // drawing itself only for other sizes.
        QApplication::setWindowIcon(SvgIcon(icon));
    }

    // Both windows live until the program ends; closing the main window ends
    // it, even while the about window is open.
    Form1 = new TForm1(QCoreApplication::applicationDirPath());
    Form1->setAttribute(Qt::WA_QuitOnClose, true);
    Form1->show();
    return application.exec();
}
