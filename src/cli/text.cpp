/*
 * Passes each text through one process-wide lookup, falling back to the source when the lookup is
 * unset or answers with an empty string, and fills in numbered markers.
 */
#include "cli/text.h"

namespace zumeko::cli {
namespace {

TextLookup &Lookup() {
    static TextLookup lookup;
    return lookup;
}

}  // namespace

void SetTextLookup(TextLookup lookup) {
    Lookup() = std::move(lookup);
}

std::string Text(const char *context, const char *source) {
    if (const TextLookup &lookup = Lookup()) {
        std::string translated = lookup(context, source);
        if (!translated.empty())
            return translated;
    }
    return source;
}

std::string Fill(std::string text, std::initializer_list<std::string_view> args) {
    // One pass, so that an argument holding "%2" is never replaced in turn.
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Only one digit is read: "%12" is argument 1 followed by "2". With two arguments, "%3"
        // fails the last test and is copied as it stands.
        const bool marker = text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' &&
                            text[k + 1] <= '9' && std::size_t(text[k + 1] - '0') <= args.size();
        if (!marker) {
            filled += text[k];
            continue;
        }
        filled += *(args.begin() + (text[k + 1] - '1'));
        ++k;
    }
    return filled;
}

}  // namespace zumeko::cli
