// zumeko-shots: renders the windows to PNG files under the offscreen
// platform, as a player would see them on a desktop, for looking over the
// look of a change. Usage: zumeko-shots [--out DIR] [NAME...]; with no NAME
// every shot is taken. Add a shot by adding a row to Shots(). Run under an X
// server with QT_QPA_PLATFORM=xcb, it pictures the real screen instead, and
// with QT_SCALE_FACTOR=2 a screen of twice the density.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "DesktopShot.h"
#include "Form1Access.h"
#include "ShotTool.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/daily.h"
#include "core/deal.h"
#include "core/solver.h"
#include "game/ModeResults.h"

namespace {

// Waits until the window's notice stands still.
void WaitForNotice(TForm1 &f) {
    WaitForNotice(Form1Controls(f).suiMSNPopForm1);
}

// Types an answer into the entry, presses Enter and waits until the notice
// stands still.
void Answer(TForm1 &f, const QString &entry) {
    const Form1Controls w(f);
    w.Edit1->setFocus();
    QTest::keyClicks(w.Edit1, entry);
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    WaitForNotice(f);
}

struct ShotContext {
    ~ShotContext() {
        if (Form3 == about.get()) {
            Form3 = nullptr;
        }
    }

    // Made before the window, so that it outlives the window's clock.
    TManualTime time;
    QString programDir;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> about;
    // Readings of the time of day, so every run deals the same cards.
    std::uint32_t clock = 45'296'789;

    TForm1 &Form() {
        if (!form) {
            form = std::make_unique<TForm1>(programDir);
            form->SetClock([this] { return clock++; });
            about = std::make_unique<TForm3>(Form1Controls(*form).SkinData1);
            about->setAttribute(Qt::WA_QuitOnClose, false);
            Form3 = about.get();
            form->show();
            if (!QTest::qWaitForWindowExposed(form.get())) {
                std::fprintf(stderr, "zumeko-shots: the window did not show\n");
            }
        }
        return *form;
    }

