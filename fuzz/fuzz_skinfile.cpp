// libFuzzer target for the skin reader: any bytes must either read to a skin
// or be refused with a SkinFileError, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/skinfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        const zumeko::Skin skin = zumeko::ParseSkin(bytes, "fuzz.skn");
        const std::string sheet = zumeko::ResolveStyleSheet(skin, "/skins");
        if (sheet.size() < skin.styleSheet.size()) __builtin_trap();
    } catch (const zumeko::SkinFileError &) {
    }
    return 0;
}
