/*
 * Turns a StoreProblem into one sentence in the player's language and prints it on the error
 * stream. PrintStoreProblem asks Sentence for the wording; Sentence handles the trouble with
 * saving and importing itself and passes the other kinds to StoreSentence, and both call Reason
 * for the cause in brackets. An empty optional means there is nothing to tell the player. No state
 * is kept between calls.
 */
#include "cli/recorder.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <system_error>

#include "cli/text.h"
#include "i18n/ErrnoTexts.h"
#include "i18n/StoreReasons.h"

namespace zumeko::cli {

namespace {

// Why the records could not be used, in the game's words where the reason is
// a usual one; the system's own otherwise.
std::string Reason(const StoreProblem &problem) {
    const std::error_code &error = problem.error;
    // This text has places for the library and its error, so it is used when problem.library is
    // filled in; without it the fixed reasons below are tried.
    if (error == StoreErrc::NoLibrary && !problem.library.empty()) {
        return Fill(Text("Records", StoreLibraryText()), {problem.library, problem.libraryError});
    }
    if (const char *reason = StoreReasonText(error)) {
        return Text("Records", reason);
    }
    // These reasons are looked up under their own context, not "Records"; a text looked up in the
    // wrong context can miss its translation and show as written.
    if (const char *reason = ErrnoText(error)) {
        return Text(kSystemReasonContext, reason);
    }
    // This message does not pass through Text, so it may be in another language than the sentence
    // around it.
    return error.message();
}

// What opening the store found.
std::optional<std::string> StoreSentence(const StoreProblem &problem, bool whenPlaying) {
    using Kind = StoreProblem::Kind;
    // Fill takes string views, so the path needs a named string to point into; the temporaries in
    // the argument lists below live until Fill returns.
    const std::string where = problem.where.string();
    switch (problem.kind) {
        case Kind::NoFolder:
            return whenPlaying ? Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                        "XDG_DATA_HOME 和 HOME 都没有指明文件夹，"
                                                        "现在玩的局不会保存。"))
                               : Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                        "XDG_DATA_HOME 和 HOME "
                                                        "都没有指明文件夹，所以没有成绩记录。"));
        case Kind::Unavailable:
            return Fill(
                whenPlaying
                    ? Text(QT_TRANSLATE_NOOP(
                          "zumeko-cli", "无法使用 %1 中的成绩记录（%2），现在玩的局不会保存。"))
                    : Text(QT_TRANSLATE_NOOP("zumeko-cli", "无法使用 %1 中的成绩记录（%2）。")),
                {where, Reason(problem)});
        case Kind::MovedAside:
            // The arguments follow the marker numbers: the damaged file, the reason, its new name,
            // and the rounds saved to the new file. A new marker needs its argument at the same
            // position.
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                       "成绩记录文件 %1 已损坏（%2），已改名为 %3 保存；"
                                       "能读出的 %4 局已存入新的记录文件。")),
                {where, Reason(problem), problem.movedTo.string(), std::to_string(problem.rounds)});
        case Kind::NotSetAside:
            // The renaming failed, so there is no new name to give. The wording is the same with
            // or without a game in progress, since it already says results are not saved.
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "成绩记录文件 %1 已损坏，但无法改名保存（%2），"
                                               "文件原样留着；成绩不会保存。")),
                        {where, Reason(problem)});
        case Kind::OrphanSetAside:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "成绩记录的日志文件 %1 没有对应的记录文件，"
                                               "已改名为 %2 保存。")),
                        {where, problem.movedTo.string()});
        case Kind::NewerVersion:
            // Both wordings promise that the file is left untouched; they differ in the
            // consequence, unsaved rounds during play and a partial display otherwise.
            return Fill(
                whenPlaying
                    ? Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                             "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                             "%2），本程序不改动它，现在玩的局不会保存。"))
                    : Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                             "成绩记录文件 %1 是较新版本的 Zumeko 写的（格式 "
                                             "%2），本程序不改动它，只显示其中能读懂的部分。")),
                {where, std::to_string(problem.version)});
        // A kind that neither this switch nor the one in Sentence names is dropped silently, so a
        // new kind needs a case in one of them.
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Sentence(const StoreProblem &problem, bool whenPlaying) {
    using Kind = StoreProblem::Kind;
    const std::string where = problem.where.string();
    switch (problem.kind) {
        case Kind::Busy:
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "成绩记录文件 %1 正被另一个程序占用；成绩先记在"
                                               "内存里，等它空出来再写入，最迟在退出时。")),
                        {where});
        case Kind::NotKept:
            // A count of 0 is told as 1, so the sentence never speaks of zero lost rounds.
            return Fill(
                Text(QT_TRANSLATE_NOOP("zumeko-cli", "有 %1 局无法保存到 %2（%3）。")),
                {std::to_string(std::max<std::size_t>(problem.rounds, 1)), where, Reason(problem)});
        case Kind::Imported:
            if (problem.skippedLines == 0 && !problem.tornTail && !problem.error)
                return std::nullopt;  // a sound import is news to nobody
            // A torn last line counts as one more damaged line: 2 skipped lines and a torn tail
            // are told as 3.
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "旧的成绩记录 %1 已导入 %2 局，另有 %3 "
                                               "行已损坏、无法读取；原文件已改名为 %4 保存。")),
                        {where, std::to_string(problem.rounds),
                         std::to_string(problem.skippedLines + (problem.tornTail ? 1 : 0)),
                         problem.movedTo.string()});
        case Kind::ImportRefused:
            // An empty movedTo means the old file still has its old name; the player must be told
            // which name to look for.
            if (!problem.movedTo.empty())
                return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                                   "旧的成绩记录 %1 无法导入（%2），已改名为 %3 "
                                                   "保存。")),
                            {where, Reason(problem), problem.movedTo.string()});
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                               "旧的成绩记录 %1 无法导入（%2），文件原样留着。")),
                        {where, Reason(problem)});
        case Kind::NotCleared:
            return std::nullopt;  // zumeko-cli never clears the records
        default:
            return StoreSentence(problem, whenPlaying);
    }
}

}  // namespace

void PrintStoreProblem(std::ostream &err, const StoreProblem &problem, bool whenPlaying) {
    if (const std::optional<std::string> sentence = Sentence(problem, whenPlaying))
        err << "zumeko-cli: " << *sentence << '\n';
}

}  // namespace zumeko::cli
