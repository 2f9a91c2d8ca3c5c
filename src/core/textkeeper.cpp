// The rounds of a game kept in the text store: what it reports turned into
// StoreProblem values, each reported once where once is enough.
#include <stdexcept>

#include "core/keeper.h"

namespace zumeko {
namespace {

using Kind = StoreProblem::Kind;

// The kinds reported once in a run. A store set aside is news each time (it
// was sound before), and so is a clearing that fails, which the player asked for.
bool OnceOnly(Kind kind) {
    // A kind not named here counts as reported once, so a new kind that must be told every time
    // has to be added to this list.
    return kind != Kind::MovedAside && kind != Kind::NewerNotCleared && kind != Kind::NotCleared;
}

StoreProblem Problem(Kind kind, std::filesystem::path where = {}, std::error_code error = {}) {
    StoreProblem problem;
    problem.kind = kind;
    problem.where = std::move(where);
    problem.error = error;
    return problem;
}

}  // namespace

TextRoundKeeper::TextRoundKeeper(std::optional<std::filesystem::path> folder) {
    // Without a folder FStore stays empty; Load answers that with NoFolder and sets FOff, so Keep
    // returns before it would use the store.
    if (folder)
        FStore.emplace(std::move(*folder));
}

void TextRoundKeeper::Report(std::vector<StoreProblem> &to, StoreProblem problem) {
    // Each kind owns one bit of FReported, so a kind numbered 3 tests and sets 8. The kinds'
    // numbers must stay below the bit width of unsigned.
    const unsigned bit = 1u << static_cast<unsigned>(problem.kind);
    if (OnceOnly(problem.kind)) {
        if (FReported & bit)
            return;
        FReported |= bit;
    }
    to.push_back(std::move(problem));
}

KeptRounds TextRoundKeeper::Load() {
    KeptRounds kept;
    // Set before anything can go wrong: a load that finds no usable store still counts as the
    // opening, and Keep does not read again for every round.
    FOpened = true;
    if (!FStore) {
        FOff = true;
        Report(kept.problems, Problem(Kind::NoFolder));
        return kept;
    }
    StoreLoad load = FStore->Load();
    const StoreReport &report = load.report;
    StoreProblem problem = Problem(Kind::Unavailable, FStore->FilePath());
    switch (report.kind) {
        case StoreReport::Kind::Ok:
            break;
        case StoreReport::Kind::MovedAside:
            problem.kind = Kind::MovedAside;
            problem.movedTo = report.movedTo;
            problem.skippedLines = report.skippedLines;
            // Counted here because load.rounds is moved out at the end, which would leave nothing
            // to count.
            problem.rounds = load.rounds.size();
            problem.error = report.error;
            Report(kept.problems, problem);
            break;
        case StoreReport::Kind::NewerVersion:
            FOff = true;
            problem.kind = Kind::NewerVersion;
            problem.version = report.version;
            Report(kept.problems, problem);
            break;
        case StoreReport::Kind::Unavailable:
            FOff = true;
            problem.kind = Kind::Unavailable;
            problem.where = FStore->Folder();
            problem.error = report.error;
            Report(kept.problems, problem);
            break;
    }
    // Outside the switch, so a torn tail is reported beside whatever kind the load had, and it
    // does not turn keeping off.
    if (report.tornTail)
        Report(kept.problems, Problem(Kind::TornTail, FStore->FilePath()));
    kept.rounds = std::move(load.rounds);
    return kept;
}

// Loads once for the sake of the problems and FOff; the rounds read are dropped. Later calls, or
// one after Rounds, answer with an empty list.
std::vector<StoreProblem> TextRoundKeeper::Open() {
    if (FOpened)
        return {};
    return Load().problems;
}

std::vector<StoreProblem> TextRoundKeeper::Keep(const RoundRecord &round) {
    // Opening first settles FOff before the append, and hands the load's problems to the caller
    // together with those of this round.
    std::vector<StoreProblem> problems = Open();
    if (FOff)
        return problems;
    AppendResult result;
    try {
        result = FStore->Append(round);
    } catch (const std::exception &) {
        // Whatever befalls the records, the game goes on.
        result = {AppendResult::Status::Failed, std::make_error_code(std::errc::io_error)};
    }
    switch (result.status) {
        case AppendResult::Status::Written:
            break;
        case AppendResult::Status::NewerVersion:
            // A newer store ends keeping for the rounds that follow. A failed append leaves FOff
            // alone, so the next round is tried again, though NotKept is reported only once.
            FOff = true;
            Report(problems, Problem(Kind::NewerMeanwhile, FStore->FilePath()));
            break;
        case AppendResult::Status::Failed:
            Report(problems, Problem(Kind::NotKept, FStore->FilePath(), result.error));
            break;
    }
    return problems;
}

KeptRounds TextRoundKeeper::Rounds() {
    return Load();
}

std::vector<StoreProblem> TextRoundKeeper::Clear() {
    std::vector<StoreProblem> problems = Open();
    // Asks for the store and not for FOff, so clearing is still attempted after a load that turned
    // keeping off.
    if (!FStore)
        return problems;
    const AppendResult result = FStore->Clear();
    switch (result.status) {
        case AppendResult::Status::Written:
            break;
        case AppendResult::Status::NewerVersion:
            Report(problems, Problem(Kind::NewerNotCleared, FStore->FilePath()));
            break;
        case AppendResult::Status::Failed:
            Report(problems, Problem(Kind::NotCleared, FStore->FilePath(), result.error));
            break;
    }
    return problems;
}

}  // namespace zumeko
