// One fortune draw as the window runs it: which order line the last tick
// picked, how many cards have been drawn, and the lines the list shows
// (see FortuneLines: a CardIndex each, or kBlankFortuneLine).
// A value, like Round.
#pragma once

#include <vector>

namespace zumeko {

class FortuneDraw {
public:
    // Before the first draw: no lines at all, slot and rounds 0.
    FortuneDraw() = default;

    // A new draw: slot and rounds back to 0, and the list down to the one
    // blank line it starts with.
    void Start();

    // A tick: picks the order line of `suit` (0 to 3) in the current round.
    // Throws std::out_of_range for another suit or once the draw has ended.
    void Pick(int suit);
    // The card (CardIndex, 0 to 51) on the picked order line.
    int PickedCard() const;
    // A step: adds the picked card's lines and counts the round. Answers the
    // lines added.
    std::vector<int> Step();
    // Whether another tick follows.
    bool GoesOn() const;

    int Slot() const { return FSlot; }
    int Rounds() const { return FRounds; }
    const std::vector<int> &Lines() const { return FLines; }

    friend bool operator==(const FortuneDraw &, const FortuneDraw &) = default;

private:
    int FSlot = 0;
    int FRounds = 0;
    std::vector<int> FLines;
};

}  // namespace zumeko
