// The skin format's keys: for each, its section, where its value goes in a
// Skin and what it may hold. The reader (skinfile.cpp) goes by this table.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/skinfile.h"

namespace zumeko::skinkeys {

enum class ValueType { Colour, FillValue, Integer, Text };

// One key of the format: where it goes in a Skin and what it may hold.
struct KeyRule {
    std::string_view section;
    std::string_view key;
    ValueType type;
    void *(*field)(Skin &);
    int min = 0;
    int max = 0;
    bool required = true;
};

// Sections in the order a complete file lists them; [Skin] and [StyleSheet]
// are handled on their own.
inline constexpr std::array<std::string_view, 11> kSections = {
    "Skin", "TitleBar",    "Frame",     "Window", "Button", "Edit",
    "List", "RadioButton", "ScrollBar", "Panel",  "Menu"};
inline constexpr std::string_view kStyleSheetSection = "StyleSheet";

// Every key, section by section in the order of kSections; the first is
// [Skin] Format.
const std::vector<KeyRule> &KeyRules();

}  // namespace zumeko::skinkeys
