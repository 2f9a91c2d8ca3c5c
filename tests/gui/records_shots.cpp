// zumeko-records-shots: plays some rounds through the main window's buttons,
// then renders the statistics window 成绩 to PNG files under the offscreen
// platform, without a skin and in each skin. Usage:
// zumeko-records-shots [--out DIR] [ROUNDS]; 40 rounds unless told.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "DesktopShot.h"
#include "Form1Access.h"
#include "ShotTool.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/MsnPopForm.h"
#include "core/deal.h"
#include "game/RecordsWindow.h"

namespace {

// The clock a deal reads: each deal reads the millisecond after the seed of
// the hand dealt before, so the same hands come every run.
void Deal(const Form1Controls &c, std::uint32_t &clock) {
    const std::uint32_t reading = clock;
    c.BitBtn1->click();
    clock = zumeko::NextReading(zumeko::DealSolvableHand([reading] { return reading; }).seed);
}

// Rounds of a made-up player: mostly solved, in 4 to 70 seconds, now and
// then with a peek, now and then given up.
void PlayRounds(TForm1 &form, int rounds, std::int64_t &now, std::uint32_t &clock) {
    const Form1Controls c(form);
    for (int k = 0; k < rounds; ++k) {
        now += 90'000;
        Deal(c, clock);
        const std::int64_t dealt = now;
        if (k % 9 == 4) {
            continue;  // given up
        }
        if (k % 7 == 3) {
            c.BitBtn3->click();
        }
        now = dealt + 4'000 + (k * 7'919) % 66'000;
        c.Edit1->setText(
            QString::fromStdString(TForm1TestAccess::Round(form).Solution().expression));
        c.BitBtn2->click();
        c.suiMSNPopForm1->ClosePop();
    }
    Deal(c, clock);  // ends the last round
}

bool Save(QWidget *window, const QString &path) {
    QTest::qWait(30);
    return SaveShot(Desktop({window}), path, "zumeko-records-shots");
}

// A short challenge run out, then the day's five hands, each answered.
void PlayModes(TForm1 &form, std::int64_t &now, std::uint32_t &clock) {
    const Form1Controls c(form);
    const auto answer = [&] {
        now += 6'000;
        c.Edit1->setText(
            QString::fromStdString(TForm1TestAccess::Round(form).Solution().expression));
        c.BitBtn2->click();
        c.suiMSNPopForm1->ClosePop();
    };
    Named<QAction>(form, "ModeChallenge")->trigger();
    for (int k = 0; k < 5; ++k) {
        answer();
    }
    now += 200'000;
    Deal(c, clock);  // the time is up
    Named<QAction>(form, "ModeDaily")->trigger();
    for (int k = 0; k < zumeko::kDailyHandCount; ++k) {
        answer();
        Deal(c, clock);  // ends the round, which is kept
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &form && top != TForm1TestAccess::RecordsWindow(form)) {
            top->close();
        }
    }
}

// The view of each mode, 模式成绩… opening the first.
bool SaveModes(TForm1 &form, const QString &out, const QString &face) {
    bool ok = true;
    Named<QAction>(form, "ModeFiguresItem")->trigger();
    TRecordsWindow *window = TForm1TestAccess::RecordsWindow(form);
    (void)QTest::qWaitForWindowExposed(window);
    for (const zumeko::Mode mode : {zumeko::Mode::Daily, zumeko::Mode::Challenge,
                                    zumeko::Mode::Practice, zumeko::Mode::Classic}) {
        window->SetModeShown(mode);
        ok &=
            Save(window,
                 QDir(out).filePath(QStringLiteral("records-mode-%1-%2.png")
                                        .arg(QString::fromLatin1(zumeko::ModeKeyword(mode).data()))
                                        .arg(face)));
    }
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    DefaultToOffscreen();
    TApplication app(argc, argv);
    ReportToStandardError();
    const ShotOptions options =
        ReadShotOptions("zumeko-records-shots", app.arguments().mid(1),
                        "usage: zumeko-records-shots [--out DIR] [--lang zh|en] [ROUNDS]");
    if (options.done) {
        return *options.done;
    }
    const QString &out = options.out;
    int rounds = 40;
    for (const QString &arg : options.rest) {
        rounds = std::max(0, arg.toInt());
    }
    bool ok = true;
    std::int64_t now = 1'766'390'000'000;
    std::uint32_t clock = 45'296'789;  // the same cards every run
    for (const bool withSkins : {false, true}) {
        auto form = std::make_unique<TForm1>(ShotProgramDir(withSkins));
        form->SetClock([&clock] { return clock; });
        form->Session().SetEpochClock([&now] { return now; });
        form->Session().SetSteadyClock([&now] { return now; });
        Form1 = form.get();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
        if (!withSkins) {
            PlayRounds(*form, rounds, now, clock);
        }
        form->ShowRecords();
        TRecordsWindow *window = TForm1TestAccess::RecordsWindow(*form);
        (void)QTest::qWaitForWindowExposed(window);
        if (!withSkins) {
            ok &= Save(window, QDir(out).filePath("records-plain.png"));
        } else {
            // The skin menu's items, in its order.
            const char *const skins[] = {"antique", "ocean", "metal", "blue", "natural", "novel"};
            for (int k = 0; k < 6; ++k) {
                Named<QAction>(*form, qPrintable(QStringLiteral("N%1").arg(k + 1)))->trigger();
                ok &=
                    Save(window,
                         QDir(out).filePath(
                             QStringLiteral("records-%1.png").arg(QString::fromLatin1(skins[k]))));
            }
            // Some rounds with J Q K at 11 to 13: the window names the rules
            // in force and shows their figures.
            window->close();
            form->SetRules({zumeko::FaceValues::ElevenToThirteen, 24, true});
            PlayRounds(*form, 6, now, clock);
            form->ShowRecords();
            (void)QTest::qWaitForWindowExposed(window);
            ok &= Save(window, QDir(out).filePath("records-rules.png"));
            window->close();
            form->SetRules({});
            PlayModes(*form, now, clock);
            ok &= SaveModes(*form, out, QStringLiteral("novel"));
        }
        Form1 = nullptr;
    }
    {
        // The modes' views without a skin, of the rounds played above.
        auto form = std::make_unique<TForm1>(ShotProgramDir(false));
        form->Session().SetEpochClock([&now] { return now; });
        Form1 = form.get();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
        ok &= SaveModes(*form, out, QStringLiteral("plain"));
        Form1 = nullptr;
    }
    return ok ? 0 : 1;
}
