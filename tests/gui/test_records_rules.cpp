// The statistics window under the rules: it shows the figures of the rules in
// force, names them when there is something to tell, and shows every round's
// figures or each other set of rules' on request.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <optional>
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

// A window over `rounds` as a store answers for them: the figures of every
// round, of one set of rules, and the sets of rules kept, in order of first use.
struct Window {
    explicit Window(std::vector<zumeko::RoundRecord> kept) : rounds(std::move(kept)) {
        window.SetRulesSources(
            [this](const Rules &rules) {
                std::vector<zumeko::RoundRecord> of;
                for (const auto &round : rounds) {
                    if (round.rules == rules) {
                        of.push_back(round);
                    }
                }
                return std::optional(zumeko::Summarize(of));
            },
            [this] {
                std::vector<Rules> sets;
                for (const auto &round : rounds) {
                    if (std::find(sets.begin(), sets.end(), round.rules) == sets.end()) {
                        sets.push_back(round.rules);
                    }
                }
                return sets;
            });
    }
    std::vector<zumeko::RoundRecord> rounds;
    TRecordsWindow window{[this] { return std::optional(zumeko::Summarize(rounds)); }, {}, nullptr};
};

}  // namespace

class RecordsRulesTest : public QObject {
    Q_OBJECT

private slots:
    void defaultRulesAloneShowNoChoice() {
        Window w({Solved({}, 5000), Solved({}, 7000)});
        TRecordsWindow &window = w.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!Named<QComboBox>(window, "RulesChoice")->isVisible());
        QCOMPARE(window.Summary().overall.rounds, 2u);
    }

    // Rounds under three sets of rules: the window opens on the rules in
    // force, offers every round and the two others, and its figures follow
    // the choice; opened under other rules, it shows those.
    void figuresFollowTheRulesChosen() {
        Window w({Solved({}, 5000), Solved(kThirteen, 6000), Solved(kThirteen, 8000),
                  Solved(kThirty, 9000)});
        TRecordsWindow &window = w.window;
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
        QCOMPARE(items, (QStringList{"本规则：JQK 11-13，24点，可用^", "全部规则",
                                     "JQK 10，24点，可用^", "JQK 10，30点，不用^"}));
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
        w.rounds.push_back(Solved(kThirty, 10000));
        window.Refresh();
        QVERIFY(window.RulesShown() == kThirty);
        QCOMPARE(window.Summary().overall.rounds, 2u);
        // New rules in force are the ones shown.
        window.SetRulesInForce({});
        QVERIFY(window.RulesShown() == Rules{});
        QCOMPARE(window.Summary().overall.rounds, 1u);
        QCOMPARE(choice->itemText(0), QStringLiteral("本规则：JQK 10，24点，可用^"));
    }

    // Rules in force that are not the default are named even before any
    // round was played under them.
    void otherRulesInForceAreNamed() {
        Window w({Solved({}, 5000)});
        TRecordsWindow &window = w.window;
        window.SetRulesInForce(kThirty);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(Named<QComboBox>(window, "RulesChoice")->isVisible());
        QCOMPARE(window.Summary().overall.rounds, 0u);
    }
};

QTEST_MAIN(RecordsRulesTest)
#include "test_records_rules.moc"
