// The round and the fortune draw as values, and the card backs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/cardbacks.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/fortune.h"
#include "core/fortunedraw.h"
#include "core/round.h"

using namespace zumeko;

namespace {

// Slot order is clubs, diamonds, hearts, spades: ace of clubs, three of
// diamonds, eight of hearts, king of spades: 1 3 8 10.
const std::array<int, 4> kHand = {CardIdOf(0, 0), CardIdOf(1, 2), CardIdOf(2, 7), CardIdOf(3, 12)};

// A default-constructed Round stands for no deal at all. Reading it is allowed and yields empty
// values, while each of the three Mark calls tried below throws.
TEST(Round, BeforeTheFirstDealThereIsNothingToJudge) {
    const Round none;
    EXPECT_FALSE(none.IsDealt());
    EXPECT_EQ(none.DealtValues(), std::nullopt);
    EXPECT_EQ(none.Solution().expression, "");
    EXPECT_FALSE(none.IsSolved());
    EXPECT_EQ(none.Record(), RoundRecord{});
    // The Mark methods change the round and none is const, so the throws are tried on a copy.
    Round copy = none;
    EXPECT_THROW(copy.MarkSolved(1000), std::logic_error);
    EXPECT_THROW(copy.MarkPeeked(), std::logic_error);
    EXPECT_THROW(copy.MarkHinted(), std::logic_error);
}

// The expected record is compared as a whole, so a field not set below, such as solveMs, must
// still hold its default right after a deal.
TEST(Round, ValuesComeFromTheCardsInSlotOrderAndTheRecordFromTheDeal) {
    const Round round(kHand, Band::Medium, 5000);
    EXPECT_TRUE(round.IsDealt());
    EXPECT_EQ(round.CardIds(), kHand);
    EXPECT_EQ(round.DealtValues(), (std::array<int, 4>{1, 3, 8, 10}));
    EXPECT_EQ(round.Solution(), HintFor({1, 3, 8, 10}));
    RoundRecord record;
    record.dealtAtMs = 5000;
    record.values = {1, 3, 8, 10};
    record.cardIds = kHand;
    record.band = Band::Medium;  // as dealt, never rated again
    record.cardIds = kHand;
    record.checks = 0;  // known: nothing checked yet
    EXPECT_EQ(round.Record(), record);
    // A wall clock before 1970 dates the deal at the epoch.
    EXPECT_EQ(Round(kHand, std::nullopt, -20).Record().dealtAtMs, 0);
}

TEST(Round, OnlyFacesAndASolvableHandMakeARound) {
    // 0 and 53 lie just outside the face ids 1 to 52, and kFortuneBack is a real card image but no
    // face.
    for (const int bad : {0, 53, kFortuneBack, -1}) {
        EXPECT_THROW(Round({1, 2, bad, 4}, std::nullopt, 0), std::out_of_range) << bad;
    }
    // Four aces are all legal faces, so this hand gets past the id check and fails on solvability:
    // four ones make at most (1+1)*(1+1) = 4, far from 24.
    const std::array<int, 4> ones = {CardIdOf(0, 0), CardIdOf(1, 0), CardIdOf(2, 0),
                                     CardIdOf(3, 0)};
    EXPECT_THROW(Round(ones, std::nullopt, 0), std::invalid_argument);
}

struct SolvedCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // Milliseconds handed to MarkSolved in this order; an empty list leaves the round unsolved.
    std::vector<std::int64_t> rightAnswersAfter;
    // Empty both for an unsolved round and for a solved one whose time could not be kept, which is
    // why solved is stated separately.
    std::optional<std::int64_t> solveMs;
    bool solved;
};

class RoundSolved : public testing::TestWithParam<SolvedCase> {};

