// Whole rounds of the game session, on a clock moved by hand and hands given
// in advance: deals and re-deals, checks right and wrong, hints, the peek,
// and what is kept of each round when it ends.
#include "core/session.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/deal.h"
#include "core/difficulty.h"
#include "support/memory_keeper.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace {

using namespace zumeko;
using Kind = StoreProblem::Kind;
using zumeko::testing::FakeKeeper;
using zumeko::testing::KeptRound;
using zumeko::testing::ReadBytes;
using zumeko::testing::WriteBytes;

// 3 3 8 8 (hard: 8/(3-8/3)), 1 2 3 4 (easy) and 1 1 1 1 (no solution).
const std::array<int, 4> k3388 = {CardIdOf(0, 2), CardIdOf(1, 2), CardIdOf(2, 7), CardIdOf(3, 7)};
const std::array<int, 4> k1234 = {CardIdOf(0, 0), CardIdOf(1, 1), CardIdOf(2, 2), CardIdOf(3, 3)};
const std::array<int, 4> k1111 = {CardIdOf(0, 0), CardIdOf(1, 0), CardIdOf(2, 0), CardIdOf(3, 0)};

struct Heard : GameSession::Listener {
    std::vector<StoreProblem> problems;
    int dealt = 0;
    int solved = 0;
    void StoreProblemFound(const StoreProblem &problem) override { problems.push_back(problem); }
    void RoundDealt(const Round &) override { ++dealt; }
    void RoundSolved(const Round &) override { ++solved; }
};

// A session over given hands, a steady clock at `now` and a wall clock at
// `wall`, keeping its rounds in `keeper`.
class Session : public ::testing::Test {
protected:
    std::int64_t now = 50'000;
    std::int64_t wall = 1'700'000'000'000;
    std::shared_ptr<FakeKeeper> keeper = std::make_shared<FakeKeeper>();
    Heard heard;
    GameSession session{GivenHands({k3388, k1234}), [this] { return now; },
                        [this] { return wall; }};

    void SetUp() override {
        session.SetKeeper(keeper);
        session.SetListener(&heard);
    }
    CheckResult::Kind CheckKind(const std::string &entry) { return session.Check(entry).kind; }
};

TEST_F(Session, BeforeTheFirstDealNothingIsPlayed) {
    for (const char *entry : {"", "8/(3-8/3)", "1+2"})
        EXPECT_EQ(CheckKind(entry), CheckResult::Kind::NotDealt) << entry;
    EXPECT_FALSE(session.NextHint().dealt);
    EXPECT_EQ(session.Peek(), std::nullopt);
    EXPECT_FALSE(session.ClockRunning());
    EXPECT_EQ(session.ElapsedMs(), 0);
    EXPECT_EQ(session.MsToNextSecond(), -1);
    session.End();
    EXPECT_TRUE(keeper->kept.empty());
    EXPECT_FALSE(session.CurrentRound().IsDealt());
}

