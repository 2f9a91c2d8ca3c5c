/*
 * Holds the arithmetic of the fortune draw, with no state kept between calls. A card index is 13 *
 * suit + rank, whereas an order line is 4 * rank + suit. DrawFortuneSuit supplies the suit and
 * FortuneSlotOf the line, where kFortuneOrder holds the card.
 */
#include "core/fortune.h"

#include <charconv>
#include <stdexcept>

namespace zumeko {

std::vector<std::string> FortuneOrderLines() {
    std::vector<std::string> lines;
    lines.reserve(kFortuneOrder.size());
    for (int cardIndex : kFortuneOrder) {
        lines.push_back(std::to_string(cardIndex));
    }
    return lines;
}

int ParseFortuneOrderLine(std::string_view text) {
    int value = -1;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    // from_chars skips no blanks and takes no '+'. It may stop early, as in "12x", so end must be
    // checked too.
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last || value < 0 ||
        value >= kFortuneCards) {
        throw std::runtime_error("fortune order line '" + std::string(text) +
                                 "' is not a card index 0 to 51");
    }
    return value;
}

std::vector<int> FortuneLines(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= kFortuneCards) {
        throw std::out_of_range("no fortune for card index " + std::to_string(cardIndex));
    }
    // The remainder is the rank, so kings are 12, 25, 38 and 51.
    const bool king = cardIndex % kFortuneRounds == kFortuneRounds - 1;
    if (king) {
        return {kBlankFortuneLine, cardIndex};
    }
    return {cardIndex};
}

int DrawFortuneSuit(const TimeOfDayClock &clock) {
    Random rng(clock());
    return rng.Below(kFortuneSuits);
}

int FortuneSlotOf(int suit, int round) {
    if (suit < 0 || suit >= kFortuneSuits || round < 0 || round >= kFortuneRounds) {
        throw std::out_of_range("fortune round " + std::to_string(round) +
                                " has no slot for suit " + std::to_string(suit));
    }
    return suit + kFortuneSuits * round;
}

std::optional<int> FortuneIntervalMs(int itemIndex) {
    static constexpr std::array<int, 3> kIntervals = {800, 500, 200};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kIntervals.size())) {
        return std::nullopt;
    }
    return kIntervals[itemIndex];
}

}  // namespace zumeko
