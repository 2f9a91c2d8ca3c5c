/*
 * Words what the records store reports as sentences on err, and collects one round of play at a
 * time for the store. Dealt opens a round, Right, Peeked and Hinted add to it while it is open,
 * and End appends it; the next Dealt and the destructor call End as well. An empty store_ means
 * that nothing is kept: Dealt then opens no round and the other calls do nothing. End relies on
 * this, using store_ unchecked once it has found a round open.
 */
#include "cli/recorder.h"

#include <cmath>
#include <ostream>
#include <system_error>

#include "cli/text.h"
#include "i18n/StoreReasons.h"

namespace zumeko::cli {

namespace {

// Why the records could not be used, in the game's words where the reason is
// a usual one; the system's own otherwise.
std::string Reason(const std::error_code &error) {
    if (const char *reason = StoreReasonText(error)) {
        // The store's reasons are looked up in the "Records" context, not in the CLI's own one.
        return Text("Records", reason);
    }
    return error.message();
}

void Say(std::ostream &err, const std::string &sentence) {
    err << "zumeko-cli: " << sentence << '\n';
}

}  // namespace

void PrintStoreReport(std::ostream &err, const RecordStore &store, const StoreLoad &load,
                      bool whenPlaying) {
    const StoreReport &report = load.report;
    const std::string file = store.FilePath().string();
    switch (report.kind) {
        case StoreReport::Kind::Ok:
            break;
        case StoreReport::Kind::MovedAside:
            // With an error the file could not be read at all; without one, some lines were
            // skipped and the rest loaded. For 2 skipped lines and 40 rounds, %2 becomes "2" and
            // %4 becomes "40". The temporary strings behind Fill's views live until the whole Say
            // statement ends.
            if (report.error)
                Say(err, Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                     "成绩记录文件 %1 无法读取（%2），已改名为 %3 "
                                                     "保存，并新建了一个空的记录文件。")),
                              {file, Reason(report.error), report.movedTo.string()}));
            else
                Say(err, Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                     "成绩记录文件 %1 已损坏（有 %2 行无法读取），"
                                                     "已改名为 %3 保存；能读出的 %4 "
                                                     "局已存入新的记录文件。")),
                              {file, std::to_string(report.skippedLines), report.movedTo.string(),
                               std::to_string(load.rounds.size())}));
            break;
        case StoreReport::Kind::NewerVersion:
            Say(err,
                Fill(
                    whenPlaying
                        ? Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                 "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                                 "%2），本程序不改动它，现在玩的局不会保存。"))
                        : Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                 "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                                 "%2），本程序不改动它，只显示其中能读懂的部分。")),
                    {file, std::to_string(report.version)}));
            break;
        case StoreReport::Kind::Unavailable:
            Say(err,
                Fill(
                    whenPlaying
                        ? Text(QT_TRANSLATE_NOOP(
                              "zumeko-cli", "无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。"))
                        : Text(QT_TRANSLATE_NOOP("zumeko-cli", "无法使用 %1 中的成绩记录（%2）。")),
                    {store.Folder().string(), Reason(report.error)}));
            break;
    }
    // Stands outside the switch because a torn last line can come with whichever kind was
    // reported, Ok included.
    if (report.tornTail)
        Say(err, Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                        "成绩记录文件的最后一行在写入时被打断，不完整，已跳过。")));
}

RoundRecorder::RoundRecorder(std::optional<RecordStore> store, std::ostream &err)
    : store_(std::move(store)), err_(err) {
    if (!store_)
        return;
    const StoreLoad load = store_->Load();
    const StoreReport &report = load.report;
    PrintStoreReport(err_, *store_, load, true);
    // The store is dropped only after the report, which still needs its paths. After Ok or
    // MovedAside it stays in use.
    if (report.kind == StoreReport::Kind::NewerVersion ||
        report.kind == StoreReport::Kind::Unavailable)
        store_.reset();
}

// End may still write to err_ here, so the stream must outlive the recorder.
RoundRecorder::~RoundRecorder() {
    End();
}

void RoundRecorder::Dealt(const std::array<int, 4> &values, std::optional<Band> band,
                          double steadyNow) {
    // Comes first, so that the round still open is appended before round_ is overwritten.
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
    // A solved round returns before now() is called, so a later right answer cannot change its
    // time.
    if (!round_ || round_->solved)
        return;
    // Both readings are in seconds and must come from the same clock: dealt at 12.5 and right at
    // 15.0004 gives 2500 ms. Converting a NaN, an infinity or a value beyond the integer's range
    // would be undefined behaviour, so those are passed as -1.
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
    // Closed before the append, so another End cannot write the same round twice.
    round_.reset();
    const AppendResult result = store_->Append(round);
    // Later rounds are still appended after a failure; only the message is held back once one has
    // been shown.
    if (result.status == AppendResult::Status::Written || failureReported_)
        return;
    failureReported_ = true;
    const std::string file = store_->FilePath().string();
    if (result.status == AppendResult::Status::NewerVersion)
        Say(err_,
            Fill(Text(QT_TRANSLATE_NOOP(
                     "zumeko-cli",
                     "成绩记录文件 %1 在这期间被较新版本的 Zumeko 改写，现在玩的局不会保存。")),
                 {file}));
    else
        Say(err_, Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "有一局无法保存到 %1（%2）。")),
                       {file, Reason(result.error)}));
}

}  // namespace zumeko::cli
