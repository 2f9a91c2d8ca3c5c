/*
 * Converts between card numbers, suits, ranks and point values, and deals hands that have a
 * solution. DealSolvableHand drives the deal: FreshReading supplies a seed, DrawHand turns it into
 * four cards, PointValue gives their values, and the solver accepts or rejects them. A rejected
 * seed becomes the reading that the next pass skips, so new hands come from the clock moving on.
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

// A clock call takes tens of nanoseconds, so a real clock answers far fewer
// than this many times within one millisecond.
constexpr int kMaxSameReadings = 1'000'000;

}  // namespace

// Suit 2 with rank 11 gives 13 * 2 + 11 + 1 = 38; SuitOf and RankOf undo it with 37 / 13 = 2 and
// 37 % 13 = 11.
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
    return (cardId - 1) % kRanks;
}

// Ranks start at 0, hence the + 1; a king, rank 12, comes to 13 and is capped at 10.
int PointValue(int cardId) {
    return std::min(RankOf(cardId) + 1, 10);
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

std::vector<std::array<int, 4>> ValueMultisets() {
    std::vector<std::array<int, 4>> hands;
    // Choosing 4 of 10 values with repetition gives 715 hands, so the vector never has to grow.
    hands.reserve(715);
    // Starting each inner loop at the value outside it keeps a hand ascending and rules out
    // reorderings of the same values.
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b)
            for (int c = b; c <= 10; ++c)
                for (int d = c; d <= 10; ++d)
                    hands.push_back({a, b, c, d});
    return hands;
}

int DrawSlotCard(Random &rng, int suit) {
    return CardIdOf(suit, rng.Below(kRanks));
}

std::array<int, 4> DrawHand(std::uint32_t seed) {
    Random rng(seed);
    std::array<int, 4> cards{};
    // Slots share one generator, so a seed's hand depends on this drawing order.
    for (int suit = 0; suit < kSuits; ++suit)
        cards[suit] = DrawSlotCard(rng, suit);
    return cards;
}

std::optional<std::uint32_t> FreshReading(const TimeOfDayClock &clock,
                                          std::optional<std::uint32_t> lastFailed) {
    for (int readings = 0; readings < kMaxSameReadings; ++readings) {
        const std::uint32_t seed = clock();
        // An empty lastFailed differs from every seed, so the first reading is then taken at once.
        if (seed != lastFailed)
            return seed;
    }
    return std::nullopt;
}

DealtHand DealSolvableHand(const TimeOfDayClock &clock, std::optional<Band> band,
                           std::optional<std::uint32_t> previous) {
    DealtHand hand{};
    std::optional<std::uint32_t> lastFailed = previous;
    for (;;) {
        const std::optional<std::uint32_t> reading = FreshReading(clock, lastFailed);
        if (!reading)
            throw std::runtime_error("no solvable hand: the time of day does not advance");
        const std::uint32_t seed = *reading;
        ++hand.draws;
        hand.cardIds = DrawHand(seed);
        for (int slot = 0; slot < 4; ++slot)
            hand.values[slot] = PointValue(hand.cardIds[slot]);
        hand.seed = seed;
        hand.solution = SolveForTarget(hand.values, kTarget);
        if (!hand.solution.empty()) {
            // Every caller shows or keeps the rating, so the deal makes it once.
            hand.rating = RateHand(hand.values);
            if (!band || (hand.rating && hand.rating->band == *band))
                return hand;
        }
        // Reached also by a solvable hand that has the wrong band or no rating, since its seed
        // would only give the same hand again.
        lastFailed = seed;
    }
}

}  // namespace zumeko
