// Cards and the deal: card numbers, point values, one card per suit drawn
// from a generator seeded with the time of day, repeated until solvable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/difficulty.h"
#include "core/random.h"
#include "core/rules.h"

namespace zumeko {

inline constexpr int kSuits = 4;   // clubs, diamonds, hearts, spades
inline constexpr int kRanks = 13;  // ace, 2, ..., 10, jack, queen, king
inline constexpr int kTarget = Rules{}.target;

// A card face's number in the card library, 1 to 52: 13 * suit + rank + 1.
// These throw std::out_of_range for a suit, rank or number outside its range.
int CardIdOf(int suit, int rank);
int SuitOf(int cardId);
int RankOf(int cardId);
// The card's worth in the game: ace 1, two to ten their number, jack, queen
// and king 10, or 11, 12 and 13 under rules that count them so.
int PointValue(int cardId, const Rules &rules = {});

// Names for showing a card in text: "clubs" ..., and "A", "2" ... "10", "J",
// "Q", "K". Throw std::out_of_range like the functions above.
std::string_view SuitName(int suit);
std::string_view RankName(int rank);

// The multisets of four point values 1 to rules.MaxValue() (715 for 1 to 10,
// 1,820 for 1 to 13), each in ascending order, in lexicographic order: every
// different hand of values once.
std::vector<std::array<int, 4>> ValueMultisets(const Rules &rules = {});

// Draws the card of the slot that holds `suit`: one of its 13 ranks, each
// equally likely.
int DrawSlotCard(Random &rng, int suit);

// The four cards one reading of the clock gives: a generator seeded with it
// draws slot 1 (clubs) to slot 4 (spades) in order.
std::array<int, 4> DrawHand(std::uint32_t seed);

// Milliseconds in a day: the time-of-day clock goes from this less one back to 0.
inline constexpr std::uint32_t kMsPerDay = 24u * 60 * 60 * 1000;

// The reading the time-of-day clock gives one millisecond after `seed`.
constexpr std::uint32_t NextReading(std::uint32_t seed) {
    return seed + 1 == kMsPerDay ? 0 : seed + 1;
}

// Most hands one deal draws before it gives up: far more than any band
// needs under any rules (a hand of one multiset of four different values
// turns up once in about 1,200 draws), so a deal that reaches it has asked
// for a band no hand is in under the rules.
inline constexpr int kMaxDraws = 20'000;

struct DealtHand {
    std::array<int, 4> cardIds;
    std::array<int, 4> values;     // PointValue of each card, slot order
    std::string solution;          // the solver's text for values, never empty
    int draws;                     // different hands drawn, this one included
    std::uint32_t seed;            // the clock reading this hand was drawn from
    std::optional<Rating> rating;  // RateHand of values, made once by the deal
};

// Reads `clock` once and draws a hand from that reading, then from each
// following millisecond's (NextReading) without waiting for the clock to get
// there, until the solver finds an answer for the rules' target and, with a
// band, RateHand puts it in that band. Without a band this deals the hand the
// game has always dealt: a failed draw was followed by the next
// millisecond's. `previous`, the seed of the hand dealt before, is passed
// over, so two deals within one millisecond do not deal the same hand twice
// in a row. The solver's + - * / decide what is solvable whether or not ^ is
// allowed, as they always have. Throws NoHandError after kMaxDraws draws.
DealtHand DealSolvableHand(const TimeOfDayClock &clock, std::optional<Band> band = std::nullopt,
                           std::optional<std::uint32_t> previous = std::nullopt,
                           const Rules &rules = {});

// No hand in the band asked for under the rules in force.
class NoHandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zumeko
