// zumeko-difficulty-fit: fits the difficulty model's weights to players'
// solving times and tells how well it predicts hands it was not fitted on.
//
//   zumeko-difficulty-fit <times.csv> [--folds K] [--temperature T]
//
// The file has a header line and then one hand a line: "values,mean_seconds,
// solved_rate", the four values ascending and separated by blanks (see
// docs/difficulty.md for the table the weights in core/difficulty.h were
// fitted on). The features of every way to work every distinct solution come
// from the core (WaysToWork), so the fit sees exactly what the game rates.
//
// The fit is a rank regression: each hand's place among the players' times,
// scaled to 0 (fastest) .. 3 (slowest), is predicted by least squares, so a
// third of that scale is a third of the players' times. Weights are kept at
// 0 or above, each a cost. K-fold cross-validation (folds drawn with a fixed
// seed) gives the figures on hands the fit did not see: Spearman's rho
// between score and mean time, how often the bands (score thresholds at the
// thirds of the training hands' scores) agree with the players' thirds, and
// how often they swap easy and hard. A second check fits on the hands with
// two or more values above 10 and tests on those with one, the closest the
// file comes to hands of small values. The figures of the model the game
// used before are printed for comparison; the weights fitted on the whole
// file are printed last, as difficulty.h spells them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/difficulty.h"
#include "core/solutions.h"
#include "core/solutionways.h"
#include "previous_model.h"

namespace {

using zumeko::Features;
using zumeko::kFeatureCount;

constexpr int kTarget = 24;
constexpr double kPositions = 3;  // the scale of a hand's place: three thirds

struct Hand {
    std::array<int, 4> values{};
    double seconds = 0;
    double place = 0;                         // 0 .. kPositions among the file's times
    std::vector<std::vector<Features>> ways;  // per distinct solution, its ways
    double distinct = 0;                      // distinct values, less one
    int previousScore = 0;                    // the previous model's score
};

std::vector<Hand> ReadHands(const char *path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot open ") + path);
    std::string line;
    std::getline(in, line);
    std::vector<Hand> hands;
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty())
            continue;
        Hand hand;
        std::istringstream fields(line);
        std::string values, seconds;
        std::getline(fields, values, ',');
        std::getline(fields, seconds, ',');
        std::istringstream valueList(values);
        for (int &v : hand.values) {
            if (!(valueList >> v) || v < 1 || v > 13)
                throw std::runtime_error("line " + std::to_string(number) + ": four values 1..13");
        }
        try {
            hand.seconds = std::stod(seconds);
        } catch (const std::exception &) {
            throw std::runtime_error("line " + std::to_string(number) + ": no mean_seconds");
        }
        for (const zumeko::Solution &solution :
             zumeko::DistinctSolutionsWithSteps(hand.values, kTarget)) {
            std::vector<Features> ways;
            for (const zumeko::Way &way : zumeko::WaysToWork(solution.text, kTarget))
                ways.push_back(way.features);
            if (!ways.empty())
                hand.ways.push_back(std::move(ways));
        }
        if (hand.ways.empty())
            throw std::runtime_error("line " + std::to_string(number) + ": the hand makes no 24");
        hand.distinct = zumeko::DistinctValuesBeyondOne(hand.values);
        hand.previousScore = PreviousModelScore(hand.values);
        hands.push_back(std::move(hand));
    }
    return hands;
}

// Ranks 0..n-1, ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double> &x) {
    std::vector<std::size_t> order(x.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    std::vector<double> rank(x.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && x[order[j + 1]] == x[order[i]])
            ++j;
        for (std::size_t k = i; k <= j; ++k)
            rank[order[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        i = j + 1;
    }
    return rank;
}

double Spearman(const std::vector<double> &a, const std::vector<double> &b) {
    const std::vector<double> ra = Ranks(a), rb = Ranks(b);
    const double mean = (static_cast<double>(ra.size()) - 1) / 2;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        ab += (ra[i] - mean) * (rb[i] - mean);
        aa += (ra[i] - mean) * (ra[i] - mean);
        bb += (rb[i] - mean) * (rb[i] - mean);
    }
    return ab / std::sqrt(aa * bb);
}