TEST_F(Session, AWrongAnswerLeavesTheClockRunningUntilTheRightOne) {
    const Round &round = session.Deal();
    EXPECT_EQ(round.Values(), (std::array<int, 4>{3, 3, 8, 8}));
    EXPECT_EQ(heard.dealt, 1);
    EXPECT_TRUE(session.ClockRunning());
    EXPECT_EQ(session.Seconds(), 0);

    now += 7'000;
    const CheckResult wrong = session.Check("3+3+8+8");
    EXPECT_EQ(wrong.kind, CheckResult::Kind::Judged);
    EXPECT_EQ(wrong.verdict->kind, VerdictKind::WrongValue);
    EXPECT_FALSE(wrong.solvedNow);
    EXPECT_EQ(CheckKind(""), CheckResult::Kind::Empty);
    EXPECT_EQ(session.Check("1+2+3+4").verdict->kind, VerdictKind::NumberMismatch);
    EXPECT_TRUE(session.ClockRunning());

    now += 23'400;
    const CheckResult right = session.Check("8/(3-8/3)");
    EXPECT_EQ(right.verdict->kind, VerdictKind::Right);
    EXPECT_TRUE(right.solvedNow);
    EXPECT_EQ(heard.solved, 1);
    EXPECT_FALSE(session.ClockRunning());
    // The clock, the notice and the records read the one figure, which stays.
    now += 60'000;
    EXPECT_EQ(session.ElapsedMs(), 30'400);
    EXPECT_EQ(session.Seconds(), 30);
    EXPECT_EQ(session.MsToNextSecond(), -1);
    EXPECT_EQ(session.Tick().seconds, 30);
    EXPECT_EQ(session.Tick().msToNextSecond, -1);
    EXPECT_EQ(session.CurrentRound().Record().solveMs, 30'400);
    // A later right answer is judged, and changes nothing.
    const CheckResult again = session.Check("8/(3-8/3)");
    EXPECT_EQ(again.verdict->kind, VerdictKind::Right);
    EXPECT_FALSE(again.solvedNow);
    EXPECT_EQ(session.CurrentRound().Record().solveMs, 30'400);
    EXPECT_EQ(heard.solved, 1);
}

TEST_F(Session, TheClockShowsWholeSecondsFromTheDeal) {
    session.Deal();
    struct Reading {
        std::int64_t at;
        int seconds;
        int toNext;
    };
    for (const Reading r : {Reading{0, 0, 1000}, Reading{1, 0, 999}, Reading{999, 0, 1},
                            Reading{1000, 1, 1000}, Reading{61'250, 61, 750}}) {
        now = 50'000 + r.at;
        EXPECT_EQ(session.Seconds(), r.seconds) << r.at;
        EXPECT_EQ(session.MsToNextSecond(), r.toNext) << r.at;
        EXPECT_EQ(session.Tick().seconds, r.seconds) << r.at;
        EXPECT_EQ(session.Tick().msToNextSecond, r.toNext) << r.at;
    }
    // A steady clock that went back counts as no time at all.
    now = 40'000;
    EXPECT_EQ(session.ElapsedMs(), 0);
}

TEST_F(Session, EveryDealRestartsTheClock) {
    session.Deal();
    now += 900;
    session.Deal();
    EXPECT_EQ(session.MsToNextSecond(), 1000);
    now += 150;
    EXPECT_EQ(session.Seconds(), 0);
    now += 850;
    EXPECT_EQ(session.Seconds(), 1);
    // Solved, then dealt again: the clock runs once more, from 0.
    session.Check("1+2+3*4" /* 15 */);
    session.Check("(1+2+3)*4");
    EXPECT_FALSE(session.ClockRunning());
    now += 5'000;
    session.Deal();
    EXPECT_TRUE(session.ClockRunning());
    EXPECT_EQ(session.ElapsedMs(), 0);
}

TEST_F(Session, HintsGoStepByStepToTheSolutionThePeekShows) {
    session.Deal();
    const Hint way = HintFor({3, 3, 8, 8});
    ASSERT_EQ(way.steps.size(), 3u);
    std::vector<HintResult> hints;
    for (int k = 0; k < 4; ++k)
        hints.push_back(session.NextHint());
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(hints[k].dealt);
        EXPECT_EQ(hints[k].number, k + 1);
    }
    EXPECT_EQ(hints[0].steps, std::vector<HintStep>(way.steps.begin(), way.steps.begin() + 1));
    EXPECT_EQ(hints[1].steps, std::vector<HintStep>(way.steps.begin(), way.steps.begin() + 2));
    for (int k : {0, 1})
        EXPECT_EQ(hints[k].expression, "");
    for (int k : {2, 3}) {
        EXPECT_TRUE(hints[k].steps.empty());
        EXPECT_EQ(hints[k].expression, way.expression);
    }
    EXPECT_EQ(session.Peek(), way.expression);
    // Written with the fewest brackets, as the hints lead there.
    EXPECT_EQ(way.expression, "8/(3-8/3)");
    EXPECT_EQ(session.CurrentRound().Hints(), 4);
    EXPECT_TRUE(session.CurrentRound().Peeked());
    // The peek does not stop the clock; the right answer after it does.
    EXPECT_TRUE(session.ClockRunning());
    now += 2'000;
    EXPECT_TRUE(session.Check(way.expression).solvedNow);
    // A new round starts the hints over.
    session.Deal();
    EXPECT_EQ(session.NextHint().number, 1);
}

TEST_F(Session, EachRoundIsKeptOnceAsItEndsAndAsItStood) {
    session.Deal();
    now += 4'000;
    session.Check("1+2");
    session.Check("8/(3-8/3)");
    session.Peek();
    wall += 10'000;
    session.Deal();  // 1 2 3 4, left unsolved after a hint
    session.NextHint();
    session.End();
    session.End();
    EXPECT_EQ(keeper->closed, 2);
    session.Deal();  // 3 3 8 8 again: the given hands come round again
    ASSERT_EQ(keeper->kept.size(), 2u);
    RoundRecord first;
    first.dealtAtMs = 1'700'000'000'000;
    first.values = {3, 3, 8, 8};
    first.cardIds = k3388;
    first.band = Band::Hard;
    first.score = session.CurrentRound().Record().score;
    first.solved = true;
    first.solveMs = 4'000;
    first.peeked = true;
    first.checks = 2;
    first.wrong = 1;
    EXPECT_EQ(keeper->kept[0], first);
    EXPECT_EQ(keeper->kept[0].Result(), zumeko::Outcome::Solved);
    RoundRecord second;
    second.dealtAtMs = 1'700'000'010'000;
    second.values = {1, 2, 3, 4};
    second.cardIds = k1234;
    second.band = RateHand({1, 2, 3, 4})->band;
    second.score = RateHand({1, 2, 3, 4})->score;
    second.hints = 1;
    second.checks = 0;
    EXPECT_EQ(keeper->kept[1], second);
    EXPECT_EQ(keeper->kept[1].Result(), zumeko::Outcome::Unsolved);
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{3, 3, 8, 8}));
}

// A hand dealt and dealt again untried is skipped; one dealt and at once
// left by the end of the program is not kept at all.
TEST_F(Session, AnUntriedRoundIsSkippedOrNotKeptAtTheEnd) {
    session.Deal();
    session.Deal();
    ASSERT_EQ(keeper->kept.size(), 1u);
    EXPECT_EQ(keeper->kept[0].Result(), zumeko::Outcome::Skipped);
    session.End();
    EXPECT_EQ(keeper->kept.size(), 1u);
    EXPECT_EQ(keeper->closed, 1);
}

// Only the round's first right answer says how it was played: a wrong one
// from the cards, or a later right one, changes nothing.
TEST_F(Session, OnlyTheFirstRightAnswerSaysItWasPlayedOnTheCards) {
    session.Deal();
    session.Check("3*8+3-3", AnswerInput::Cards);  // wrong
    EXPECT_FALSE(session.CurrentRound().PlayedByMouse());
    session.Check("8/(3-8/3)");
    session.Check("8/(3-8/3)", AnswerInput::Cards);
    EXPECT_FALSE(session.CurrentRound().PlayedByMouse());
    session.Deal();  // 1 2 3 4
    session.Check("(1+2+3)*4", AnswerInput::Cards);
    session.Deal();
    ASSERT_EQ(keeper->kept.size(), 2u);
    EXPECT_FALSE(keeper->kept[0].playedByMouse);
    EXPECT_TRUE(keeper->kept[1].playedByMouse);
    EXPECT_FALSE(session.CurrentRound().PlayedByMouse());
}

TEST_F(Session, StoreProblemsReachTheListener) {
    StoreProblem problem;
    problem.kind = Kind::NotKept;
    problem.where = "/nowhere/records.txt";
    keeper->answer = {problem};
    session.Deal();
    EXPECT_TRUE(heard.problems.empty());
    session.Deal();
    ASSERT_EQ(heard.problems.size(), 1u);
    EXPECT_EQ(heard.problems[0], problem);
    EXPECT_EQ(session.RecordsSummary()->overall.rounds, 1u);
    session.ClearRecords();
    EXPECT_EQ(keeper->cleared, 1);
    EXPECT_EQ(session.RecordsSummary()->overall.rounds, 0u);
}

TEST_F(Session, ADrawThatFailsLeavesTheRoundInForce) {
    session.Deal();
    session.SetHands(
        [](const DealRequest &) -> DealtHand { throw std::runtime_error("the clock is stuck"); });
    now += 3'000;
    EXPECT_THROW(session.Deal(), std::runtime_error);
    EXPECT_EQ(session.Seconds(), 3);
    EXPECT_TRUE(keeper->kept.empty());
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{3, 3, 8, 8}));
}

