// The statistics window's views of the modes: no choice (and the classic
// window as it always was) until another mode has been played, then a view
// of each mode's figures, reached with the keys or the mouse, with the
// practice list (which weighs every round) read only for its own view.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <optional>
#include <vector>

#include "Form1Access.h"
#include "TestHome.h"
#include "game/RecordsWindow.h"

namespace {

using zumeko::Mode;

const zumeko::CivilDate kToday = *zumeko::ParseIsoDate("2027-01-02");

zumeko::RoundRecord Played(std::int64_t at, bool peeked = false) {
    zumeko::RoundRecord round;
    round.dealtAtMs = at;
    round.values = {3, 3, 8, 8};
    round.band = zumeko::Band::Easy;
    round.peeked = peeked;
    round.NoteRight(5000);
    return round;
}

zumeko::RoundRecord ChallengeEnd(std::int64_t at, std::int64_t score) {
    zumeko::RoundRecord round = Played(at);
    round.values = {1, 2, 3, 4};
    round.mode = "challenge";
    round.challengeId = "180/any/10/24/power/" + std::to_string(at);
    round.challengeScore = score;
    return round;
}

// A window over `rounds` as the session answers for them.
struct Window {
    explicit Window(std::vector<zumeko::RoundRecord> kept) : rounds(std::move(kept)) {
        window.SetModesSource([this](bool withPractice) {
            practiceReads += withPractice;
            zumeko::ModeFigures figures = zumeko::ModeFiguresOf(rounds, kToday, 20'820, 0);
            if (!withPractice) {
                figures.practiceHands = figures.practiceDue = figures.practiceSolves = 0;
            }
            return std::optional(figures);
        });
        window.SetRulesSources(
            [](const zumeko::Rules &) { return std::optional(zumeko::RecordSummary{}); },
            [] { return std::vector<zumeko::Rules>{}; });
    }
    QComboBox *Choice() { return Named<QComboBox>(window, "ModeChoice"); }
    QString Text() { return Named<QLabel>(window, "ModeFiguresText")->text(); }
    bool Classic() {
        return Named<TFlatPanel>(window, "FiguresPanel")->isVisible() &&
               Named<QWidget>(window, "SolveTimesChart")->isVisible() &&
               !Named<TFlatPanel>(window, "ModeFiguresPanel")->isVisible();
    }
    std::vector<zumeko::RoundRecord> rounds;
    int practiceReads = 0;
    TRecordsWindow window{[] { return std::optional(zumeko::RecordSummary{}); }, {}, nullptr};
};

}  // namespace

class RecordsModesTest : public QObject {
    Q_OBJECT

private slots:
    void classicAloneShowsNoChoice() {
        // A missed classic hand puts the practice list to work, but nothing
        // was played in another mode.
        Window w({Played(1), Played(2, true)});
        w.window.SetRulesInForce({zumeko::FaceValues::Ten, 30, false});
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(!w.Choice()->isVisible());
        QVERIFY(w.Classic());
        QCOMPARE(w.practiceReads, 0);
    }

    // A challenge and a day played: the choice sits beside the rules' one
    // without covering it, and the keys and the mouse reach every view.
    void eachModeHasItsView() {
        const std::int64_t day = 1'798'848'000'000;  // 2027-01-02 00:00 UTC
        std::vector<zumeko::RoundRecord> rounds = {ChallengeEnd(1, 900), Played(2, true),
                                                   ChallengeEnd(3, 300)};
        zumeko::RoundRecord daily = Played(day + 1);
        daily.mode = "daily";
        daily.day = "2027-01-02";
        daily.values = zumeko::DailyHands(kToday)[0].values;
        rounds.push_back(daily);
        Window w(rounds);
        w.window.SetRulesInForce({zumeko::FaceValues::Ten, 30, false});
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QComboBox *choice = w.Choice();
        auto *rules = Named<QComboBox>(w.window, "RulesChoice");
        QVERIFY(choice->isVisible() && rules->isVisible());
        QVERIFY(!choice->geometry().intersects(rules->geometry()));
        // The buttons stay where they always were; the window grows by the
        // rules' choice.
        QCOMPARE(Named<QWidget>(w.window, "ClearButton")->geometry(), QRect(8, 380, 89, 25));
        QCOMPARE(Named<QWidget>(w.window, "CloseButton")->geometry(), QRect(359, 380, 89, 25));
        QVERIFY(w.window.Client()->rect().contains(rules->geometry()));
        QVERIFY(!choice->accessibleName().isEmpty());
        QCOMPARE(choice->currentText(), QStringLiteral("经典"));
        QVERIFY(w.Classic());
        const QSize classicSize = w.window.ClientSize();

        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("限时挑战"));
        QVERIFY(!w.Classic() && !rules->isVisible());
        QCOMPARE(w.window.ClientSize(), classicSize);  // no jump between the views
        QCOMPARE(w.Text(),
                 QStringLiteral("限时挑战\n  挑战次数：2\n  最好得分：900\n  最近得分：900、300"));
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(w.Text(),
                 QStringLiteral("每日一题\n  玩过的天数：1\n  连续天数：0\n  今天：●····"));
        QCOMPARE(w.practiceReads, 0);

        // A click opens the list, where the last item is taken with the keys.
        QTest::mouseClick(choice, Qt::LeftButton);
        QAbstractItemView *list = choice->view();
        QVERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(choice->currentText(), QStringLiteral("错题练习"));
        QCOMPARE(w.Text(),
                 QStringLiteral("错题练习\n  要练的牌：1\n  今天该练：1\n  已独立解出：0 次"));
        QCOMPARE(w.practiceReads, 1);
        QCOMPARE(w.Text(), Named<QLabel>(w.window, "ModeFiguresText")->accessibleName());

        QTest::keyClick(choice, Qt::Key_Home);
        QVERIFY(w.Classic() && rules->isVisible());
    }

    // Asked for a mode's view (from the mode menu), the window opens on it
    // even before anything was played there.
    void opensOnTheModeAskedFor() {
        Window w({});
        w.window.SetModeShown(Mode::Practice);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(w.Choice()->isVisible());
        QCOMPARE(w.Choice()->currentText(), QStringLiteral("错题练习"));
        QVERIFY(w.Text().startsWith(QStringLiteral("错题练习\n  要练的牌：0")));
    }
};

QTEST_MAIN(RecordsModesTest)
#include "test_records_modes.moc"
