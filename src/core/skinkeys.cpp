/*
 * Holds the table that ties each key of a skin file to its section, its value type, the Skin
 * member it fills and its limits. The parser finds a rule by section and key, calls its field
 * function on the Skin being built and casts the returned pointer according to the ValueType. The
 * type and the member of a row must therefore agree, as the void pointer hides a mismatch from the
 * compiler. The same table serves a second pass at the end of the file, which looks for required
 * keys that were not set.
 */
#include "core/skinkeys.h"

namespace zumeko::skinkeys {

// A lambda without captures that gives the member's address in whichever Skin is passed, so one
// table serves every parse. The member may be a nested one, such as titleBar.height.
#define ZUMEKO_FIELD(member) [](Skin &s) -> void * { return &s.member; }
// Names no limits and no required flag, so these keep the defaults of KeyRule.
#define ZUMEKO_COLOUR(section, key, member)                   \
    KeyRule {                                                 \
        section, key, ValueType::Colour, ZUMEKO_FIELD(member) \
    }
// The number of stops is not part of the row; ParseFill holds that limit itself.
#define ZUMEKO_FILL(section, key, member)                        \
    KeyRule {                                                    \
        section, key, ValueType::FillValue, ZUMEKO_FIELD(member) \
    }
// Both limits are inclusive: with 18 and 40 for the title bar's height, 17 and 41 are refused.
#define ZUMEKO_INT(section, key, member, lo, hi)                       \
    KeyRule {                                                          \
        section, key, ValueType::Integer, ZUMEKO_FIELD(member), lo, hi \
    }

// Built on the first call and kept until the program ends; C++ makes that first construction safe
// between threads.
const std::vector<KeyRule> &KeyRules() {
    // Format must stay the first row, because the parser marks front() as seen once it has read
    // the format. Section names are compared by plain ==, so they must be spelled as in the
    // parser's section list. Text limits count characters: the 1 for Name refuses an empty one,
    // and the closing false makes Author and Description optional. A new required row makes files
    // without that key fail to load.
    static const std::vector<KeyRule> rules = {
        ZUMEKO_INT("Skin", "Format", format, 0, 999999),
        {"Skin", "Name", ValueType::Text, ZUMEKO_FIELD(name), 1, 64},
        {"Skin", "Author", ValueType::Text, ZUMEKO_FIELD(author), 0, 64, false},
        {"Skin", "Description", ValueType::Text, ZUMEKO_FIELD(description), 0, 64, false},

        ZUMEKO_INT("TitleBar", "Height", titleBar.height, 18, 40),
        ZUMEKO_FILL("TitleBar", "Background", titleBar.background),
        ZUMEKO_FILL("TitleBar", "InactiveBackground", titleBar.inactiveBackground),
        ZUMEKO_COLOUR("TitleBar", "Text", titleBar.text),
        ZUMEKO_COLOUR("TitleBar", "InactiveText", titleBar.inactiveText),
        ZUMEKO_FILL("TitleBar", "CloseHover", titleBar.closeHover),
        ZUMEKO_FILL("TitleBar", "ClosePressed", titleBar.closePressed),
        ZUMEKO_COLOUR("TitleBar", "CloseGlyph", titleBar.closeGlyph),
        ZUMEKO_COLOUR("TitleBar", "CloseGlyphHover", titleBar.closeGlyphHover),

        ZUMEKO_INT("Frame", "Width", frame.width, 1, 8),
        ZUMEKO_COLOUR("Frame", "Outer", frame.outer),
        ZUMEKO_COLOUR("Frame", "Color", frame.color),
        ZUMEKO_COLOUR("Frame", "Inner", frame.inner),

        ZUMEKO_FILL("Window", "Background", window.background),

        ZUMEKO_INT("Button", "Radius", button.radius, 0, 8),
        ZUMEKO_FILL("Button", "Normal", button.normal),
        ZUMEKO_FILL("Button", "Hover", button.hover),
        ZUMEKO_FILL("Button", "Pressed", button.pressed),
        ZUMEKO_FILL("Button", "Disabled", button.disabled),
        ZUMEKO_COLOUR("Button", "Text", button.text),
        ZUMEKO_COLOUR("Button", "HoverText", button.hoverText),
        ZUMEKO_COLOUR("Button", "PressedText", button.pressedText),
        ZUMEKO_COLOUR("Button", "DisabledText", button.disabledText),
        ZUMEKO_COLOUR("Button", "Border", button.border),
        ZUMEKO_COLOUR("Button", "HoverBorder", button.hoverBorder),
        ZUMEKO_COLOUR("Button", "FocusBorder", button.focusBorder),

        ZUMEKO_COLOUR("Edit", "Background", edit.background),
        ZUMEKO_COLOUR("Edit", "Text", edit.text),
        ZUMEKO_COLOUR("Edit", "Border", edit.border),
        ZUMEKO_COLOUR("Edit", "FocusBorder", edit.focusBorder),
        ZUMEKO_COLOUR("Edit", "DisabledBackground", edit.disabledBackground),
        ZUMEKO_COLOUR("Edit", "DisabledText", edit.disabledText),
        ZUMEKO_COLOUR("Edit", "Selection", edit.selection),
        ZUMEKO_COLOUR("Edit", "SelectionText", edit.selectionText),

        ZUMEKO_COLOUR("List", "Background", list.background),
        ZUMEKO_COLOUR("List", "Text", list.text),
        ZUMEKO_COLOUR("List", "Border", list.border),
        ZUMEKO_COLOUR("List", "Selection", list.selection),
        ZUMEKO_COLOUR("List", "SelectionText", list.selectionText),

        ZUMEKO_COLOUR("RadioButton", "Text", radioButton.text),
        ZUMEKO_COLOUR("RadioButton", "DisabledText", radioButton.disabledText),
        ZUMEKO_COLOUR("RadioButton", "Indicator", radioButton.indicator),
        ZUMEKO_COLOUR("RadioButton", "IndicatorBorder", radioButton.indicatorBorder),
        ZUMEKO_COLOUR("RadioButton", "HoverBorder", radioButton.hoverBorder),
        ZUMEKO_COLOUR("RadioButton", "Mark", radioButton.mark),

        ZUMEKO_INT("ScrollBar", "Width", scrollBar.width, 8, 20),
        ZUMEKO_COLOUR("ScrollBar", "Track", scrollBar.track),
        ZUMEKO_COLOUR("ScrollBar", "Border", scrollBar.border),
        ZUMEKO_FILL("ScrollBar", "Thumb", scrollBar.thumb),
        ZUMEKO_FILL("ScrollBar", "ThumbHover", scrollBar.thumbHover),
        ZUMEKO_FILL("ScrollBar", "ThumbPressed", scrollBar.thumbPressed),

        ZUMEKO_FILL("Panel", "Background", panel.background),
        ZUMEKO_COLOUR("Panel", "Text", panel.text),
        ZUMEKO_COLOUR("Panel", "Light", panel.light),
        ZUMEKO_COLOUR("Panel", "Shadow", panel.shadow),

        ZUMEKO_COLOUR("Menu", "Background", menu.background),
        ZUMEKO_COLOUR("Menu", "Text", menu.text),
        ZUMEKO_COLOUR("Menu", "Border", menu.border),
        ZUMEKO_COLOUR("Menu", "Selection", menu.selection),
        ZUMEKO_COLOUR("Menu", "SelectionText", menu.selectionText),
        ZUMEKO_COLOUR("Menu", "Separator", menu.separator),
    };
    // Callers may keep pointers to the rules: the vector is const and static, so its elements do
    // not move. The parser relies on this to recognise a repeated key by address.
    return rules;
}

#undef ZUMEKO_INT
#undef ZUMEKO_FILL
#undef ZUMEKO_COLOUR
#undef ZUMEKO_FIELD

}  // namespace zumeko::skinkeys
