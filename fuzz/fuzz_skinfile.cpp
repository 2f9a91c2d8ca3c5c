// libFuzzer target for the skin reader: any bytes must either read to a skin or be refused
// with a SkinFileError, never crash or read out of bounds. A skin that reads resolves to a
// sheet of the same structure: it scans again, its url()s are the skin's pictures inside the
// folder, in order, and everything between them is left as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/skinfile.h"
#include "core/stylesheet.h"

namespace {

// The sheet with every url(...) replaced by a mark, so two sheets can be compared outside them.
std::string WithoutUrls(std::string_view sheet, const zumeko::StyleSheetScan &scan) {
    std::string out;
    std::size_t copied = 0;
    for (const zumeko::StyleSheetUrl &url : scan.urls) {
        out.append(sheet.substr(copied, url.begin - copied)).append("\x01");
        copied = url.end;
    }
    return out.append(sheet.substr(copied));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    zumeko::Skin skin;
    try {
        skin = zumeko::ParseSkin(bytes, "fuzz.skn");
    } catch (const zumeko::SkinFileError &) {
        return 0;
    }
    const std::string folder = "/skins";
    const std::string sheet = zumeko::ResolveStyleSheet(skin, folder);
    const zumeko::StyleSheetScan before = zumeko::ScanStyleSheet(skin.styleSheet);
    const zumeko::StyleSheetScan after = zumeko::ScanStyleSheet(sheet);
    if (before.problem || after.problem || after.urls.size() != skin.pictures.size())
        __builtin_trap();
    for (std::size_t i = 0; i < after.urls.size(); ++i) {
        if (after.urls[i].target != folder + "/" + skin.pictures[i])
            __builtin_trap();
    }
    if (WithoutUrls(skin.styleSheet, before) != WithoutUrls(sheet, after))
        __builtin_trap();
    return 0;
}
