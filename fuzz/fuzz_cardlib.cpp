// Arbitrary bytes as a card library, every picture in it decoded; the same bytes also go to the
// bitmap decoder directly, so damaged bitmaps are reached without a valid module around them.
// The bytes are read twice, from memory and from a file (an in-memory one), and both readers
// must give the same answer: the same error kind or the same pictures.
// Only the readers' own error types may come out; anything else is a finding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cardlib.h"
#include "core/dib.h"

namespace {

// What a reader made of the bytes: the error kind, or each picture's pixels or error kind.
struct Outcome {
    std::optional<zumeko::CardLibError::Kind> error;
    std::vector<int> numbers;
    std::vector<std::optional<zumeko::Pixmap>> pictures;

    bool operator==(const Outcome &other) const {
        return error == other.error && numbers == other.numbers && pictures == other.pictures;
    }
};

template <class Open>
Outcome Read(Open open) {
    Outcome outcome;
    try {
        const zumeko::CardLibrary library = open();
        outcome.numbers = library.Numbers();
        for (const int number : outcome.numbers) {
            try {
                zumeko::Pixmap picture = library.Picture(number);
                if (picture.pixels.size() != std::size_t(picture.width) * picture.height) {
                    __builtin_trap();
                }
                outcome.pictures.emplace_back(std::move(picture));
            } catch (const zumeko::CardLibError &) {
                outcome.pictures.emplace_back();
            }
        }
    } catch (const zumeko::CardLibError &error) {
        outcome.error = error.kind();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Outcome memory = Read(
        [&] { return zumeko::CardLibrary::Parse(std::vector<std::uint8_t>(data, data + size)); });

    const int fd = memfd_create("fuzz_cardlib", MFD_CLOEXEC);
    if (fd >= 0) {
        if (write(fd, data, size) == ssize_t(size)) {
            const std::string path = "/proc/self/fd/" + std::to_string(fd);
            const Outcome file = Read([&] { return zumeko::CardLibrary::Open(path); });
            if (!(file == memory)) {
                __builtin_trap();
            }
        }
        close(fd);
    }

    try {
        (void)zumeko::DecodeDib({data, size});
    } catch (const zumeko::DibError &) {
    }
    return 0;
}
