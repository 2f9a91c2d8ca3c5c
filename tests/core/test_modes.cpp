// The ways to play, through the game session on clocks moved by hand: the
// timed challenge, the daily hands and practice of missed hands, and the
// figures the records give of them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/daily.h"
#include "core/deal.h"
#include "core/keeper.h"
#include "core/modes.h"
#include "core/records.h"
#include "core/session.h"
#include "core/solver.h"
#include "support/memory_keeper.h"

namespace {

using namespace zumeko;
using zumeko::testing::FakeKeeper;

// The second argument of CardIdOf is one below the card's value: 2 and 7 give the hand that the
// tests below expect as {3, 3, 8, 8}, and 0 to 3 give {1, 2, 3, 4}. The first argument differs
// within a hand, so no card occurs twice in it.
const std::array<int, 4> k3388 = {CardIdOf(0, 2), CardIdOf(1, 2), CardIdOf(2, 7), CardIdOf(3, 7)};
const std::array<int, 4> k1234 = {CardIdOf(0, 0), CardIdOf(1, 1), CardIdOf(2, 2), CardIdOf(3, 3)};
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
// 2027-01-02 00:00 UTC.
constexpr std::int64_t k20270102 = 1'798'848'000'000;

// Sets TZ (and LANG) for as long as it lives.
class Environment {
public:
    // Both old values are saved before either variable changes, because the destructor must put
    // back what stood there before. Without tzset the C library could go on converting local times
    // by the zone it had read earlier.
    Environment(const char *tz, const char *lang = "C") {
        Save("TZ", FTz);
        Save("LANG", FLang);
        setenv("TZ", tz, 1);
        setenv("LANG", lang, 1);
        tzset();
    }
    // The variables go back first and tzset follows, since it reads TZ as it stands at the call.
    // Objects whose lives overlap must end in the reverse order of their creation, as each puts
    // back what it found.
    ~Environment() {
        Restore("TZ", FTz);
        Restore("LANG", FLang);
        tzset();
    }

private:
    // The value is copied into a string because a later setenv may change or free what getenv's
    // pointer refers to. A variable that is not set leaves `to` empty, which Restore answers with
    // unsetenv; one set to an empty string is kept as such.
    static void Save(const char *name, std::optional<std::string> &to) {
        if (const char *value = getenv(name))
            to = value;
    }
    static void Restore(const char *name, const std::optional<std::string> &from) {
        if (from)
            setenv(name, from->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> FTz, FLang;
};

// A session on two clocks that stand still until a test adds to them: `now` for the time a hand or
// a challenge takes, `wall` for the date. The clock functions read these members through `this`.
// Members are built in order of declaration, so the session stands last, after the zone and both
// clocks.
class Modes : public ::testing::Test {
protected:
    Environment utc{"UTC0"};
    std::int64_t now = 10'000;
    // 09:00 on 2027-01-02, in UTC because `utc` fixes the zone. The daily tests rely on this being
    // that local date.
    std::int64_t wall = k20270102 + 9 * 60 * 60 * 1000;
    std::shared_ptr<FakeKeeper> keeper = std::make_shared<FakeKeeper>();
    // The two hands are dealt in turn and then begin again, so the third hand of a run is 3 3 8 8
    // once more.
    GameSession session{GivenHands({k3388, k1234}), [this] { return now; },
                        [this] { return wall; }};

    void SetUp() override { session.SetKeeper(keeper); }
};

// Follows one challenge through a solved hand, a skipped one and a third still open when the time
// runs out. No time passes except where `now` is moved, so the time left can be checked to the
// millisecond.
TEST_F(Modes, AChallengeScoresRightAnswersUntilItsTimeIsUp) {
    session.SetChallengeSeconds(60);
    session.StartMode(Mode::Challenge);
    EXPECT_EQ(session.Status().msLeft, 60'000);
    EXPECT_FALSE(session.HelpAllowed());
    // The session itself refuses help, beyond reporting that it is not allowed: the hint comes
    // back refused, Peek gives nothing, and the refused request is not counted as a hint on the
    // round.
    const HintResult hint = session.NextHint();
    EXPECT_TRUE(hint.refused);
    EXPECT_EQ(session.Peek(), std::nullopt);
    EXPECT_EQ(session.CurrentRound().Hints(), 0);

    now += 20'000;
    const CheckResult right = session.Check("8/(3-8/3)");
    EXPECT_EQ(right.verdict->kind, VerdictKind::Right);
    // A right answer deals the next hand inside Check, so CurrentRound already means 1 2 3 4 on
    // the next line.
    EXPECT_TRUE(right.nextDealt);
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(session.ClockRunning());
    // 1+2+3+4 is 10, not 24. A wrong answer leaves the hand in place and the score at 1; it takes
    // Skip to move on.
    EXPECT_EQ(session.Check("1+2+3+4").verdict->kind, VerdictKind::WrongValue);
    session.Skip();
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{3, 3, 8, 8}));
    EXPECT_EQ(session.Status().score, 1);
    // 60,000 ms less the 20,000 used before the first answer. Checking and skipping cost no time
    // of their own.
    EXPECT_EQ(session.Status().msLeft, 40'000);

    // 20,000 + 39,999 = 59,999 ms, one short of the limit, so the challenge is not due. The next
    // millisecond makes it 60,000, and reaching the limit is enough to end it.
    now += 39'999;
    EXPECT_FALSE(session.EndChallengeIfDue());
    now += 1;
    EXPECT_TRUE(session.EndChallengeIfDue());
    EXPECT_FALSE(session.EndChallengeIfDue());  // once
    EXPECT_TRUE(session.Status().over);
    EXPECT_EQ(session.Status().msLeft, 0);
    // Too late: neither judged nor scored, and nothing more is dealt.
    EXPECT_EQ(session.Check("8/(3-8/3)").kind, CheckResult::Kind::NotDealt);
    session.Skip();
    EXPECT_EQ(session.Status().score, 1);

    const ChallengeResult &result = *session.FinishedChallenge();
    EXPECT_EQ(result.score, 1);
    ASSERT_EQ(result.solved.size(), 1u);
    EXPECT_EQ(result.solved[0].values, (std::array<int, 4>{3, 3, 8, 8}));
    ASSERT_EQ(result.missed.size(), 2u);  // the skipped hand, and the one the time ran out on
    EXPECT_EQ(result.missed[0].values, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(result.missed[0].solution, "(1+2+3)*4");
    EXPECT_EQ(result.missed[1].values, (std::array<int, 4>{3, 3, 8, 8}));
    // The standing includes the challenge just finished, so the first one ever played ranks 1 of
    // 1.
    EXPECT_EQ(result.standing.rank, 1);
    EXPECT_EQ(result.standing.of, 1);

    // One record for each hand dealt: solved, skipped and cut off by the time. The shared
    // challenge id ties them together, and the score is on the last record, not on the first.
    ASSERT_EQ(keeper->kept.size(), 3u);
    for (const RoundRecord &round : keeper->kept) {
        EXPECT_EQ(round.mode, "challenge");
        EXPECT_EQ(round.challengeId, result.id);
    }
    EXPECT_EQ(keeper->kept[0].challengeScore, std::nullopt);
    EXPECT_EQ(keeper->kept[2].challengeScore, 1);
}

// In a challenge the next hand is dealt within the check: the hand answered
// on the cards is the one marked, not the next.
TEST_F(Modes, AChallengeHandAnsweredOnTheCardsIsKeptAsSo) {
    session.SetChallengeSeconds(60);
    session.StartMode(Mode::Challenge);
    ASSERT_TRUE(session.Check("8/(3-8/3)", AnswerInput::Cards).nextDealt);
    EXPECT_FALSE(session.CurrentRound().PlayedByMouse());
    // Six numbers worth 14 cannot solve the four-card hand, so this is a failed try on the second
    // hand. It needs to get a verdict, whichever it is; the mark checked below belongs to the
    // first hand.
    ASSERT_TRUE(session.Check("1+2+3+4+14-10").verdict);
    session.End();
    ASSERT_FALSE(keeper->kept.empty());
    EXPECT_TRUE(keeper->kept[0].playedByMouse);
}

TEST_F(Modes, AChallengeRanksAmongThoseOfTheSameSettings) {
    // Plays a whole challenge and returns its standing. Each right check deals the next hand, so
    // the loop asks the current round for its solution every time. Both clocks then move by the
    // full length: `now` makes the challenge due, and `wall` sets the next run at a later time of
    // day.
    const auto play = [&](int seconds, int rightAnswers) {
        session.SetChallengeSeconds(seconds);
        session.StartMode(Mode::Challenge);
        for (int k = 0; k < rightAnswers; ++k)
            session.Check(session.CurrentRound().Solution().expression);
        now += seconds * 1000;
        wall += seconds * 1000;
        EXPECT_TRUE(session.EndChallengeIfDue());
        return session.FinishedChallenge()->standing;
    };
    play(60, 3);
    play(180, 9);  // other settings: not compared
    play(60, 5);
    // Among the 60 second runs 3, 5 and 4, this 4 is beaten by the 5 alone: rank 2 of 3. The 9
    // would be the best score if the 180 second run were counted.
    const ChallengeStanding standing = play(60, 4);
    EXPECT_EQ(standing.best, 5);
    EXPECT_EQ(standing.rank, 2);
    EXPECT_EQ(standing.of, 3);
    // The first field of the settings text is the length in seconds, which leaves out the 180
    // second run. The scores come in the order played, not sorted.
    EXPECT_EQ(ChallengeScores(keeper->kept, "60/any/10/24/power"),
              (std::vector<std::int64_t>{3, 5, 4}));
    // A time out of range is the default.
    for (const int seconds : {0, -5, kMaxChallengeSeconds + 1}) {
        session.SetChallengeSeconds(seconds);
        EXPECT_EQ(session.ChallengeSeconds(), kDefaultChallengeSeconds) << seconds;
    }
}

// End closes a challenge whose time is not up. Its last hand is recorded although nothing was
// tried on it, because that record carries the score; without it the challenge would be lost from
// ChallengeScores.
TEST_F(Modes, AChallengeCutShortByTheEndKeepsItsScore) {
    session.SetChallengeSeconds(60);
    session.StartMode(Mode::Challenge);
    session.Check("8/(3-8/3)");
    session.End();  // nothing tried on the second hand: kept all the same, with the score
    ASSERT_EQ(keeper->kept.size(), 2u);
    EXPECT_EQ(keeper->kept[1].challengeScore, 1);
    EXPECT_EQ(ChallengeScores(keeper->kept), (std::vector<std::int64_t>{1}));
}

TEST(DailyHands, AreTheSameForADateOnEveryRunEachSolvableAndInItsBand) {
    struct Case {
        const char *date;
        std::array<std::array<int, 4>, kDailyHandCount> cards;
    };
    // Fixed here so that a change to the function, the generator or the
    // model that moves anyone's hands is caught (and kDailyVersion bumped).
    const Case cases[] = {
        {"1970-01-01",
         {{{11, 15, 28, 43}, {4, 14, 29, 41}, {6, 19, 31, 52}, {7, 17, 32, 44}, {13, 17, 36, 41}}}},
        {"2024-02-29",
         {{{4, 17, 39, 40}, {5, 14, 39, 45}, {11, 21, 28, 48}, {9, 15, 32, 48}, {11, 22, 32, 45}}}},
        {"2027-01-02",
         {{{1, 18, 35, 48}, {2, 14, 39, 41}, {8, 22, 28, 43}, {6, 15, 27, 48}, {10, 15, 27, 44}}}},
        {"2027-01-03",
         {{{9, 22, 32, 43}, {2, 16, 30, 45}, {4, 23, 32, 43}, {7, 15, 39, 48}, {7, 18, 36, 47}}}},
        {"9999-12-31",
         {{{7, 14, 32, 41}, {6, 26, 28, 43}, {11, 20, 28, 48}, {2, 25, 31, 49}, {10, 22, 31, 40}}}},
    };
    for (const Case &c : cases) {
        const CivilDate date = *ParseIsoDate(c.date);
        EXPECT_EQ(IsoDate(date), c.date);
        // In these POSIX zone names the number is what must be added to local time to get UTC, so
        // CST-8 is eight hours ahead and EST5EDT five behind. The hands depend on the civil date
        // alone, so zone and language must not move them.
        for (const char *tz : {"UTC0", "CST-8", "EST5EDT", "NZST-12"}) {
            const Environment env(tz, "en_US.UTF-8");
            const std::array<DealtHand, kDailyHandCount> hands = DailyHands(date);
            for (int k = 0; k < kDailyHandCount; ++k) {
                EXPECT_EQ(hands[k].cardIds, c.cards[k]) << c.date << " hand " << k << " " << tz;
                EXPECT_FALSE(SolveForTarget(hands[k].values, 24).empty());
                // An assertion that stops the test, since the next line reads through the optional
                // rating.
                ASSERT_TRUE(hands[k].rating);
                // The band goes by the hand's place in the day: hand k must fall in
                // kDailyBands[k].
                EXPECT_EQ(hands[k].rating->band, kDailyBands[k]) << c.date << " hand " << k;
            }
        }
    }
}

TEST(DailyHands, OnlyRealDatesAreRead) {
    // Beside wrong shapes, the list has dates that do not exist, such as February 29 of 2027, a
    // day before 1970, and a year in full-width digits, which are not the ASCII ones. 2028 is a
    // leap year, so its February 29 is read.
    for (const char *bad : {"", "2027-1-02", "2027-02-29", "2027-13-01", "1969-12-31", "2027/01/02",
                            "２０２7-01-02", "2027-01-0x", "2027-01-022"})
        EXPECT_EQ(ParseIsoDate(bad), std::nullopt) << bad;
    EXPECT_TRUE(ParseIsoDate("2028-02-29"));
}

TEST(DailyHands, TheLocalDateIsTheOneOfThePlayersTimeZone) {
    // 2027-01-02 02:00 UTC: still the 1st in New York, the 2nd in Shanghai.
    const std::int64_t at = k20270102 + 2 * 60 * 60 * 1000;
    struct Case {
        const char *tz;
        const char *date;
    };
    // At 02:00 UTC it is 10:00 on the 2nd in CST-8, 21:00 on the 1st in EST5EDT and 16:00 on the
    // 1st in HST10.
    for (const Case c : {Case{"UTC0", "2027-01-02"}, Case{"CST-8", "2027-01-02"},
                         Case{"EST5EDT", "2027-01-01"}, Case{"HST10", "2027-01-01"}}) {
        const Environment env(c.tz, "zh_CN.UTF-8");
        EXPECT_EQ(IsoDate(LocalDateOf(at)), c.date) << c.tz;
    }
}

TEST_F(Modes, EachDailyHandCountsOnceADayTheFirstPlayKept) {
    session.StartMode(Mode::Daily);
    const std::array<DealtHand, kDailyHandCount> hands = DailyHands(*ParseIsoDate("2027-01-02"));
    EXPECT_EQ(session.TodaysHands()[0].cardIds, hands[0].cardIds);
    for (int k = 0; k < kDailyHandCount; ++k) {
        EXPECT_EQ(session.Status().hand, k + 1);
        EXPECT_EQ(session.CurrentRound().CardIds(), hands[k].cardIds);
        // Hand k takes k + 1 seconds, so each solve time is different and the sum below shows
        // which hands were counted.
        now += 1'000 * (k + 1);
        // The fourth hand is left unsolved. Unlike in a challenge, a right answer here does not
        // deal the next hand, so Skip follows in both cases.
        if (k != 3)
            session.Check(hands[k].solution);
        session.Skip();
    }
    // After the fifth the hands begin again, as replays that are not kept.
    EXPECT_EQ(session.Status().hand, 1);
    EXPECT_TRUE(session.Status().replay);
    session.Check(hands[0].solution);
    // Leaving the daily mode closes the replay that was just solved. The count stays at five,
    // which shows that the replay was not kept.
    session.StartMode(Mode::Classic);
    ASSERT_EQ(keeper->kept.size(), 5u);
    for (const RoundRecord &round : keeper->kept) {
        EXPECT_EQ(round.mode, "daily");
        EXPECT_EQ(round.day, "2027-01-02");
    }
    const DailyResult result = DailyResultOf(keeper->kept, *ParseIsoDate("2027-01-02"));
    EXPECT_TRUE(result.Done());
    EXPECT_EQ(result.hands[3], false);
    EXPECT_EQ(result.hands[4], true);
    // The fourth hand's 4,000 ms are left out because it was not solved: 11,000 in all. The marks
    // show the same hand as the one open circle among filled ones.
    EXPECT_EQ(result.solvedMs, 1'000 + 2'000 + 3'000 + 5'000);
    EXPECT_EQ(session.DailyResults().solvedMs, result.solvedMs);
    EXPECT_EQ(DailyMarks(result), "\u25cf\u25cf\u25cf\u25cb\u25cf");
    EXPECT_EQ(MinutesSeconds(result.solvedMs), "0:11");
    // Part seconds are dropped, not rounded: 102.999 s gives 1:42, not 1:43.
    EXPECT_EQ(MinutesSeconds(102'999), "1:42");

    // Another run the same day starts on a replay; the next day on new hands.
    session.StartMode(Mode::Daily);
    EXPECT_TRUE(session.Status().replay);
    // The date follows the wall clock, so moving `wall` alone is enough to bring new hands.
    wall += kDay;
    session.StartMode(Mode::Daily);
    EXPECT_FALSE(session.Status().replay);
    EXPECT_EQ(IsoDate(session.DailyDate()), "2027-01-03");
}

TEST(DailyStreak, CountsTheDaysInARowWithAllFiveHandsPlayed) {
    // Builds the five records of one finished day. No solve is filled in, since a day counts when
    // its hands were played, whether or not they were solved.
    const auto dayOf = [](const char *date) {
        std::vector<RoundRecord> rounds;
        for (const DealtHand &hand : DailyHands(*ParseIsoDate(date))) {
            RoundRecord round;
            round.values = hand.values;
            round.mode = "daily";
            round.day = date;
            rounds.push_back(round);
        }
        return rounds;
    };
    std::vector<RoundRecord> rounds;
    for (const char *date : {"2026-12-28", "2026-12-30", "2026-12-31", "2027-01-01"})
        for (const RoundRecord &round : dayOf(date))
            rounds.push_back(round);
    std::vector<RoundRecord> partly = dayOf("2027-01-02");
    rounds.insert(rounds.end(), partly.begin(), partly.begin() + 4);
    // The 2nd has four of its five hands, so the count starts from the day before: January 1 and
    // December 31 and 30 make 3. December 29 is missing, which cuts off the 28th.
    EXPECT_EQ(DailyStreak(rounds, *ParseIsoDate("2027-01-02")), 3);  // today not done yet
    EXPECT_EQ(DailyStreak(rounds, *ParseIsoDate("2027-01-01")), 3);
    // An unfinished today is forgiven, an unfinished yesterday is not: the 2nd still lacks a hand,
    // so nothing remains of the row.
    EXPECT_EQ(DailyStreak(rounds, *ParseIsoDate("2027-01-03")), 0);  // yesterday missed
    rounds.push_back(partly[4]);
    EXPECT_EQ(DailyStreak(rounds, *ParseIsoDate("2027-01-02")), 4);
}

// A round dealt at 01:00 UTC, `day` days from 2027-01-02; a negative `day` lies before it. Without
// a solve time the round counts as failed.
RoundRecord Played(std::int64_t day, std::array<int, 4> values, std::optional<std::int64_t> solveMs,
                   bool peeked = false, int hints = 0) {
    RoundRecord round;
    round.dealtAtMs = k20270102 + day * kDay + 3'600'000;
    round.values = values;
    round.solved = solveMs.has_value();
    round.solveMs = solveMs;
    round.peeked = peeked;
    round.hints = hints;
    return round;
}

TEST(PracticeList, TakesTheHandsThePlayerFailedNeededHelpOnOrWasSlowAt) {
    const std::int64_t today = DayNumber(k20270102, 0);
    // The median is taken over the unaided times 4,000, 5,000, 5,000, 10,000 and 10,001. With the
    // two helped solves of 6,000 it would be 6,000, and the 10,001 would no longer be slow. The
    // limit is twice the median, and a time must be above it: exactly 10,000 stays off the list.
    std::vector<RoundRecord> rounds = {
        Played(0, {1, 2, 3, 4}, 4'000),            // fine
        Played(0, {2, 2, 3, 4}, 5'000),            // fine: the median is 5 s
        Played(0, {1, 1, 3, 8}, 5'000),            // fine
        Played(0, {3, 3, 8, 8}, std::nullopt),     // failed
        Played(0, {4, 4, 6, 1}, 6'000, true),      // peeked
        Played(0, {5, 5, 5, 1}, 6'000, false, 1),  // a hint
        Played(0, {6, 6, 2, 2}, 10'001),           // slower than twice the median
        Played(0, {7, 7, 3, 3}, 10'000),           // not quite
    };
    const PracticeList list = BuildPracticeList(rounds, 0);
    std::vector<std::array<int, 4>> values;
    for (const PracticeHand &hand : list.hands) {
        values.push_back(hand.values);
        EXPECT_EQ(hand.dueDay, today + 1);
    }
    // The numbers of a hand are sorted, so {4, 4, 6, 1} becomes {1, 4, 4, 6}. Hands due on the
    // same day come in the order of their values, not of play.
    EXPECT_EQ(values, (std::vector<std::array<int, 4>>{
                          {1, 4, 4, 6}, {1, 5, 5, 5}, {2, 2, 6, 6}, {3, 3, 8, 8}}));
    EXPECT_EQ(list.DueOn(today), 0u);
    EXPECT_EQ(list.DueOn(today + 1), 4u);
}

TEST(PracticeList, AHandComesBackAfterOneThreeAndSevenDaysAndLeavesAfterTwoSolves) {
    const std::int64_t day0 = DayNumber(k20270102, 0);
    // Given out of order on purpose to no harm: the list treats it as the one hand 3 3 8 8,
    // however its cards lie.
    const std::array<int, 4> hand = {8, 3, 8, 3};
    struct Step {
        std::int64_t day;
        std::optional<std::int64_t> solveMs;  // none: failed again
        std::optional<std::int64_t> dueDay;   // none: off the list
        int solves;
    };
    const Step steps[] = {
        {0, std::nullopt, 1, 0},  // missed: tomorrow
        {1, 3'000, 4, 1},         // solved: in three days
        {1, 3'000, 8, 1},         // again the same day: not a second day, a week off
        {8, std::nullopt, 9, 0},  // missed again: from the start
        {9, 3'000, 12, 1},       {12, 3'000, std::nullopt, 2},  // a second day: it leaves
    };
    std::vector<RoundRecord> rounds = {Played(0, {1, 1, 1, 1}, 3'000)};  // sets the median
    // The list is rebuilt from the whole history at each step, so the rounds pile up. The due day
    // is the day played plus 1, 3 or 7: the second solve on day 1 gives 1 + 7 = 8 but leaves the
    // solves at 1, and the miss on day 8 sets them to 0 and the gap to 1.
    for (const Step &step : steps) {
        rounds.push_back(Played(step.day, hand, step.solveMs));
        const PracticeList list = BuildPracticeList(rounds, 0);
        if (!step.dueDay) {
            EXPECT_TRUE(list.hands.empty()) << step.day;
            continue;
        }
        ASSERT_EQ(list.hands.size(), 1u) << step.day;
        EXPECT_EQ(list.hands[0].dueDay, day0 + *step.dueDay) << step.day;
        EXPECT_EQ(list.hands[0].solves, step.solves) << step.day;
    }
}

TEST_F(Modes, PracticeDealsTheHandsDueAndSaysSoWhenThereAreNone) {
    session.StartMode(Mode::Practice);
    EXPECT_TRUE(session.Status().practiceNone);  // nothing kept yet: classic hands
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{3, 3, 8, 8}));
    session.StartMode(Mode::Classic);
    // Played the day before, so these hands fall due on the session's own date. The kept rounds
    // are replaced as a whole, and practice must be started again to build its list from them.
    keeper->kept = {Played(-1, {4, 6, 1, 1}, std::nullopt), Played(-1, {2, 2, 2, 3}, 7'000, true),
                    Played(-1, {13, 13, 13, 13}, std::nullopt)};  // not under these rules
    session.StartMode(Mode::Practice);
    EXPECT_FALSE(session.Status().practiceNone);
    // Two, not three: four 13s cannot make 24, so that hand is left out although it was failed.
    EXPECT_EQ(session.Status().practiceLeft, 2u);
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{1, 1, 4, 6}));
    // (1+1)*(6+4) is 20, a wrong try that keeps the hand. 4*6*1*1 is 24, yet the hand also stays
    // until Skip, and then one is left.
    session.Check("(1+1)*(6+4)");
    session.Check("4*6*1*1");
    session.Skip();
    EXPECT_EQ(session.Status().practiceLeft, 1u);
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{2, 2, 2, 3}));
    session.Skip();  // the list done: classic hands
    EXPECT_EQ(session.Status().practiceLeft, 0u);
    EXPECT_EQ(session.CurrentRound().Values(), (std::array<int, 4>{3, 3, 8, 8}));
    ASSERT_GE(keeper->kept.size(), 5u);
    EXPECT_EQ(keeper->kept[4].mode, "practice");
    EXPECT_TRUE(keeper->kept[4].solved);
}

}  // namespace
