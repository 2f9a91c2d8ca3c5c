// Any bytes as an answer entry: the evaluator, the reading of pasted text and
// the verdict must answer or fail with an input error, and agree with each other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry.h"
#include "core/evaluator.h"
#include "core/verdict.h"

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    std::optional<zumeko::Fraction> direct;
    try {
        direct = zumeko::EvalExpression(text);
    } catch (const zumeko::EvalError &) {
    }

    std::optional<zumeko::Fraction> pasted;
    bool readable = true;
    try {
        const std::string ascii = zumeko::NormalizeEntry(text);
        // What the reading produces is plain ASCII that reads the same again.
        Check(zumeko::NormalizeEntry(ascii) == ascii);
        pasted = zumeko::EvalExpression(ascii);
    } catch (const zumeko::EvalError &) {
        readable = false;
    }
    // Text the evaluator accepts as it stands means the same once read as pasted.
    if (direct)
        Check(pasted == direct);

    // Two hands: 3 3 8 8, whose answers need fractions, and one whose first
    // value varies with the entry's length, so mismatches and matches both come up.
    for (const zumeko::CardValues &cards :
         {zumeko::CardValues{3, 3, 8, 8}, zumeko::CardValues{int(size % 10) + 1, 4, 1, 1}}) {
        const auto verdict = zumeko::JudgeEntry(text, cards);
        if (text.empty()) {
            Check(!verdict);
            continue;
        }
        Check(verdict.has_value());
        const bool match = zumeko::NumbersMatchCards(text, cards);
        switch (verdict->kind) {
            case zumeko::VerdictKind::NumberMismatch:
                Check(!match);
                break;
            case zumeko::VerdictKind::InputError:
                Check(match && (!readable || !pasted));
                break;
            case zumeko::VerdictKind::Right:
                Check(match && pasted == zumeko::Fraction(24) && verdict->value == *pasted);
                break;
            case zumeko::VerdictKind::WrongValue:
                Check(match && pasted && *pasted != zumeko::Fraction(24));
                Check(verdict->value == *pasted);
                break;
        }
    }
    return 0;
}
