#include "cli/recorder.h"

#include <cmath>
#include <ostream>

namespace zumeko::cli {

void PrintStoreReport(std::ostream &err, const RecordStore &store, const StoreLoad &load,
                      bool whenPlaying) {
    const StoreReport &report = load.report;
    const std::string file = store.FilePath().string();
    const auto reason = [&] {
        return report.error ? " (" + report.error.message() + ")" : std::string();
    };
    switch (report.kind) {
        case StoreReport::Kind::Ok:
            break;
        case StoreReport::Kind::MovedAside:
            if (report.error)
                err << "zumeko-cli: the records file " << file << " could not be read" << reason()
                    << "; it is kept as " << report.movedTo.string()
                    << " and a new, empty one was started.\n";
            else
                err << "zumeko-cli: the records file " << file << " was damaged ("
                    << report.skippedLines << (report.skippedLines == 1 ? " line" : " lines")
                    << " could not be read); it is kept as " << report.movedTo.string()
                    << " and a new one was started with the " << load.rounds.size()
                    << (load.rounds.size() == 1 ? " round" : " rounds") << " that could be read.\n";
            break;
        case StoreReport::Kind::NewerVersion:
            err << "zumeko-cli: the records file " << file
                << " was written by a newer version of Zumeko (format " << report.version
                << "); it is left as it is"
                << (whenPlaying ? " and the rounds played now are not kept.\n"
                                : ", and only what this version understands is shown.\n");
            break;
        case StoreReport::Kind::Unavailable:
            err << "zumeko-cli: the records in " << store.Folder().string() << " cannot be used"
                << reason() << (whenPlaying ? "; the rounds played now are not kept.\n" : ".\n");
            break;
    }
    if (report.tornTail)
        err << "zumeko-cli: the last line of the records file was cut short by an interrupted "
               "write and is skipped.\n";
}

std::optional<Band> BandOfHand(const std::array<int, 4> &values) {
    const std::optional<Rating> rating = RateHand(values);
    return rating ? std::optional<Band>(rating->band) : std::nullopt;
}

RoundRecorder::RoundRecorder(std::optional<RecordStore> store, std::ostream &err)
    : store_(std::move(store)), err_(err) {
    if (!store_)
        return;
    const StoreLoad load = store_->Load();
    const StoreReport &report = load.report;
    PrintStoreReport(err_, *store_, load, true);
    if (report.kind == StoreReport::Kind::NewerVersion ||
        report.kind == StoreReport::Kind::Unavailable)
        store_.reset();
}

RoundRecorder::~RoundRecorder() {
    End();
}

void RoundRecorder::Dealt(const std::array<int, 4> &values, std::optional<Band> band,
                          double steadyNow) {
    End();
    if (!store_)
        return;
    round_ = RoundRecord{};
    round_->dealtAtMs = SystemEpochMs();
    round_->values = values;
    round_->band = band;
    dealtAt_ = steadyNow;
}

void RoundRecorder::Right(const std::function<double()> &now) {
    if (!round_ || round_->solved)
        return;
    const double ms = std::round((now() - dealtAt_) * 1000.0);
    round_->NoteRight(std::isfinite(ms) && std::abs(ms) < 1e15 ? static_cast<std::int64_t>(ms)
                                                               : -1);
}

void RoundRecorder::Peeked() {
    if (round_)
        round_->NotePeek();
}

void RoundRecorder::Hinted() {
    if (round_)
        round_->NoteHint();
}

void RoundRecorder::End() {
    if (!round_)
        return;
    const RoundRecord round = *round_;
    round_.reset();
    const AppendResult result = store_->Append(round);
    if (result.status == AppendResult::Status::Written || failureReported_)
        return;
    failureReported_ = true;
    if (result.status == AppendResult::Status::NewerVersion)
        err_ << "zumeko-cli: the records file " << store_->FilePath().string()
             << " was written by a newer version of Zumeko meanwhile; the rounds played now are "
                "not kept.\n";
    else
        err_ << "zumeko-cli: a round could not be kept in " << store_->FilePath().string() << " ("
             << result.error.message() << ").\n";
}

}  // namespace zumeko::cli
