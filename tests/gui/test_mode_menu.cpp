// The ways to play in the window, on a clock moved by hand: the mode menu,
// the clock label telling each mode's state, a challenge from its first hand
// to its results window, the daily hands to the line copied to share, and
// practice without missed hands.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "Form1Access.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/MsnPopForm.h"
#include "core/daily.h"
#include "game/ModeResults.h"
#include "shell/Settings.h"

namespace {

using Access = TForm1TestAccess;

// 2027-01-02 09:00 UTC.
constexpr std::int64_t kMorning = 1'798'848'000'000 + 9 * 3'600'000;

}  // namespace

// Drives the real form through its menu actions and buttons and reads the outcome back from its
// labels, session and child windows. Qt Test calls init and cleanup around each test slot; in
// between, a slot calls MakeForm before it uses any other helper, because those helpers reach
// through the pointers MakeForm sets. Time moves only where a slot calls Advance, so the seconds
// shown on the clock label can be compared exactly.
class ModeMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuHoldsTheModesAndTheChallengeTimes();
    void challengeScoresDealsAtOnceAndEndsInItsResults();
    void dailyHandsEndInTheLineToShare();
    void practiceWithoutMissedHandsSaysSo();

private:
    // Can be called again within a test to stand for a restart: the new window is built before the
    // old one is destroyed, and both borrowed pointers are then set anew. Pointers a test took
    // from the earlier form must not be used after that.
    void MakeForm(const QStringList &hands = {}) {
        FWindow = std::make_unique<MadeUpWindow>(hands);
        FForm = FWindow->form.get();
        FControls = &FWindow->controls;
        // The date stays fixed however far a test advances the window's clock, so the daily hands
        // are those of 2027-01-02 throughout.
        FForm->Session().SetEpochClock([] { return kMorning; });
        QVERIFY(FWindow->active);
    }
    template <class T>
    T *Find(const char *name) const {
        return Named<T>(*FForm, name);
    }
    // Goes through the entry field and the button as a player would, so whatever the form does on
    // a submit happens here too.
    void Answer(const QString &entry) {
        FControls->Edit1->setText(entry);
        FControls->BitBtn2->click();
    }
    QString Clock() const { return FControls->Label5->text(); }
    // Null as long as the form has no such child, so a caller that may come before the first
    // results tests the pointer first.
    TModeResultsWindow *Results() const {
        return FForm->findChild<TModeResultsWindow *>(QStringLiteral("ModeResultsWindow"));
    }

    // Owns the window; the two pointers below only borrow from it and are valid no longer than it
    // is.
    std::unique_ptr<MadeUpWindow> FWindow;
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
};

// Forgetting the settings gives each test a first start, whatever an earlier one stored. The zone
// is pinned because the day depends on it: ten hours behind UTC, 09:00 on 2 January is still 1
// January.
void ModeMenuTest::init() {
    ForgetSettings();
    qputenv("TZ", "UTC0");
    TApplication::SetReporter([](const QString &, const QString &) {});
}

// Clears the borrowed pointers before the window they point into goes, then takes out the reporter
// that init put in.
void ModeMenuTest::cleanup() {
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
    TApplication::SetReporter({});
}

