/*
 * Pick turns a suit and the round count into a slot, which Step then reads for the lines it
 * appends.
 */
#include "core/fortunedraw.h"

#include "core/fortune.h"

namespace zumeko {

void FortuneDraw::Start() {
    FSlot = 0;
    FRounds = 0;
    FLines.assign(1, kBlankFortuneLine);
}

void FortuneDraw::Pick(int suit) {
    // FSlot keeps its old value if FortuneSlotOf throws.
    FSlot = FortuneSlotOf(suit, FRounds);
}

int FortuneDraw::PickedCard() const {
    return kFortuneOrder[FSlot];
}

std::vector<int> FortuneDraw::Step() {
    std::vector<int> added = FortuneLines(PickedCard());
    FLines.insert(FLines.end(), added.begin(), added.end());
    ++FRounds;
    return added;
}

bool FortuneDraw::GoesOn() const {
    return FortuneDrawGoesOn(FRounds);
}

}  // namespace zumeko