TEST_P(RoundSolved, KeepsTheFirstRightAnswer) {
    Round round(kHand, std::nullopt, 10'000);
    std::vector<bool> firsts;
    for (const std::int64_t after : GetParam().rightAnswersAfter) {
        // MarkSolved reports whether this answer was the first. With 2000 and then 80000 it
        // returns true, then false, and the record stays at 2000.
        firsts.push_back(round.MarkSolved(after));
    }
    EXPECT_EQ(round.Record().solveMs, GetParam().solveMs);
    EXPECT_EQ(round.IsSolved(), GetParam().solved);
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        // The first call counts as first even when its time is out of range, as with -1.
        EXPECT_EQ(firsts[i], i == 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RoundSolved,
    testing::Values(SolvedCase{"unsolved", {}, std::nullopt, false},
                    SolvedCase{"at_once", {0}, 0, true},
                    SolvedCase{"after_a_while", {32'500}, 32'500, true},
                    SolvedCase{"again_later", {2'000, 80'000}, 2'000, true},
                    SolvedCase{"no_real_time", {-1}, std::nullopt, true},
                    SolvedCase{"beyond_any_clock", {kMaxRecordMs + 1}, std::nullopt, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Round, CountsAreThePlayersAndACopyIsItsOwn) {
    Round round(kHand, Band::Hard, 0);
    round.MarkPeeked();
    round.MarkHinted();
    round.MarkHinted();
    // Taken after the peek and two hints but before the solve, so a shared state between copies
    // would show up as before being solved.
    const Round before = round;
    round.MarkSolved(10);
    EXPECT_TRUE(before.Peeked());
    EXPECT_EQ(before.Hints(), 2);
    EXPECT_FALSE(before.IsSolved());
    EXPECT_TRUE(round.IsSolved());
    EXPECT_NE(round, before);
    // With the two hints above, the calls total kMaxRecordHints + 7. The count must stop at the
    // limit, and hinting an already solved round must not throw.
    for (int k = 0; k < kMaxRecordHints + 5; ++k)
        round.MarkHinted();
    EXPECT_EQ(round.Hints(), kMaxRecordHints);
}

// A whole draw with one suit per tick, as the window's timer feeds it.
class FortuneDrawRun : public testing::TestWithParam<std::vector<int>> {};

TEST_P(FortuneDrawRun, ListsAceToKingAfterOneEmptyLine) {
    const std::vector<int> &suits = GetParam();
    FortuneDraw draw;
    EXPECT_TRUE(draw.Lines().empty());
    draw.Start();
    EXPECT_EQ(draw.Lines(), std::vector<int>{zumeko::kBlankFortuneLine});

    std::vector<int> expected = {zumeko::kBlankFortuneLine};
    for (int round = 0; round < kFortuneRounds; ++round) {
        // An assertion that ends the test, since Pick throws once the draw is over.
        ASSERT_TRUE(draw.GoesOn());
        // A list shorter than the draw is repeated: with five suits, round 7 takes index 2.
        const int suit = suits[round % suits.size()];
        draw.Pick(suit);
        // Slot and PickedCard are read between Pick and Step, while the round number still belongs
        // to this pick. Slots run through the suits within a rank, cards through the ranks within
        // a suit: suit 3 in round 12 gives slot 51 and card 51, both counted from 0.
        EXPECT_EQ(draw.Slot(), suit + 4 * round);
        EXPECT_EQ(draw.PickedCard(), 13 * suit + round);
        const std::vector<int> added = draw.Step();
        EXPECT_EQ(added, FortuneLines(13 * suit + round));
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(draw.Rounds(), round + 1);
    }
    EXPECT_FALSE(draw.GoesOn());
    EXPECT_EQ(draw.Lines(), expected);
    // One opening blank, twelve lines from ace to queen, then a blank and the king: 1 + 12 + 2 =
    // 15, with the second blank at index 13.
    EXPECT_EQ(draw.Lines().size(), 15u);  // the king brings a blank line of its own
    EXPECT_EQ(draw.Lines()[13], zumeko::kBlankFortuneLine);
}

INSTANTIATE_TEST_SUITE_P(Suits, FortuneDrawRun,
                         testing::Values(std::vector<int>{0}, std::vector<int>{3},
                                         std::vector<int>{2, 0, 3, 1, 1}));

TEST(FortuneDraw, AWrongTickChangesNothing) {
    FortuneDraw draw;
    draw.Start();
    draw.Pick(2);
    draw.Step();
    const FortuneDraw before = draw;
    // 4 and -1 are the nearest values outside the suits 0 to 3. The comparison after them shows
    // that Pick checks its argument before changing anything.
    EXPECT_THROW(draw.Pick(4), std::out_of_range);
    EXPECT_THROW(draw.Pick(-1), std::out_of_range);
    EXPECT_EQ(draw, before);

    // Starts at 1 because one round has already been drawn above.
    for (int round = 1; round < kFortuneRounds; ++round) {
        draw.Pick(0);
        draw.Step();
    }
    const FortuneDraw ended = draw;
    EXPECT_THROW(draw.Pick(0), std::out_of_range);  // a tick after the king
    EXPECT_EQ(draw, ended);
}

TEST(FortuneDraw, StartingAgainMidwayBeginsAFreshList) {
    FortuneDraw draw;
    draw.Start();
    for (int round = 0; round < 3; ++round) {
        draw.Pick(1);
        draw.Step();
    }
    draw.Start();
    // Comparing with a fresh draw covers the whole state, so nothing of the three earlier rounds
    // may survive Start.
    EXPECT_EQ(draw, [] {
        FortuneDraw fresh;
        fresh.Start();
        return fresh;
    }());
    draw.Pick(3);
    // 13 * 3 + 0 = 39; had the round count survived the restart, this would be 42.
    EXPECT_EQ(draw.PickedCard(), 39);  // the ace of spades again
}

TEST(CardBacks, AreNoFacesAndEveryShownBackIsListed) {
    std::vector<int> shown(kTableBacks.begin(), kTableBacks.end());
    shown.push_back(kFortuneBack);
    for (const int back : shown) {
        EXPECT_TRUE(IsCardBack(back)) << back;
    }
    // Together with the IsCardBack checks above, equal counts catch a back added to kCardBacks
    // that neither the table nor the fortune draw shows.
    EXPECT_EQ(shown.size(), kCardBacks.size());
    for (const int back : kCardBacks) {
        // Back ids lie above all face ids, so one id can stand for either kind without confusion,
        // and asking a back for its points throws instead of giving a number.
        EXPECT_GT(back, kSuits * kRanks);
        EXPECT_THROW(PointValue(back), std::out_of_range);
    }
    // The first and last face ids, the edges of the range.
    for (const int face : {1, 52}) {
        EXPECT_FALSE(IsCardBack(face));
    }
}

}  // namespace