void ModeMenuTest::menuHoldsTheModesAndTheChallengeTimes() {
    MakeForm();
    auto *modes = Find<QMenu>("ModeMenu");
    QCOMPARE(modes->title(), QStringLiteral("模式"));
    QVERIFY(Find<QMenu>("GameMenu")->actions().contains(modes->menuAction()));
    QStringList items;
    for (QAction *action : modes->actions()) {
        // Separators are written as "-", so the one comparison below checks the grouping as well
        // as the captions and their order.
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(items, (QStringList{"经典", "限时挑战", "每日一题", "错题练习", "-", "挑战 1 分钟",
                                 "挑战 3 分钟", "挑战 5 分钟", "-", "模式成绩…"}));
    // Classic and three minutes on a first start; each group one choice.
    QVERIFY(Find<QAction>("ModeClassic")->isChecked());
    QVERIFY(Find<QAction>("ModeClassic")->actionGroup()->isExclusive());
    QVERIFY(Find<QAction>("ChallengeSeconds180")->isChecked());
    QVERIFY(Find<QAction>("ChallengeSeconds60")->actionGroup()->isExclusive());
    QCOMPARE(FForm->Session().GameMode(), zumeko::Mode::Classic);
    // Classic is the game as it always was.
    FControls->BitBtn1->click();
    QCOMPARE(Clock(), QStringLiteral("计算用时：0 秒"));

    // The time is remembered for the next start.
    Find<QAction>("ChallengeSeconds300")->trigger();
    QCOMPARE(TSettings::Value(TSettings::kChallengeSeconds), QStringLiteral("300"));
    // A second form reads the stored 300 back, which shows the choice outlives the window it was
    // made in.
    MakeForm();
    QVERIFY(Find<QAction>("ChallengeSeconds300")->isChecked());
    QCOMPARE(FForm->Session().ChallengeSeconds(), 300);
}

void ModeMenuTest::challengeScoresDealsAtOnceAndEndsInItsResults() {
    MakeForm({"3 3 8 8", "1 2 3 4"});
    Find<QAction>("ChallengeSeconds60")->trigger();
    Find<QAction>("ModeChallenge")->trigger();
    QVERIFY(Find<QAction>("ModeChallenge")->isChecked());
    QCOMPARE(Clock(), QStringLiteral("剩余 1:00　得分：0"));
    QCOMPARE(FControls->Label1->text(), QStringLiteral("3"));

    // 60,000 - 12,400 leaves 47,600 ms, which the label shows as 0:48: a started second still
    // counts as left.
    FWindow->Advance(12'400);
    Answer(QStringLiteral("8/(3-8/3)"));
    // The next hand at once, the entry empty for it.
    QCOMPARE(FControls->Label1->text(), QStringLiteral("1"));
    QCOMPARE(FControls->Edit1->text(), QString());
    QCOMPARE(Clock(), QStringLiteral("剩余 0:48　得分：1"));

    // No hint and no peek.
    Find<QAction>("HintItem")->trigger();
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(),
             QStringLiteral("限时挑战中不能看提示或答案。"));
    FControls->BitBtn3->click();
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(),
             QStringLiteral("限时挑战中不能看提示或答案。"));
    // Both refusals use the same words, so the round itself is asked as well: no hint was counted
    // and the answer was not revealed.
    QCOMPARE(Access::Round(*FForm).Hints(), 0);
    QVERIFY(!Access::Round(*FForm).Peeked());

    // Esc skips.
    QTest::keyClick(FForm, Qt::Key_Escape);
    QCOMPARE(FControls->Label1->text(), QStringLiteral("3"));

    // Brings the total to exactly 60,000 ms, the end of the challenge. The results window is
    // waited for, since it need not be up when Advance returns.
    FWindow->Advance(47'600);
    QTRY_VERIFY(Results() && Results()->isVisible());
    QCOMPARE(Clock(), QStringLiteral("挑战结束　得分：1"));
    const QString headline = Named<QLabel>(*Results(), "HeadlineLabel")->text();
    QVERIFY2(headline.startsWith(QStringLiteral("得分：1\n")), qPrintable(headline));
    QVERIFY2(headline.contains(QStringLiteral("名次：1 / 1")), qPrintable(headline));
    const QString details = Named<QPlainTextEdit>(*Results(), "DetailsText")->toPlainText();
    QVERIFY2(details.startsWith(QStringLiteral("解出 1 手：\n  3 3 8 8  →  ")),
             qPrintable(details));
    // The two unsolved hands are 1 2 3 4, skipped with Esc, and the second 3 3 8 8, still open
    // when time ran out. The made-up list holds two hands and starts over after them.
    QVERIFY2(details.contains(QStringLiteral("没解出 2 手：\n  1 2 3 4")), qPrintable(details));
    QVERIFY(!Named<TBitBtn>(*Results(), "CopyButton")->isVisible());
    // Too late: not judged. The deal button starts the next challenge.
    Answer(QStringLiteral("8/(3-8/3)"));
    QCOMPARE(Clock(), QStringLiteral("挑战结束　得分：1"));
    FControls->BitBtn1->click();
    QCOMPARE(Clock(), QStringLiteral("剩余 1:00　得分：0"));
}

void ModeMenuTest::dailyHandsEndInTheLineToShare() {
    MakeForm();
    // Worked out apart from the form, from the date alone: the form must deal these same cards in
    // this order, and their solutions serve as the answers.
    const auto hands = zumeko::DailyHands(*zumeko::ParseIsoDate("2027-01-02"));
    Find<QAction>("ModeDaily")->trigger();
    for (int k = 0; k < zumeko::kDailyHandCount; ++k) {
        QCOMPARE(Clock(), QStringLiteral("每日 %1/5　0 秒").arg(k + 1));
        QCOMPARE(Access::Round(*FForm).CardIds(), hands[k].cardIds);
        FWindow->Advance(20'000);
        if (k == 1) {
            Find<QAction>("HintItem")->trigger();  // helped: not a full mark
        }
        Answer(QString::fromStdString(hands[k].solution));
        QVERIFY(Access::Round(*FForm).IsSolved());
        // Between hands the deal button brings the next one. After the fifth it is not pressed, as
        // the results must come up by themselves.
        if (k + 1 < zumeko::kDailyHandCount) {
            QVERIFY(!Results() || !Results()->isVisible());
            FControls->BitBtn1->click();
        }
    }
    QTRY_VERIFY(Results() && Results()->isVisible());
    // Five hands of 20 seconds make 100 seconds, hence 1:40. The hollow mark is the second hand, k
    // == 1, where the hint was taken.
    const QString line = QStringLiteral("Zumeko 每日 2027-01-02 ●○●●● 1:40");
    QCOMPARE(Results()->ShareLine(), line);
    QCOMPARE(Named<QLabel>(*Results(), "HeadlineLabel")->text(), line);
    QGuiApplication::clipboard()->clear();
    Named<TBitBtn>(*Results(), "CopyButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    // Emptied again so that the line found after Ctrl+C can't be the one the button copied. The
    // window must be active first for the key to reach its shortcut.
    QGuiApplication::clipboard()->clear();
    Results()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Results()));
    // Anywhere but in the details, whose Ctrl+C copies what is selected there.
    auto *close = Named<TBitBtn>(*Results(), "CloseButton");
    close->setFocus();
    QTest::keyClick(close, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    // Dealt again, the hands come back as replays; the results come up once.
    Results()->close();
    FControls->BitBtn1->click();
    QCOMPARE(Clock(), QStringLiteral("重玩 1/5　0 秒"));
    QVERIFY(!Results()->isVisible());

    // 模式成绩… opens 成绩 on the daily hands' view: the day played, its streak and its marks.
    Find<QAction>("ModeFiguresItem")->trigger();
    // The figures open in the records window, not in the results window, which has to stay closed.
    TRecordsWindow *records = TForm1TestAccess::RecordsWindow(*FForm);
    QVERIFY(records && records->isVisible());
    QCOMPARE(Named<QComboBox>(*records, "ModeChoice")->currentText(), QStringLiteral("每日一题"));
    QCOMPARE(Named<QLabel>(*records, "ModeFiguresText")->text(),
             QStringLiteral("每日一题\n  玩过的天数：1\n  连续天数：1\n  今天：●○●●●"));
    QVERIFY(!Results()->isVisible());
}

// With nothing missed so far, practice still deals a hand, and the label says there are no missed
// hands instead of giving a position. Going back to classic brings back the plain elapsed time,
// from 0.
void ModeMenuTest::practiceWithoutMissedHandsSaysSo() {
    MakeForm({"3 3 8 8"});
    Find<QAction>("ModePractice")->trigger();
    QCOMPARE(Clock(), QStringLiteral("无错题　0 秒"));
    QCOMPARE(FControls->Label1->text(), QStringLiteral("3"));
    Find<QAction>("ModeClassic")->trigger();
    QCOMPARE(Clock(), QStringLiteral("计算用时：0 秒"));
}

// The test class is declared in this source file, so the code moc generates for it is included
// below, after the class.
QTEST_MAIN(ModeMenuTest)
#include "test_mode_menu.moc"
