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
    int number = 1;
    for (std::string_view arg : args) {
        const std::string marker = "%" + std::to_string(number++);
        if (const std::size_t at = text.find(marker); at != std::string::npos)
            text.replace(at, marker.size(), arg);
    }
    return text;
}

}  // namespace zumeko::cli
