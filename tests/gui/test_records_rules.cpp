// The statistics window under the rules: it shows the figures of the rules in
// force, names them when there is something to tell, and shows every round's
// figures or each other set of rules' on request.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <vector>

#include "Form1Access.h"
#include "TestHome.h"
#include "game/RecordsWindow.h"

namespace {

using zumeko::FaceValues;
using zumeko::Rules;

zumeko::RoundRecord Solved(const Rules &rules, std::int64_t ms) {
    zumeko::RoundRecord round;
    round.values = {6, 4, 1, 1};
    round.band = zumeko::Band::Easy;
    round.rules = rules;
    round.NoteRight(ms);
    return round;
}

const Rules kThirteen{FaceValues::ElevenToThirteen, 24, true};
const Rules kThirty{FaceValues::Ten, 30, false};

}  // namespace

class RecordsRulesTest : public QObject {
    Q_OBJECT

private slots:
    void defaultRulesAloneShowNoChoice() {
        TRecordsWindow window(
            [] {
                return std::vector{Solved({}, 5000), Solved({}, 7000)};
            },
            {}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!Named<QComboBox>(window, "RulesChoice")->isVisible());
        QCOMPARE(window.Summary().overall.rounds, 2u);
    }

    // Rounds under three sets of rules: the window opens on the rules in
    // force, offers every round and the two others, and its figures follow
    // the choice; opened under other rules, it shows those.
    void figuresFollowTheRulesChosen() {
        std::vector<zumeko::RoundRecord> rounds{Solved({}, 5000), Solved(kThirteen, 6000),
                                                Solved(kThirteen, 8000), Solved(kThirty, 9000)};
        TRecordsWindow window([&rounds] { return rounds; }, {}, nullptr);
        window.SetRulesInForce(kThirteen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *choice = Named<QComboBox>(window, "RulesChoice");
        QVERIFY(choice->isVisible());
        QVERIFY(!choice->accessibleName().isEmpty());
        QStringList items;
        for (int k = 0; k < choice->count(); ++k) {
            items << choice->itemText(k);
        }
        QCOMPARE(items, (QStringList{"本规则：JQK 11-13，目标 24，可用 ^", "全部规则",
                                     "JQK 10，目标 24，可用 ^", "JQK 10，目标 30，不用 ^"}));
        QCOMPARE(window.Summary().overall.rounds, 2u);
        QCOMPARE(*window.Summary().overall.bestMs, 6000);
        QCOMPARE(Named<QLabel>(window, "rounds_overall")->text(), QStringLiteral("2"));

        const auto choose = [&](int item) {
            choice->setCurrentIndex(item);
            emit choice->activated(item);
        };
        choose(1);
        QVERIFY(!window.RulesShown());
        QCOMPARE(window.Summary().overall.rounds, 4u);
        QCOMPARE(Named<QLabel>(window, "rounds_overall")->text(), QStringLiteral("4"));
        choose(3);
        QVERIFY(window.RulesShown() == kThirty);
        QCOMPARE(window.Summary().overall.rounds, 1u);
        // A refresh keeps the choice.
        rounds.push_back(Solved(kThirty, 10000));
        window.Refresh();
        QVERIFY(window.RulesShown() == kThirty);
        QCOMPARE(window.Summary().overall.rounds, 2u);
        // New rules in force are the ones shown.
        window.SetRulesInForce({});
        QVERIFY(window.RulesShown() == Rules{});
        QCOMPARE(window.Summary().overall.rounds, 1u);
        QCOMPARE(choice->itemText(0), QStringLiteral("本规则：JQK 10，目标 24，可用 ^"));
    }

    // Rules in force that are not the default are named even before any
    // round was played under them.
    void otherRulesInForceAreNamed() {
        TRecordsWindow window([] { return std::vector{Solved({}, 5000)}; }, {}, nullptr);
        window.SetRulesInForce(kThirty);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(Named<QComboBox>(window, "RulesChoice")->isVisible());
        QCOMPARE(window.Summary().overall.rounds, 0u);
    }
};

QTEST_MAIN(RecordsRulesTest)
#include "test_records_rules.moc"
