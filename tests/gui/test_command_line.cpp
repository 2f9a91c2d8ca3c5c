// The game's own command line, as a player types it in a terminal with no
// display: --help and --version answer in the face's language, the help's
// lines fit the terminal without a word cut in two, and an unknown --lang is
// told in words with status 2 instead of an abort.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include "TestHome.h"

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The game run with `arguments` under the desktop language `lang`, with no
// display and no platform named, as in a terminal without X.
Run RunGame(const QStringList &arguments, const QString &lang) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game.setProcessEnvironment(environment);
    game.start(QDir(ZUMEKO_BIN_DIR).filePath(QStringLiteral("zumeko")), arguments);
    Run run;
    if (!game.waitForFinished(60000) || game.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = game.exitCode();
    run.out = QString::fromUtf8(game.readAllStandardOutput());
    run.err = QString::fromUtf8(game.readAllStandardError());
    return run;
}

// The columns a line takes in a terminal: two for each CJK character.
int Columns(const QString &line) {
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        columns += (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xFF00 && c <= 0xFF60) ? 2 : 1;
    }
    return columns;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // how standard output starts
        QTest::addColumn<QString>("err");  // how standard error starts
        QTest::newRow("help, Chinese desktop")
            << QStringList{"--help"} << "zh_CN.UTF-8" << 0 << "用法：zumeko [选项]\n"
            << "";
        QTest::newRow("help, English desktop")
            << QStringList{"-h"} << "en_US.UTF-8" << 0 << "Usage: zumeko [options]\n"
            << "";
        QTest::newRow("help, --lang en on a Chinese desktop")
            << QStringList{"--help", "--lang", "en"} << "C" << 0 << "Usage: zumeko [options]\n"
            << "";
        QTest::newRow("help, --lang=zh on an English desktop")
            << QStringList{"--lang=zh", "--help"} << "en_US.UTF-8" << 0 << "用法：zumeko [选项]\n"
            << "";
        QTest::newRow("version") << QStringList{"--version"} << "C" << 0
                                 << "zumeko " ZUMEKO_PROGRAM_VERSION "\n"
                                 << "";
        QTest::newRow("unknown language, Chinese desktop")
            << QStringList{"--lang", "xx"} << "C" << 2 << ""
            << "zumeko：--lang 只接受 zh 或 en，不接受“xx”。\n";
        QTest::newRow("unknown language, English desktop")
            << QStringList{"--lang=fr"} << "en_US.UTF-8" << 2 << ""
            << "zumeko: --lang takes zh or en, not \"fr\".\n";
        QTest::newRow("unknown language before help")
            << QStringList{"--lang", "de", "--help"} << "en_US.UTF-8" << 2 << ""
            << "zumeko: --lang takes zh or en, not \"de\".\n";
    }
    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = RunGame(arguments, lang);
        QCOMPARE(run.status, status);
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
        QVERIFY2(
            err.isEmpty() ? !run.err.contains(QLatin1String("zumeko")) : run.err.startsWith(err),
            qPrintable(run.err));
    }

    // Each line of the help fits 79 columns, and the English one holds the
    // same words in the same order as its sentences do unwrapped: no word is
    // cut at a line's end.
    void helpWrapsBetweenWords_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void helpWrapsBetweenWords() {
        QFETCH(QString, lang);
        const Run run = RunGame({"--help", "--lang", lang}, "C");
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 8);
        for (const QString &line : lines) {
            QVERIFY2(Columns(line) <= 79, qPrintable(line));
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
        }
        if (lang == "en") {
            const QString joined = run.out.simplified();
            for (const char *sentence :
                 {"The card game of 24, with a fortune draw and six skins. zumeko-cli(6) plays, "
                  "solves and checks hands in the terminal.",
                  "--lang <zh|en> The language of the window: zh (Chinese) or en (English). "
                  "Without it, English when the desktop's language is English, otherwise "
                  "Chinese."}) {
                QVERIFY2(joined.contains(QLatin1String(sentence)), qPrintable(run.out));
            }
        } else {
            // A line never starts with the punctuation that closes a phrase.
            for (const QString &line : lines) {
                QVERIFY2(!QRegularExpression(QStringLiteral("^\\s*[，。）：；、]"))
                              .match(line)
                              .hasMatch(),
                         qPrintable(line));
            }
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
