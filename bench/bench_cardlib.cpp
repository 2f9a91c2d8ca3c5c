// The card library at start-up and during play: reading and indexing a library of a full deck,
// from memory and from a file as the game opens it with the five pictures it shows first, and
// decoding one 71 x 96 picture as each deal and fortune step does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/cardlib.h"
#include "core/dib.h"

namespace {

zumeko::Pixmap Card(std::uint32_t seed) {
    zumeko::Pixmap card{71, 96, {}};
    card.pixels.resize(71 * 96);
    for (std::size_t i = 0; i < card.pixels.size(); ++i) {
        card.pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u + seed);
    }
    return card;
}

std::vector<std::uint8_t> Deck(zumeko::DibEncoding encoding) {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bitmaps;
    for (int n = 1; n <= 52; ++n)
        bitmaps.emplace_back(n, zumeko::EncodeDib(Card(n), encoding));
    for (const int back : {53, 57, 58, 64, 65}) {
        bitmaps.emplace_back(back, zumeko::EncodeDib(Card(back), encoding));
    }
    return zumeko::WriteCardLibrary(bitmaps);
}

void BM_IndexDeck(benchmark::State &state) {
    const std::vector<std::uint8_t> file = Deck(zumeko::DibEncoding::Argb32);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zumeko::CardLibrary::Parse(file));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}
BENCHMARK(BM_IndexDeck);

void BM_OpenDeckAndShowFive(benchmark::State &state) {
    const std::vector<std::uint8_t> file = Deck(zumeko::DibEncoding::Argb32);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("bench-cards-" + std::to_string(::getpid()) + ".dll");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    for (auto _ : state) {
        const zumeko::CardLibrary library = zumeko::CardLibrary::Open(path.string());
        for (const int number : {64, 58, 57, 65, 53})
            benchmark::DoNotOptimize(library.Picture(number));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenDeckAndShowFive);

void BM_DecodeCard(benchmark::State &state) {
    const auto encoding =
        state.range(0) == 32 ? zumeko::DibEncoding::Argb32 : zumeko::DibEncoding::Rgb24;
    const zumeko::CardLibrary library = zumeko::CardLibrary::Parse(Deck(encoding));
    int number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.Picture(number));
        number = number % 52 + 1;
    }
}
BENCHMARK(BM_DecodeCard)->Arg(24)->Arg(32);

}  // namespace
