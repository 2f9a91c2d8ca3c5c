/*
 * Maps cards to numbers and back, and deals hands by trying one seed after another until the
 * solver finds an answer. DealSolvableHand reads the clock once and then steps the seed itself;
 * each seed goes through DrawHand, PointValue and SolveForTarget, and a solved hand through
 * RateHand. The cards follow from the seed alone, while the values, solution and rating also
 * depend on the rules.
 */
#include "core/deal.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/solver.h"

namespace zumeko {
namespace {

void Require(bool ok, const char *what, int value) {
    if (!ok)
        throw std::out_of_range(std::string(what) + " " + std::to_string(value) +
                                " is out of range");
}

}  // namespace

int CardIdOf(int suit, int rank) {
    Require(suit >= 0 && suit < kSuits, "suit", suit);
    Require(rank >= 0 && rank < kRanks, "rank", rank);
    return kRanks * suit + rank + 1;
}

int SuitOf(int cardId) {
    Require(cardId >= 1 && cardId <= kSuits * kRanks, "card number", cardId);
    return (cardId - 1) / kRanks;
}

int RankOf(int cardId) {
    Require(cardId >= 1 && cardId <= kSuits * kRanks, "card number", cardId);
    // Numbers start at 1, so one is taken off first: card 14 gives 13 % 13 = 0, an ace, and SuitOf
    // gives 13 / 13 = 1, diamonds.
    return (cardId - 1) % kRanks;
}

int PointValue(int cardId, const Rules &rules) {
    return rules.ValueOfRank(RankOf(cardId));
}

std::string_view SuitName(int suit) {
    static constexpr std::string_view kNames[kSuits] = {"clubs", "diamonds", "hearts", "spades"};
    Require(suit >= 0 && suit < kSuits, "suit", suit);
    return kNames[suit];
}

std::string_view RankName(int rank) {
    static constexpr std::string_view kNames[kRanks] = {"A", "2", "3",  "4", "5", "6", "7",
                                                        "8", "9", "10", "J", "Q", "K"};
    Require(rank >= 0 && rank < kRanks, "rank", rank);
    return kNames[rank];
}

// Each inner loop starts at the value of the loop around it, so a <= b <= c <= d and no reordering
// of a hand is listed again.
std::vector<std::array<int, 4>> ValueMultisets(const Rules &rules) {
    const int top = rules.MaxValue();
    std::vector<std::array<int, 4>> hands;
    hands.reserve(1820);
    for (int a = 1; a <= top; ++a)
        for (int b = a; b <= top; ++b)
            for (int c = b; c <= top; ++c)
                for (int d = c; d <= top; ++d)
                    hands.push_back({a, b, c, d});
    return hands;
}

int DrawSlotCard(Random &rng, int suit) {
    return CardIdOf(suit, rng.Below(kRanks));
}

std::array<int, 4> DrawHand(std::uint32_t seed) {
    Random rng(seed);
    std::array<int, 4> cards{};
    // The suit doubles as the slot index. The draws share one generator, so changing their order
    // would change the hand a seed gives.
    for (int suit = 0; suit < kSuits; ++suit)
        cards[suit] = DrawSlotCard(rng, suit);
    return cards;
}

DealtHand DealSolvableHand(const TimeOfDayClock &clock, std::optional<Band> band,
                           std::optional<std::uint32_t> previous, const Rules &rules) {
    DealtHand hand{};
    std::uint32_t seed = clock();
    for (; hand.draws < kMaxDraws; seed = NextReading(seed)) {
        // An empty `previous` equals no seed. The skip still steps to the next reading but is not
        // counted as a draw.
        if (seed == previous)
            continue;
        ++hand.draws;
        hand.cardIds = DrawHand(seed);
        for (int slot = 0; slot < 4; ++slot)
            hand.values[slot] = PointValue(hand.cardIds[slot], rules);
        hand.seed = seed;
        hand.solution = SolveForTarget(hand.values, rules.target);
        if (!hand.solution.empty()) {
            // Every caller shows or keeps the rating, so the deal makes it once.
            hand.rating = RateHand(hand.values, rules);
            // With a band, an unrated hand is passed over; without one, any solvable hand is
            // dealt, rated or not.
            if (!band || (hand.rating && hand.rating->band == *band))
                return hand;
        }
    }
    throw NoHandError("no solvable hand in the band asked for under these rules");
}

}  // namespace zumeko
