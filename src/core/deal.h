// Cards and the deal: card numbers, point values, one card per suit drawn
// from a generator seeded with the time of day, repeated until solvable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/difficulty.h"
#include "core/random.h"

namespace zumeko {

inline constexpr int kSuits = 4;   // clubs, diamonds, hearts, spades
inline constexpr int kRanks = 13;  // ace, 2, ..., 10, jack, queen, king
inline constexpr int kTarget = 24;

// A card face's number in the card library, 1 to 52: 13 * suit + rank + 1.
// These throw std::out_of_range for a suit, rank or number outside its range.
int CardIdOf(int suit, int rank);
int SuitOf(int cardId);
int RankOf(int cardId);
// The card's worth in the game: ace 1, two to ten their number, jack, queen
// and king 10.
int PointValue(int cardId);

// Names for showing a card in text: "clubs" ..., and "A", "2" ... "10", "J",
// "Q", "K". Throw std::out_of_range like the functions above.
std::string_view SuitName(int suit);
std::string_view RankName(int rank);

// The 715 multisets of four point values 1 to 10, each in ascending order,
// in lexicographic order: every different hand of values once.
std::vector<std::array<int, 4>> ValueMultisets();

// Draws the card of the slot that holds `suit`: one of its 13 ranks, each
// equally likely.
int DrawSlotCard(Random &rng, int suit);

// The four cards one reading of the clock gives: a generator seeded with it
// draws slot 1 (clubs) to slot 4 (spades) in order.
std::array<int, 4> DrawHand(std::uint32_t seed);

// The next reading of `clock` for a deal that follows a failed one: a reading
// equal to `lastFailed` would draw the same unsolvable hand again, so it is
// skipped until the clock moves on. No value when the clock stays on that
// reading far longer than any real clock stays on one millisecond, so a
// stuck clock cannot hang the game.
std::optional<std::uint32_t> FreshReading(const TimeOfDayClock &clock,
                                          std::optional<std::uint32_t> lastFailed);

struct DealtHand {
    std::array<int, 4> cardIds;
    std::array<int, 4> values;     // PointValue of each card, slot order
    std::string solution;          // the solver's text for values, never empty
    int draws;                     // different hands drawn, this one included
    std::uint32_t seed;            // the clock reading this hand was drawn from
    std::optional<Rating> rating;  // RateHand of values, made once by the deal
};

// Seeds afresh from `clock` and draws a hand, again and again, until the
// solver finds an answer and, with a band, RateHand puts it in that band; a
// repeated reading is neither solved nor counted twice (FreshReading).
// Without a band this is exactly the deal the game has always made.
// `previous`, the seed of the hand dealt before, is skipped like a failed
// reading, so two deals within one millisecond do not deal the same hand
// twice in a row. Throws std::runtime_error for a stuck clock.
DealtHand DealSolvableHand(const TimeOfDayClock &clock, std::optional<Band> band = std::nullopt,
                           std::optional<std::uint32_t> previous = std::nullopt);

}  // namespace zumeko