    // The round's clock and the window's timers on `time`, which moves only
    // by Advance: a clock in the picture shows the same second every run.
    TForm1 &FormOnManualTime() {
        TForm1 &f = Form();
        f.Session().SetSteadyClock([this] { return time.Now(); });
        Form1Controls(f).Timer1->SetTimeSource(&time);
        return f;
    }
};

struct Shot {
    const char *name;
    std::function<QImage(ShotContext &)> take;
};

QList<Shot> Shots() {
    return {
        {"main-start", [](ShotContext &c) { return Desktop({&c.Form()}); }},
        // A round answered with the solver's own expression: the notice
        // congratulates.
        {"main-dealt-notice",
         [](ShotContext &c) {
             TForm1 &f = c.FormOnManualTime();
             const Form1Controls w(f);
             w.BitBtn1->click();
             c.time.Advance(3'000);  // the clock shows a count
             Answer(f, QString::fromStdString(zumeko::SolveForTarget(
                           TForm1TestAccess::Round(f).Values(), zumeko::kTarget)));
             return Desktop({&f, w.suiMSNPopForm1});
         }},
        // The three-line notice of a wrong value: the four numbers added up.
        {"main-wrong-notice",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn1->click();
             Answer(f, QStringList(
                           {w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text()})
                           .join('+'));
             return Desktop({&f, w.suiMSNPopForm1});
         }},
        // The notice of an entry without a value, with the reason on a line of its own.
        {"main-input-error-notice",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn1->click();
             Answer(f, QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(),
                                    w.Label4->text() + "+"})
                           .join("*"));
             return Desktop({&f, w.suiMSNPopForm1});
         }},
        // The peek's notice with the window where it first showed.
        {"notice-first-place",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn1->click();
             w.BitBtn3->click();
             WaitForNotice(f);
             return Desktop({&f, w.suiMSNPopForm1});
         }},
        // The peek before the first deal: the one notice that says to deal.
        {"notice-deal-first",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn3->click();
             WaitForNotice(f);
             return Desktop({&f, w.suiMSNPopForm1});
         }},
        // The same after the player moved the window down and to the right.
        {"notice-moved",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             const QRect area = f.screen()->availableGeometry();
             f.move(f.pos() + QPoint(area.width() / 5, area.height() / 10));
             QTest::qWait(200);
             w.BitBtn1->click();
             w.BitBtn3->click();
             WaitForNotice(f);
             return Desktop({&f, w.suiMSNPopForm1}, true);
         }},
        // The about window over the main window, its first link focused.
        {"about-over-main",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn5->click();
             if (!QTest::qWaitForWindowActive(Form3)) {
                 std::fprintf(stderr, "zumeko-shots: the about window did not come to front\n");
             }
             QTest::qWait(200);
             return Desktop({&f, Form3});
         }},
        {"main-fortune-panel",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn6->click();
             return Desktop({&f});
         }},
        {"fortune-drawn",
         [](ShotContext &c) {
             TForm1 &f = c.Form();
             const Form1Controls w(f);
             w.BitBtn6->click();
             w.RadioGroup2->Button(2)->click();
             w.Button2->click();
             QElapsedTimer wait;
             wait.start();
             while ((w.Timer2->Enabled() || w.ListBox1->count() < 15) && wait.elapsed() < 10000) {
                 QTest::qWait(20);
             }
             return Desktop({&f});
         }},
        // A timed challenge under way: the clock label tells the time left and the score.
        {"mode-challenge",
         [](ShotContext &c) {
             TForm1 &f = c.FormOnManualTime();
             f.findChild<QAction *>(QStringLiteral("ModeChallenge"))->trigger();
             c.time.Advance(2'000);
             Answer(f, QString::fromStdString(TForm1TestAccess::Round(f).Solution().expression));
             return Desktop({&f});
         }},
        // Its end: the results window over the main window.
        {"mode-challenge-results",
         [](ShotContext &c) {
             TForm1 &f = c.FormOnManualTime();
             f.findChild<QAction *>(QStringLiteral("ChallengeSeconds60"))->trigger();
             f.findChild<QAction *>(QStringLiteral("ModeChallenge"))->trigger();
             for (int k = 0; k < 3; ++k) {
                 c.time.Advance(9'000);
                 Answer(f,
                        QString::fromStdString(TForm1TestAccess::Round(f).Solution().expression));
             }
             Form1Controls(f).BitBtn1->click();  // skipped
             c.time.Advance(60'000);             // the time is up
             f.ShowModeResults();
             return Desktop({&f, f.findChild<TModeResultsWindow *>()});
         }},
        // The error box of a card library the system will not open, over
        // the window without its cards: the system's reason in the
        // player's words.
        {"error-cards-unreadable",
         [](ShotContext &c) {
             // A folder of a fixed name, for the same picture every run.
             QDir folder(QDir::temp().filePath(QStringLiteral("zumeko-shots-cards")));
             folder.removeRecursively();
             folder.mkpath(QStringLiteral("."));
             (void)QFile::link(QStringLiteral("cards.dll"), folder.filePath("cards.dll"));
             QStringList told;
             const TApplication::Reporter before = TApplication::SetReporter(
                 [&told](const QString &, const QString &message) { told << message; });
             c.programDir = folder.path();
             TForm1 &f = c.Form();
             Form1Controls(f).BitBtn1->click();
             TApplication::SetReporter(before);
             const std::unique_ptr<QMessageBox> box = TApplication::MessageBox(
                 QMessageBox::Critical, TApplication::Title(), told.value(0));
             box->show();
             (void)QTest::qWaitForWindowExposed(box.get());
             const QImage shot = Desktop({&f, box.get()});
             folder.removeRecursively();
             return shot;
         }},
        // The day's five played: the line to share.
        {"mode-daily-results",
         [](ShotContext &c) {
             TForm1 &f = c.FormOnManualTime();
             f.Session().SetEpochClock([] { return std::int64_t{1'798'880'000'000}; });
             f.findChild<QAction *>(QStringLiteral("ModeDaily"))->trigger();
             for (int k = 0; k < zumeko::kDailyHandCount; ++k) {
                 if (k != 3) {
                     c.time.Advance(20'000);  // 20 s a hand
                     Answer(f, QString::fromStdString(
                                   TForm1TestAccess::Round(f).Solution().expression));
                 }
                 if (k + 1 < zumeko::kDailyHandCount) {
                     Form1Controls(f).BitBtn1->click();
                 }
             }
             f.ShowModeResults();
             return Desktop({&f, f.findChild<TModeResultsWindow *>()});
         }},
    };
}

}  // namespace

int main(int argc, char **argv) {
    // A desktop of a common size, so the windows stand where they would for
    // a player (the notice's fixed place beside a centred main window).
    QTemporaryDir configDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && configDir.isValid()) {
        const QString config = configDir.filePath("screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280,
                         "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    TApplication app(argc, argv);
    ReportToStandardError();
    const QList<Shot> shots = Shots();
    return RunShotTool("zumeko-shots", app.arguments(), ShotNames(shots), [&](qsizetype i) {
        // Each shot starts from a fresh window.
        ShotContext context;
        context.programDir = QCoreApplication::applicationDirPath();
        const QImage image = shots[i].take(context);
        if (Form3) {
            Form3->hide();
        }
        return image;
    });
}
