// The game told to end by a signal (a session logging out, `kill`, Ctrl+C in
// its terminal, the terminal closing) ends the way a closed window does: the
// round in progress reaches the records and the status is 0. The game runs as
// a real child process: either the installed program itself, or this test
// program started again as a dealt game (a TApplication with the main window,
// one round dealt), because nothing outside an offscreen game can deal.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>
#include <filesystem>

#include "Form1Access.h"
#include "TestHome.h"
#include "components/Application.h"
#include "core/records.h"
#include "core/recordsdb.h"

namespace {

constexpr char kDealtGameFlag[] = "--dealt-game";
constexpr char kStuckEndFlag[] = "--stuck-end";

// A window whose closing, or the program's quitting after it, never returns,
// as a file that will not open or a lock held elsewhere would make it.
class TStuckWindow : public QWidget {
public:
    explicit TStuckWindow(bool inClose) : FInClose(inClose) {}

protected:
    void closeEvent(QCloseEvent *event) override {
        if (FInClose) {
            StayForEver();
        }
        QWidget::closeEvent(event);
    }

public:
    static void StayForEver() {
        for (;;) {
            ::pause();  // signals come and go; only the bound ends this
        }
    }

private:
    bool FInClose;
};

// The child: a window in a TApplication that gets stuck on the way out, in
// its closing ("close") or after the event loop quits ("quit"); says "shown"
// and, given "self", closes its window itself.
int RunStuckEnd(char *program, const char *where, bool closeItself) {
    int argc = 1;
    char *argv[] = {program, nullptr};
    TApplication application(argc, argv);
    TStuckWindow window(std::strcmp(where, "close") == 0);
    window.setAttribute(Qt::WA_QuitOnClose, true);
    if (std::strcmp(where, "quit") == 0) {
        QObject::connect(&application, &QCoreApplication::aboutToQuit, &TStuckWindow::StayForEver);
    }
    window.show();
    QTimer::singleShot(0, &window, [&window, closeItself] {
        std::printf("shown\n");
        std::fflush(stdout);
        if (closeItself) {
            window.close();
        }
    });
    return application.exec();
}

// The child: the main window in a TApplication, as the game starts it, keeping
// its records in `folder`; deals once, then says "dealt" and the four values
// on standard output and waits in the event loop.
int RunDealtGame(char *program, const char *folder) {
    int argc = 1;
    char *argv[] = {program, nullptr};
    TApplication application(argc, argv);
    // Keeping the round must not be cut short on a loaded machine.
    TApplication::SetEndBoundMs(120'000);
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    form.SetRecordsFolder(std::filesystem::path(folder));
    form.setAttribute(Qt::WA_QuitOnClose, true);
    form.show();
    QTimer::singleShot(0, &form, [&form] {
        const Form1Controls c(form);
        c.BitBtn1->click();
        c.BitBtn3->click();  // a peek: a hand left untried at the end is not kept
        std::printf("dealt %s %s %s %s\n", qPrintable(c.Label1->text()),
                    qPrintable(c.Label2->text()), qPrintable(c.Label3->text()),
                    qPrintable(c.Label4->text()));
        std::fflush(stdout);
    });
    return application.exec();
}

// Reads the child's standard output line by line until one starts with
// `start`; returns that line, or an empty one when the child ended or 60 s
// went by. Lines after it stay unread for the next call: a child that says
// two things at once ("shown", then "stuck") must not lose the second.
QByteArray WaitForLine(QProcess &child, const QByteArray &start) {
    const QDeadlineTimer deadline(60000);
    const auto nextMatch = [&child, &start]() -> QByteArray {
        while (child.canReadLine()) {
            QByteArray line = child.readLine();
            if (line.endsWith('\n')) {
                line.chop(1);
            }
            if (line.startsWith(start)) {
                return line;
            }
        }
        return {};
    };
    while (!deadline.hasExpired()) {
        if (QByteArray line = nextMatch(); !line.isEmpty()) {
            return line;
        }
        if (child.state() == QProcess::NotRunning) {
            return nextMatch();
        }
        child.waitForReadyRead(1000);
    }
    return {};
}

// Sends `signal` and waits for the end; checks a normal exit with status 0.
void EndWith(QProcess &child, int signal) {
    QVERIFY(::kill(child.processId(), signal) == 0);
    QVERIFY2(child.waitForFinished(60000), "the program did not end after the signal");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("killed by the signal; stderr: ") +
                        QString::fromLocal8Bit(child.readAllStandardError())));
    QCOMPARE(child.exitCode(), 0);
}

void AddSignalRows() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

}  // namespace

