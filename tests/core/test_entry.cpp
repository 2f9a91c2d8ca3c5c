/*
 * Checks how characters from outside become an expression the evaluator can read. KeystrokeAllowed
 * judges one code point at a time, while NormalizeEntry takes a whole UTF-8 text and either
 * returns its ASCII form or throws EvalError. The tables hold accepted and refused texts apart,
 * and the last test hands normalized text to EvalExpression, the order in which the two calls
 * belong.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/entry.h"
#include "core/evaluator.h"
#include "core/utf8.h"
#include "printable.h"

using zumeko::EvalError;
using zumeko::KeystrokeAllowed;
using zumeko::NormalizeEntry;

namespace {

TEST(Keystroke, LetsOnlyExpressionCharactersAndBackspaceThrough) {
    // The string ends at the literal's terminator, so U+0000 is not in it and the loop below,
    // which starts at 0, expects NUL to be refused. Backspace is the one control character let
    // through.
    const std::u32string allowed = U"\b()*+-/0123456789^";
    for (char32_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(KeystrokeAllowed(c), allowed.find(c) != std::u32string::npos) << int(c);
    // What a keyboard layout types for the signs is taken as a paste would be.
    for (const std::string sign :
         {"×", "÷", "（", "）", "＋", "－", "＊", "／", "＾", "０", "９"}) {
        std::size_t k = 0;
        const char32_t c = zumeko::DecodeUtf8(sign, k);
        EXPECT_TRUE(KeystrokeAllowed(c)) << sign;
        EXPECT_EQ(NormalizeEntry(sign).size(), 1u) << sign;  // one sign, read as a paste is
    }
    for (char32_t c :
         {U'，', U'。', U'・', U'＝', char32_t(0xA0), char32_t(0x3000), char32_t(0x1F600)})
        EXPECT_FALSE(KeystrokeAllowed(c)) << int(c);
    // The full-width ^ follows the rules as the ASCII one does.
    zumeko::Rules noPower;
    // Turning power off removes both forms of ^ and nothing else: the × below must still pass
    // under the same rules.
    noPower.power = false;
    EXPECT_FALSE(KeystrokeAllowed(U'＾', noPower));
    EXPECT_FALSE(KeystrokeAllowed(U'^', noPower));
    EXPECT_TRUE(KeystrokeAllowed(U'×', noPower));
}

struct PasteCase {
    std::string utf8;
    std::string ascii;
};
// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// PasteCase; without it a failing case is shown as raw object bytes.
void PrintTo(const PasteCase &c, std::ostream *os) {
    *os << Printable(c.utf8);
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ReadsAsTheAsciiExpression) {
    EXPECT_EQ(NormalizeEntry(GetParam().utf8), GetParam().ascii);
}

// Blanks around signs vanish, among them tab, line end, U+00A0 and U+3000. A text of blanks alone
// becomes the empty string without an error here; it is EvalExpression that refuses an empty text.
INSTANTIATE_TEST_SUITE_P(Table, Paste,
                         ::testing::Values(PasteCase{"(8/(3-(8/3)))", "(8/(3-(8/3)))"},
                                           PasteCase{"８／（３－８／３）", "8/(3-8/3)"},
                                           PasteCase{"６×４×１÷１", "6*4*1/1"},
                                           PasteCase{"２＾３＊３＋１", "2^3*3+1"},
                                           PasteCase{" 6 * 4\t*1 *\u3000 1 ", "6*4*1*1"},
                                           PasteCase{"10\u00a0+ 14\r\n", "10+14"},
                                           PasteCase{"( 12 )", "(12)"}, PasteCase{"", ""},
                                           PasteCase{"   ", ""}));

struct RejectCase {
    std::string utf8;
    // Needs only to occur somewhere in what(), so a row can pin the code point or the position
    // without fixing the whole message.
    std::string reason;
};
void PrintTo(const RejectCase &c, std::ostream *os) {
    *os << Printable(c.utf8);
}

class PasteRejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(PasteRejected, IsAnInputError) {
    try {
        const std::string out = NormalizeEntry(GetParam().utf8);
        FAIL() << "read as " << out;
    } catch (const EvalError &e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// The NUL row passes an explicit length of 3, since a plain literal would stop at "1+". Positions
// count from 1.
INSTANTIATE_TEST_SUITE_P(
    Table, PasteRejected,
    ::testing::Values(RejectCase{"6*4a", "'a' (U+0061) at position 4"},
                      RejectCase{"6，4", "'，' (U+FF0C) at position 2"}, RejectCase{"1.5", "'.'"},
                      RejectCase{"二十四", "U+4E8C"},
                      RejectCase{std::string("1+\0", 3) + "2", "U+0000 at position 3"},
                      RejectCase{"\x1b[0m", "U+001B"}, RejectCase{"😀", "U+1F600"},
                      RejectCase{"1 2", "a blank splits the number"},
                      RejectCase{"１\u3000２", "a blank splits the number"},
                      RejectCase{"1+\xff", "not valid UTF-8 at character 3"},
                      RejectCase{"\xe4\xb8", "not valid UTF-8"},         // cut off
                      RejectCase{"\xc0\xb1", "not valid UTF-8"},         // overlong '1'
                      RejectCase{"\xed\xa0\x80", "not valid UTF-8"},     // surrogate
                      RejectCase{"\xf4\x90\x80\x80", "not valid UTF-8"}  // beyond U+10FFFF
                      ));

// This plain test can share the name Paste because the parameterized suite is registered as
// Table/Paste. The first entry goes 8/3, then 3-8/3 = 1/3, then 8/(1/3) = 24.
TEST(Paste, NormalizedEntriesEvaluate) {
    EXPECT_EQ(zumeko::EvalExpression(NormalizeEntry("８／（３－８／３）")), zumeko::Fraction(24));
    EXPECT_EQ(zumeko::EvalExpression(NormalizeEntry("（ ６ ＋ ６ ）× ２")), zumeko::Fraction(24));
}

}  // namespace