TEST_F(Session, TheSourceHearsTheBandTheRulesAndThePreviousSeed) {
    std::vector<DealRequest> asked;
    std::uint32_t readings = 20'000;
    const HandSource clockSeeded = ClockSeededHands([&readings] { return readings++; });
    session.SetHands([&](const DealRequest &request) {
        asked.push_back(request);
        return clockSeeded(request);
    });
    session.SetBand(Band::Easy);
    Rules rules;
    rules.power = false;
    session.SetRules(rules);
    const std::uint32_t first = session.Draw().seed;
    session.Begin(DealSolvableHand([n = first]() { return n; }, Band::Easy));
    session.Deal();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].previousSeed, std::nullopt);
    // Drawn but never begun, the first hand is not the one a repeat is guarded against.
    EXPECT_EQ(asked[1].previousSeed, first);
    EXPECT_EQ(asked[1].band, Band::Easy);
    EXPECT_EQ(asked[1].rules, rules);
    EXPECT_EQ(RateHand(session.CurrentRound().Values())->band, Band::Easy);
}

TEST_F(Session, ACopyPlaysOnByItself) {
    session.Deal();
    GameSession copy = session;
    copy.NextHint();
    now += 1'000;
    copy.Check("8/(3-8/3)");
    EXPECT_EQ(session.CurrentRound().Hints(), 0);
    EXPECT_TRUE(session.ClockRunning());
    EXPECT_FALSE(copy.ClockRunning());
}

TEST(GivenHands, RefuseWhatCannotBeDealt) {
    EXPECT_THROW(GivenHands({}), std::invalid_argument);
    EXPECT_THROW(GivenHands({{1, 2, 3, 53}}), std::out_of_range);
    const HandSource hands = GivenHands({k1234, k1111});
    EXPECT_EQ(hands({}).values, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_THROW(hands({}), std::invalid_argument);
}

TEST(GivenHands, AreValuedAndSolvedUnderTheRules) {
    Rules rules;
    rules.faces = FaceValues::ElevenToThirteen;
    rules.target = 47;
    // J J Q K: 11, 11, 12, 13 under these rules, which add up to the target.
    const DealtHand hand = GivenHands({{CardIdOf(0, 10), CardIdOf(1, 10), CardIdOf(2, 11),
                                        CardIdOf(3, 12)}})({rules, std::nullopt, std::nullopt});
    EXPECT_EQ(hand.values, (std::array<int, 4>{11, 11, 12, 13}));
    EXPECT_FALSE(hand.solution.empty());
}

}  // namespace