class TestSignals : public QObject {
    Q_OBJECT

private slots:
    // The round dealt before the signal is in the records afterwards, with
    // the values the window showed.
    void signalKeepsTheRound_data() { AddSignalRows(); }
    void signalKeepsTheRound() {
        QFETCH(int, signal);
        QTemporaryDir records;
        QVERIFY(records.isValid());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(kDealtGameFlag), records.path()});
        QVERIFY(child.waitForStarted());
        const QByteArray dealt = WaitForLine(child, "dealt ");
        QVERIFY2(!dealt.isEmpty(), child.readAllStandardError().constData());
        EndWith(child, signal);
        if (QTest::currentTestFailed()) {
            return;
        }

        zumeko::RecordsDb store(std::filesystem::path(records.path().toStdString()));
        std::vector<zumeko::RoundRecord> rounds;
        std::vector<zumeko::StoreProblem> problems;
        store.ForEachRound([&](const zumeko::RoundRecord &r) { rounds.push_back(r); }, problems);
        QCOMPARE(rounds.size(), std::size_t(1));
        const std::array<int, 4> &values = rounds[0].values;
        QCOMPARE(QByteArray("dealt ") + QByteArray::number(values[0]) + ' ' +
                     QByteArray::number(values[1]) + ' ' + QByteArray::number(values[2]) + ' ' +
                     QByteArray::number(values[3]),
                 dealt);
        QVERIFY(!rounds[0].solved);
        QVERIFY(rounds[0].peeked);
    }

    // The program itself, once its window is shown, ends with status 0.
    void signalEndsTheGame_data() { AddSignalRows(); }
    void signalEndsTheGame() {
        QFETCH(int, signal);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZUMEKO_STARTUP_PROBE"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QDir(ZUMEKO_BIN_DIR).filePath(QStringLiteral("zumeko")), {});
        QVERIFY(child.waitForStarted());
        QVERIFY2(!WaitForLine(child, "zumeko-startup-probe: window=Form1 ").isEmpty(),
                 child.readAllStandardError().constData());
        EndWith(child, signal);
    }

    // A hangup ignored when the game started (nohup) is left ignored: the
    // game plays on, and still ends normally on SIGTERM.
    void ignoredHangupStaysIgnored() {
        QTemporaryDir records;
        QVERIFY(records.isValid());
        QProcess child;
        child.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(kDealtGameFlag), records.path()});
        QVERIFY(child.waitForStarted());
        QVERIFY(!WaitForLine(child, "dealt ").isEmpty());
        QVERIFY(::kill(child.processId(), SIGHUP) == 0);
        QVERIFY2(!child.waitForFinished(1500), "a hangup ignored from the start ended the game");
        EndWith(child, SIGTERM);
    }

    // A program whose way out never returns still ends once the bound runs
    // out: as the signal that began the end would have ended it, or with
    // status 1 when its window closed, saying so on standard error.
    void stuckEndIsCutShort_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("signal");  // 0: the window closes itself
        QTest::newRow("SIGTERM, stuck closing the window")
            << QStringLiteral("close") << int(SIGTERM);
        QTest::newRow("SIGINT, stuck closing the window") << QStringLiteral("close") << int(SIGINT);
        QTest::newRow("SIGTERM, stuck after quitting") << QStringLiteral("quit") << int(SIGTERM);
        QTest::newRow("window closed, stuck after quitting") << QStringLiteral("quit") << 0;
    }
    void stuckEndIsCutShort() {
        QFETCH(QString, where);
        QFETCH(int, signal);
        QProcess child;
        QStringList arguments{QLatin1String(kStuckEndFlag), where};
        if (signal == 0) {
            arguments << QStringLiteral("self");
        }
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForStarted());
        QVERIFY2(!WaitForLine(child, "shown").isEmpty(), child.readAllStandardError().constData());
        if (signal != 0) {
            QVERIFY(::kill(child.processId(), signal) == 0);
        }
        // The end's words on standard error tell that the bound, not the way
        // out, ended it.
        QVERIFY2(child.waitForFinished(60000), "the program did not end");
        if (signal != 0) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), signal);  // QProcess gives the signal of a crash
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 1);
        }
        QVERIFY(child.readAllStandardError().contains("did not finish ending in time"));
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], kDealtGameFlag) == 0) {
        return RunDealtGame(argv[0], argv[2]);
    }
    if (argc >= 3 && std::strcmp(argv[1], kStuckEndFlag) == 0) {
        return RunStuckEnd(argv[0], argv[2], argc == 4);
    }
    // The children make temporary homes of their own before main and, ended
    // by a signal, never remove them: they make them inside this run's home,
    // which goes when the run ends.
    qputenv("TMPDIR", QFile::encodeName(TestHomePath()));
    QApplication application(argc, argv);
    TestSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_signals.moc"
