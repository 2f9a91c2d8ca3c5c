// Arbitrary bytes as a card library, every picture in it decoded; the same bytes also go to the
// bitmap decoder directly, so damaged bitmaps are reached without a valid module around them.
// Only the readers' own error types may come out; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/cardlib.h"
#include "core/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    try {
        const zumeko::CardLibrary library =
            zumeko::CardLibrary::Parse(std::vector<std::uint8_t>(data, data + size));
        for (const int number : library.Numbers()) {
            try {
                const zumeko::Pixmap picture = library.Picture(number);
                if (picture.pixels.size() != std::size_t(picture.width) * picture.height) {
                    __builtin_trap();
                }
            } catch (const zumeko::CardLibError &) {
            }
        }
    } catch (const zumeko::CardLibError &) {
    }
    try {
        (void)zumeko::DecodeDib({data, size});
    } catch (const zumeko::DibError &) {
    }
    return 0;
}