// Easy, medium, hard (0, 1, 2): the thirds of the values, lowest first.
std::vector<int> Thirds(const std::vector<double> &x) {
    const std::vector<double> rank = Ranks(x);
    std::vector<int> third(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        third[i] = std::min(2, static_cast<int>(3 * rank[i] / static_cast<double>(x.size())));
    return third;
}

struct Model {
    double base = 0;
    Features weights{};
    double distinctWeight = 0;
    double temperature = 0.5;
};

// The hand's place by the model, and optionally its gradient by the weights
// (kFeatureCount feature weights, then the distinct-values weight).
double Place(const Model &m, const Hand &hand, std::vector<double> *gradient = nullptr) {
    std::vector<double> costs;
    std::vector<const Features *> cheapest;
    for (const std::vector<Features> &ways : hand.ways) {
        double best = 0;
        const Features *arg = nullptr;
        for (const Features &f : ways) {
            double cost = 0;
            for (std::size_t j = 0; j < kFeatureCount; ++j)
                cost += m.weights[j] * f[j];
            if (!arg || cost < best) {
                best = cost;
                arg = &f;
            }
        }
        costs.push_back(best);
        cheapest.push_back(arg);
    }
    const double least = *std::min_element(costs.begin(), costs.end());
    double sum = 0;
    for (double c : costs)
        sum += std::exp(-(c - least) / m.temperature);
    if (gradient) {
        gradient->assign(kFeatureCount + 1, 0);
        for (std::size_t s = 0; s < costs.size(); ++s) {
            const double share = std::exp(-(costs[s] - least) / m.temperature) / sum;
            for (std::size_t j = 0; j < kFeatureCount; ++j)
                (*gradient)[j] += share * (*cheapest[s])[j];
        }
        (*gradient)[kFeatureCount] = hand.distinct;
    }
    return m.base + least - m.temperature * std::log(sum) + m.distinctWeight * hand.distinct;
}

int Score(const Model &m, const Hand &hand) {
    return static_cast<int>(std::lround(std::clamp(100 * Place(m, hand) / kPositions, 0.0, 100.0)));
}

// Least squares on the places, weights kept >= 0, by Adam with a little ridge.
Model Fit(const std::vector<const Hand *> &train, double temperature) {
    Model m;
    m.temperature = temperature;
    const std::size_t n = kFeatureCount + 2;  // weights, distinct weight, base
    std::vector<double> first(n, 0), second(n, 0), gradient;
    const double rate = 0.02, beta1 = 0.9, beta2 = 0.999, ridge = 1e-4;
    for (int it = 1; it <= 3000; ++it) {
        std::vector<double> g(n, 0);
        for (const Hand *hand : train) {
            const double residual = Place(m, *hand, &gradient) - hand->place;
            for (std::size_t j = 0; j <= kFeatureCount; ++j)
                g[j] += 2 * residual * gradient[j];
            g[n - 1] += 2 * residual;
        }
        for (std::size_t j = 0; j < n; ++j) {
            g[j] /= static_cast<double>(train.size());
            double &w = j < kFeatureCount    ? m.weights[j]
                        : j == kFeatureCount ? m.distinctWeight
                                             : m.base;
            if (j + 1 < n)
                g[j] += 2 * ridge * w;
            first[j] = beta1 * first[j] + (1 - beta1) * g[j];
            second[j] = beta2 * second[j] + (1 - beta2) * g[j] * g[j];
            const double step = rate * (first[j] / (1 - std::pow(beta1, it))) /
                                (std::sqrt(second[j] / (1 - std::pow(beta2, it))) + 1e-8);
            w -= step;
            if (j + 1 < n)
                w = std::max(0.0, w);
        }
    }
    return m;
}

// Score thresholds that cut the hands' scores into thirds: medium from, hard from.
std::array<int, 2> ThirdsThresholds(std::vector<int> scores) {
    std::sort(scores.begin(), scores.end());
    return {scores[scores.size() / 3], scores[2 * scores.size() / 3]};
}

int BandOf(int score, const std::array<int, 2> &from) {
    return score < from[0] ? 0 : score < from[1] ? 1 : 2;
}

struct Figures {
    double rho;
    double agree;
    double swaps;
};

Figures Compare(const std::vector<const Hand *> &hands, const std::vector<int> &scores,
                const std::vector<int> &bands) {
    std::vector<double> seconds, score;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        seconds.push_back(hands[i]->seconds);
        score.push_back(scores[i]);
    }
    const std::vector<int> players = Thirds(seconds);
    int agree = 0, swaps = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        agree += players[i] == bands[i];
        swaps += std::abs(players[i] - bands[i]) == 2;
    }
    const double n = static_cast<double>(hands.size());
    return {Spearman(score, seconds), 100 * agree / n, 100 * swaps / n};
}

void Print(const char *what, std::size_t n, const Figures &f) {
    std::printf("%-44s %4zu hands  rho %.3f  bands agree %5.1f%%  easy<->hard %4.1f%%\n", what, n,
                f.rho, f.agree, f.swaps);
}

// Fits on train, scores test with thresholds at the thirds of train's scores.
void FitAndScore(const std::vector<const Hand *> &train, const std::vector<const Hand *> &test,
                 double temperature, std::vector<int> &scores, std::vector<int> &bands) {
    const Model m = Fit(train, temperature);
    std::vector<int> trainScores;
    for (const Hand *hand : train)
        trainScores.push_back(Score(m, *hand));
    const std::array<int, 2> from = ThirdsThresholds(trainScores);
    for (const Hand *hand : test) {
        scores.push_back(Score(m, *hand));
        bands.push_back(BandOf(scores.back(), from));
    }
}

