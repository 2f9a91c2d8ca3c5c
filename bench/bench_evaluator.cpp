// Evaluating and judging entries: a typical answer, and entries of 1 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "core/evaluator.h"
#include "core/verdict.h"

namespace {

void BM_EvalTypical(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::EvalExpression("(8/(3-(8/3)))"));
}
BENCHMARK(BM_EvalTypical);

void BM_JudgeTypical(benchmark::State &state) {
    const zumeko::CardValues cards{3, 3, 8, 8};
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::JudgeEntry("8/(3-8/3)", cards));
}
BENCHMARK(BM_JudgeTypical);

constexpr std::size_t kMegabyte = 1 << 20;

std::string Chain() {
    std::string text = "1";
    while (text.size() + 2 <= kMegabyte)
        text += "+1";
    return text;
}

std::string Nested() {
    const std::size_t depth = (kMegabyte - 1) / 2;
    return std::string(depth, '(') + "1" + std::string(depth, ')');
}

std::string Mixed() {
    // Sums of products and quotients in parentheses, as a long typed answer would be.
    const std::string unit = "(8/(3-8/3))*1+2^3-8+";
    std::string text;
    while (text.size() + unit.size() + 1 <= kMegabyte)
        text += unit;
    return text + "0";
}

void BM_EvalMegabyte(benchmark::State &state) {
    const std::string text = state.range(0) == 0   ? Chain()
                             : state.range(0) == 1 ? Nested()
                                                   : Mixed();
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::EvalExpression(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_EvalMegabyte)
    ->DenseRange(0, 2)
    ->ArgName("chain_nested_mixed")
    ->Unit(benchmark::kMillisecond);

// A megabyte that gets as far as the evaluation: the four numbers of the
// cards, deep in parentheses and blanks, so the number match passes.
void BM_JudgeMegabyte(benchmark::State &state) {
    const std::string answer = "8 / ( 3 - 8 / 3 )";
    const std::size_t depth = (kMegabyte - answer.size()) / 5;  // "（ " is 4 bytes, ")" 1
    std::string text;
    for (std::size_t k = 0; k < depth; ++k)
        text += "（ ";
    text += answer;
    for (std::size_t k = 0; k < depth; ++k)
        text += ")";
    while (text.size() < kMegabyte)
        text += ' ';
    const zumeko::CardValues cards{3, 3, 8, 8};
    for (auto _ : state)
        benchmark::DoNotOptimize(zumeko::JudgeEntry(text, cards));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_JudgeMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
