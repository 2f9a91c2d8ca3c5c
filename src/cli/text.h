// The texts zumeko-cli shows a player, in the language chosen at start. They are written in
// Chinese and marked with QT_TRANSLATE_NOOP so that lupdate puts them in the catalogues;
// Text() looks each one up through the lookup main() installs. Without one (a build without
// Qt, or tests that install none) every text reads as written.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko::cli {

// The context the CLI's own texts stand in within the catalogues.
inline constexpr char kTextContext[] = "zumeko-cli";

// Answers the translation of `source` (UTF-8) in `context`, or "" when it has none.
using TextLookup = std::function<std::string(const char *context, const char *source)>;

// Installs the lookup for every later Text(); an empty one brings back the source texts.
void SetTextLookup(TextLookup lookup);

// The text in the chosen language: its translation, or `source` when there is none.
std::string Text(const char *context, const char *source);
inline std::string Text(const char *source) {
    return Text(kTextContext, source);
}

// `text` with each %1 to %9 replaced by that argument; a marker past the
// arguments stays as it is.
std::string Fill(std::string text, std::initializer_list<std::string_view> args);

}  // namespace zumeko::cli
