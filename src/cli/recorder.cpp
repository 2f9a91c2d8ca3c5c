#include "cli/recorder.h"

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
        return Text("Records", reason);
    }
    return error.message();
}

std::string Sentence(const StoreProblem &problem, bool whenPlaying) {
    using Kind = StoreProblem::Kind;
    const std::string where = problem.where.string();
    switch (problem.kind) {
        case Kind::NoFolder:
            return whenPlaying ? Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                        "XDG_DATA_HOME 和 HOME 都没有指明文件夹，"
                                                        "现在玩的局不会保存。"))
                               : Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                        "XDG_DATA_HOME 和 HOME "
                                                        "都没有指明文件夹，所以没有成绩记录。"));
        case Kind::MovedAside:
            if (problem.error)
                return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                   "成绩记录文件 %1 无法读取（%2），已改名为 %3 "
                                                   "保存，并新建了一个空的记录文件。")),
                            {where, Reason(problem.error), problem.movedTo.string()});
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "成绩记录文件 %1 已损坏（有 %2 行无法读取），"
                                               "已改名为 %3 保存；能读出的 %4 "
                                               "局已存入新的记录文件。")),
                        {where, std::to_string(problem.skippedLines), problem.movedTo.string(),
                         std::to_string(problem.rounds)});
        case Kind::NewerVersion:
            return Fill(
                whenPlaying
                    ? Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                             "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                             "%2），本程序不改动它，现在玩的局不会保存。"))
                    : Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                             "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                             "%2），本程序不改动它，只显示其中能读懂的部分。")),
                {where, std::to_string(problem.version)});
        case Kind::Unavailable:
            return Fill(
                whenPlaying
                    ? Text(QT_TRANSLATE_NOOP(
                          "zumeko-cli", "无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。"))
                    : Text(QT_TRANSLATE_NOOP("zumeko-cli", "无法使用 %1 中的成绩记录（%2）。")),
                {where, Reason(problem.error)});
        case Kind::TornTail:
            return Text(QT_TRANSLATE_NOOP(
                "zumeko-cli", "成绩记录文件的最后一行在写入时被打断，不完整，已跳过。"));
        case Kind::NewerMeanwhile:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "成绩记录文件 %1 在这期间被较新版本的 Zumeko "
                                               "改写，现在玩的局不会保存。")),
                        {where});
        case Kind::NotKept:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "有一局无法保存到 %1（%2）。")),
                        {where, Reason(problem.error)});
        case Kind::NewerNotCleared:
        case Kind::NotCleared:
            break;  // zumeko-cli never clears the records
    }
    return Reason(problem.error);
}

}  // namespace

void PrintStoreProblem(std::ostream &err, const StoreProblem &problem, bool whenPlaying) {
    err << "zumeko-cli: " << Sentence(problem, whenPlaying) << '\n';
}

}  // namespace zumeko::cli
