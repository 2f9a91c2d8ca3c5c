// The card library the build draws, read back as the game reads it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cardbacks.h"
#include "core/cardlib.h"

namespace zumeko {
namespace {

// Lists the 52 faces, then the backs in kCardBacks. The first test also expects this many distinct
// pictures, so a back listed twice would fail there.
std::vector<int> NumbersTheGameAsksFor() {
    std::vector<int> numbers;
    for (int n = 1; n <= 52; ++n)
        numbers.push_back(n);
    for (const int back : kCardBacks)
        numbers.push_back(back);
    return numbers;
}

class BuiltCards : public testing::Test {
protected:
    // Opens the library once for the whole suite, so the tests share it. ZUMEKO_CARDS_DLL has to
    // be defined by the build as the path of the DLL.
    static void SetUpTestSuite() {
        FLibrary = new CardLibrary(CardLibrary::Open(ZUMEKO_CARDS_DLL));
    }
    static void TearDownTestSuite() { delete FLibrary; }

    static CardLibrary *FLibrary;
};

CardLibrary *BuiltCards::FLibrary = nullptr;

std::uint8_t Alpha(std::uint32_t p) {
    return p >> 24;
}
std::uint8_t Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
std::uint8_t Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
std::uint8_t Blue(std::uint32_t p) {
    return p & 0xFF;
}

// High red alone would also match white, so green and blue must be low as well. 0xFFC81414 counts,
// with red 200 and the others 20; 0xFFFFFFFF does not.
bool IsRedInk(std::uint32_t p) {
    return Alpha(p) > 128 && Red(p) > 150 && Green(p) < 90 && Blue(p) < 90;
}

bool IsBlackInk(std::uint32_t p) {
    return Alpha(p) > 128 && Red(p) < 100 && Green(p) < 100 && Blue(p) < 100;
}

// Separate blobs of ink in a region, joined through their four neighbours.
int CountBlobs(const Pixmap &image, int left, int top, int right, int bottom,
               bool (*ink)(std::uint32_t)) {
    // Marks cover the whole image rather than the region, so they take the same coordinates as At
    // without a shift.
    std::vector<char> seen(image.pixels.size(), 0);
    int blobs = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (seen[y * image.width + x] || !ink(image.At(x, y)))
                continue;
            ++blobs;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * image.width + x] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto &n : next) {
                    if (n[0] < left || n[0] >= right || n[1] < top || n[1] >= bottom)
                        continue;
                    // Marked when pushed, not when popped, so no pixel gets on the stack twice.
                    // The bounds test above has to come first, since n may lie outside the image.
                    char &mark = seen[n[1] * image.width + n[0]];
                    if (mark || !ink(image.At(n[0], n[1])))
                        continue;
                    mark = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
        }
    }
    return blobs;
}

TEST_F(BuiltCards, HoldsEveryPictureTheGameAsksForAtOneSize) {
    std::set<std::vector<std::uint32_t>> distinct;
    for (const int number : NumbersTheGameAsksFor()) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(FLibrary->Has(number));
        const Pixmap picture = FLibrary->Picture(number);
        EXPECT_EQ(picture.width, 71);
        EXPECT_EQ(picture.height, 96);
        // Rounded corners: see-through at the very corner, solid in the middle.
        EXPECT_EQ(Alpha(picture.At(0, 0)), 0);
        EXPECT_EQ(Alpha(picture.At(35, 48)), 255);
        distinct.insert(picture.pixels);
    }
    EXPECT_EQ(distinct.size(), NumbersTheGameAsksFor().size()) << "two pictures are the same";
}

// Hearts and diamonds red, clubs and spades black, in both corner indices.
TEST_F(BuiltCards, IndexColourFollowsTheSuit) {
    for (int number = 1; number <= 52; ++number) {
        SCOPED_TRACE(number);
        // Thirteen numbers to a suit: 14 to 39 give 1 or 2 here, the red suits; 1 to 13 give 0 and
        // 40 to 52 give 3.
        const bool red = (number - 1) / 13 == 1 || (number - 1) / 13 == 2;
        const Pixmap face = FLibrary->Picture(number);
        // Each window is 11 by 24 pixels. The one at (59, 70) is the one at (1, 2) turned half
        // round in a 71 by 96 picture: 71 - 1 - 11 = 59 and 96 - 2 - 24 = 70.
        const auto count = [&](bool (*ink)(std::uint32_t), int left, int top) {
            return CountBlobs(face, left, top, left + 11, top + 24, ink);
        };
        EXPECT_GE(count(red ? IsRedInk : IsBlackInk, 1, 2), 2) << "rank and suit, top left";
        EXPECT_GE(count(red ? IsRedInk : IsBlackInk, 59, 70), 2) << "rank and suit, bottom right";
        EXPECT_EQ(count(red ? IsBlackInk : IsRedInk, 1, 2), 0);
    }
}

// Ace to ten carry as many pips as their rank, away from the corner indices.
TEST_F(BuiltCards, NumberCardsCarryTheirPips) {
    for (int suit = 0; suit < 4; ++suit) {
        const bool red = suit == 1 || suit == 2;
        for (int rank = 0; rank < 10; ++rank) {
            const int number = 13 * suit + rank + 1;
            SCOPED_TRACE(number);
            const Pixmap face = FLibrary->Picture(number);
            // Columns 13 to 57 lie between the index windows of the test above, which end at
            // column 11 and begin at 59. Pips that touched would count as one.
            EXPECT_EQ(CountBlobs(face, 13, 3, 58, 93, red ? IsRedInk : IsBlackInk), rank + 1);
        }
    }
}

}  // namespace
}  // namespace zumeko