const char *const kFeatureNames[kFeatureCount] = {
    "kProductCost",         "kDivisionCost", "kSubtractionCost", "kFractionCost",
    "kFurtherFractionCost", "kFinalSumCost", "kJoinedPairsCost", "kOffTrackCost"};

int Run(int argc, char **argv) {
    if (argc < 2)
        throw std::runtime_error(
            "usage: zumeko-difficulty-fit <times.csv> [--folds K] [--temperature T]");
    int folds = 10;
    double temperature = zumeko::kSoftMinTemperature;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--folds")
            folds = std::max(2, std::atoi(argv[i + 1]));
        else if (option == "--temperature")
            temperature = std::max(0.01, std::atof(argv[i + 1]));
        else
            throw std::runtime_error("unknown option " + option);
    }
    std::vector<Hand> hands = ReadHands(argv[1]);
    if (hands.size() < 3 * static_cast<std::size_t>(folds))
        throw std::runtime_error("too few hands for " + std::to_string(folds) + " folds");
    {
        std::vector<double> seconds;
        for (const Hand &hand : hands)
            seconds.push_back(hand.seconds);
        const std::vector<double> rank = Ranks(seconds);
        for (std::size_t i = 0; i < hands.size(); ++i)
            hands[i].place = kPositions * (rank[i] + 0.5) / static_cast<double>(hands.size());
    }
    std::vector<const Hand *> all;
    for (const Hand &hand : hands)
        all.push_back(&hand);

    // The previous model, over the whole file with its own thresholds.
    {
        std::vector<int> scores, bands;
        for (const Hand *hand : all) {
            scores.push_back(hand->previousScore);
            bands.push_back(PreviousModelBand(hand->previousScore));
        }
        Print("previous model, whole file:", all.size(), Compare(all, scores, bands));
    }

    // K-fold cross-validation, folds of a fixed shuffle.
    std::vector<int> fold(hands.size());
    std::mt19937 random(24);
    for (std::size_t i = 0; i < fold.size(); ++i)
        fold[i] = static_cast<int>(i % static_cast<std::size_t>(folds));
    for (std::size_t i = fold.size() - 1; i > 0; --i)
        std::swap(fold[i], fold[random() % (i + 1)]);
    std::vector<const Hand *> tested;
    std::vector<int> scores, bands;
    for (int k = 0; k < folds; ++k) {
        std::vector<const Hand *> train, test;
        for (std::size_t i = 0; i < hands.size(); ++i)
            (fold[i] == k ? test : train).push_back(&hands[i]);
        FitAndScore(train, test, temperature, scores, bands);
        tested.insert(tested.end(), test.begin(), test.end());
    }
    char what[64];
    std::snprintf(what, sizeof what, "this model, %d-fold cross-validated:", folds);
    Print(what, tested.size(), Compare(tested, scores, bands));

    // Fitted on hands with two or more values above 10, tested on those with one.
    {
        std::vector<const Hand *> many, one;
        for (const Hand *hand : all) {
            const auto faces = std::count_if(hand->values.begin(), hand->values.end(),
                                             [](int v) { return v > 10; });
            if (faces > 1)
                many.push_back(hand);
            else if (faces == 1)
                one.push_back(hand);
        }
        if (many.size() >= 3 && one.size() >= 3) {
            std::vector<int> oneScores, oneBands;
            FitAndScore(many, one, temperature, oneScores, oneBands);
            Print("this model, fitted on 2+ values >10, tested on 1:", one.size(),
                  Compare(one, oneScores, oneBands));
        }
    }

    // The weights from the whole file.
    const Model m = Fit(all, temperature);
    std::vector<int> allScores;
    for (const Hand *hand : all)
        allScores.push_back(Score(m, *hand));
    const std::array<int, 2> from = ThirdsThresholds(allScores);
    std::printf("\ninline constexpr double kBaseCost = %.2f;\n", m.base);
    for (std::size_t j = 0; j < kFeatureCount; ++j)
        std::printf("inline constexpr double %s = %.2f;\n", kFeatureNames[j], m.weights[j]);
    std::printf("inline constexpr double kDistinctValueCost = %.2f;\n", m.distinctWeight);
    std::printf("inline constexpr double kSoftMinTemperature = %.2f;\n", m.temperature);
    std::printf("inline constexpr int kMediumFrom = %d;\ninline constexpr int kHardFrom = %d;\n",
                from[0], from[1]);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zumeko-difficulty-fit: %s\n", e.what());
        return 1;
    }
}
