// The rules a game of 24 is played by: what the jack, queen and king are
// worth, the number to make, and whether powers (^) may be used. A value:
// the deal, the solver, the evaluator, the verdict, the rating, the hints,
// the game session and the records all read the one in force.
#pragma once

namespace zumeko {

enum class FaceValues {
    Ten,               // J Q K are worth 10: the values run 1 to 10
    ElevenToThirteen,  // J Q K are worth 11, 12 and 13: the values run 1 to 13
};

inline constexpr int kMinTarget = 1;
inline constexpr int kMaxTarget = 100;

struct Rules {
    FaceValues faces = FaceValues::Ten;
    int target = 24;    // kMinTarget to kMaxTarget
    bool power = true;  // ^ is allowed besides + - * /

    // The largest value a card is worth under these rules.
    constexpr int MaxValue() const { return faces == FaceValues::Ten ? 10 : 13; }
    // What a card of rank 0 (ace) to 12 (king) is worth.
    constexpr int ValueOfRank(int rank) const {
        return faces == FaceValues::Ten && rank >= 10 ? 10 : rank + 1;
    }
    constexpr bool AllowsValue(int value) const { return value >= 1 && value <= MaxValue(); }
    constexpr bool HasValidTarget() const { return target >= kMinTarget && target <= kMaxTarget; }
    constexpr bool IsDefault() const { return *this == Rules{}; }
    friend constexpr bool operator==(const Rules &, const Rules &) = default;
};

}  // namespace zumeko
