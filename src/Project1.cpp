// Start-up: the application titled "Zumeko", the main window Form1, the
// about window Form3 it builds on first use, and the event loop until Form1 is closed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "CommandLine.h"
#include "StartupProbe.h"
#include "Unit1.h"
#include "components/AfterFirstFrame.h"
#include "components/Application.h"
#include "components/SvgIcon.h"
#include "i18n/Language.h"

namespace {

// The game takes one argument of its own, --lang, besides --help and --version
// (answered by ReadCommandLine), and the options every Qt program takes, such
// as -platform; the parser refuses any other.
void Describe(QCommandLineParser &parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("zh|en")));
}

}  // namespace

int main(int argc, char **argv) {
    // Before the application connects to the display, which it must have.
    const TCommandLine line = ReadCommandLine(argc, argv);
    if (line.status) {
        return *line.status;
    }
    const std::optional<zumeko::i18n::Language> language = line.language;
    TApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUMEKO_VERSION));
    {
        // Refuses an unknown argument with a message on standard error.
        QCommandLineParser parser;
        Describe(parser);
        parser.process(application);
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
    // The records are opened once the window is up and painted: a damaged
    // store, or the text store of an earlier version to import, is dealt with
    // and told at the start, and the first frame waits for none of it, nor
    // for the thread that opens them, however slow the start.
    constexpr int kRecordsAfterMs = 250;
    constexpr int kRecordsBoundMs = 10000;
    new TAfterFirstFrame(Form1, kRecordsAfterMs, kRecordsBoundMs,
                         [] { Form1->Session().OpenRecords(); });
    return application.exec();
}
