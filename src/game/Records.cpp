// The player's records as the window keeps them: the game session hands each
// round to its keeper as it ends, the statistics window is fed from there,
// and every problem the keeper reports is told in the player's words,
// through the application's error reporter. A store that cannot be used never stops the
// game: its rounds are simply not kept.
#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "Unit1.h"
#include "components/Application.h"
#include "core/backgroundkeeper.h"
#include "core/keeper.h"
#include "core/recordsdb.h"
#include "game/RecordsWindow.h"
#include "i18n/StoreReasons.h"
#include "i18n/SystemReason.h"

namespace {

QString PathText(const std::filesystem::path &path) {
    return QString::fromLocal8Bit(path.c_str());
}

// Why a file could not be used, in the player's language.
QString Reason(const zumeko::StoreProblem &problem) {
    const std::error_code &error = problem.error;
    if (error == zumeko::StoreErrc::NoLibrary && !problem.library.empty()) {
        return QCoreApplication::translate("Records", zumeko::StoreLibraryText())
            .arg(QString::fromStdString(problem.library),
                 QString::fromLocal8Bit(problem.libraryError.c_str()));
    }
    if (const char *reason = zumeko::StoreReasonText(error)) {
        return QCoreApplication::translate("Records", reason);
    }
    return zumeko::i18n::SystemReason(error);
}

QString NewerMessage(const std::filesystem::path &file, int version) {
    return TForm1::tr(
               "成绩记录文件“%1”是较新版本的 Zumeko 写的（格式 %2）。本程序不改动它，"
               "成绩窗口只显示其中能读懂的部分，本次游戏的成绩也不会保存。")
        .arg(PathText(file))
        .arg(version);
}

void Tell(const QString &message) {
    TApplication::ShowException(std::runtime_error(message.toStdString()));
}

}  // namespace

void TForm1::SetRecordsFolder(std::optional<std::filesystem::path> folder) {
    // The rounds are written on a thread of the keeper's own, so that a deal
    // never waits for the disk; what it finds there is told on this thread.
    auto store = std::make_unique<zumeko::RecordsDb>(std::move(folder));
    std::filesystem::path where = store->FilePath();
    // Writing what waits at the end leaves the program's end a moment of its own.
    zumeko::BackgroundKeeper::Bounds bounds;
    bounds.close = std::chrono::milliseconds(std::max(TApplication::EndBoundMs() - 100, 100));
    FSession.SetKeeper(std::make_shared<zumeko::BackgroundKeeper>(
        std::move(store), std::move(where),
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { FSession.TellRecordsNews(); }, Qt::QueuedConnection);
        },
        bounds));
}

namespace {

// The problems found in the store itself, when it is opened.
std::optional<QString> StoreMessage(const zumeko::StoreProblem &problem) {
    using Kind = zumeko::StoreProblem::Kind;
    const QString where = PathText(problem.where);
    switch (problem.kind) {
        case Kind::NoFolder:
            return TForm1::tr("找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。");
        case Kind::Unavailable:
            return TForm1::tr("无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。")
                .arg(where, Reason(problem));
        case Kind::MovedAside:
            return TForm1::tr(
                       "成绩记录文件“%1”已损坏（%2），已改名为“%3”保存；"
                       "能读出的 %4 局已存入新的记录文件。")
                .arg(where, Reason(problem), PathText(problem.movedTo))
                .arg(problem.rounds);
        case Kind::NotSetAside:
            return TForm1::tr(
                       "成绩记录文件“%1”已损坏，但无法改名保存（%2），文件原样留着；"
                       "本次游戏的成绩不会保存。")
                .arg(where, Reason(problem));
        case Kind::OrphanSetAside:
            return TForm1::tr("成绩记录的日志文件“%1”没有对应的记录文件，已改名为“%2”保存。")
                .arg(where, PathText(problem.movedTo));
        case Kind::NewerVersion:
            return NewerMessage(problem.where, problem.version);
        default:
            return std::nullopt;
    }
}

// The problems found keeping, importing or clearing rounds.
std::optional<QString> UseMessage(const zumeko::StoreProblem &problem) {
    using Kind = zumeko::StoreProblem::Kind;
    const QString where = PathText(problem.where);
    switch (problem.kind) {
        case Kind::Busy:
            return TForm1::tr(
                       "成绩记录文件“%1”正被另一个程序占用；这几局的成绩先记在内存里，"
                       "等它空出来再写入，最迟在退出时。")
                .arg(where);
        case Kind::NotKept:
            return TForm1::tr("有 %1 局的成绩无法保存到“%2”（%3）。")
                .arg(std::max<std::size_t>(problem.rounds, 1))
                .arg(where, Reason(problem));
        case Kind::Imported:
            // A sound import is news to nobody; a damaged one says what it lost.
            if (problem.skippedLines == 0 && !problem.tornTail && !problem.error) {
                return std::nullopt;
            }
            return TForm1::tr(
                       "旧的成绩记录“%1”已导入 %2 局，另有 %3 行已损坏、无法读取；"
                       "原文件已改名为“%4”保存。")
                .arg(where)
                .arg(problem.rounds)
                .arg(problem.skippedLines + (problem.tornTail ? 1 : 0))
                .arg(PathText(problem.movedTo));
        case Kind::ImportRefused:
            if (!problem.movedTo.empty()) {
                return TForm1::tr("旧的成绩记录“%1”无法导入（%2），已改名为“%3”保存。")
                    .arg(where, Reason(problem), PathText(problem.movedTo));
            }
            return TForm1::tr("旧的成绩记录“%1”无法导入（%2），文件原样留着。")
                .arg(where, Reason(problem));
        case Kind::NotCleared:
            if (problem.version > 0) {
                return TForm1::tr("成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。")
                    .arg(where);
            }
            return TForm1::tr("成绩记录无法清除（%1）。").arg(Reason(problem));
        default:
            return StoreMessage(problem);
    }
}

}  // namespace

void TForm1::StoreProblemFound(const zumeko::StoreProblem &problem) {
    if (const std::optional<QString> message = UseMessage(problem)) {
        Tell(*message);
    }
}

void TForm1::ShowRecords() {
    if (!FRecordsWindow) {
        // A window of its own, as the about window, so that the desktop
        // activates it like any other; it goes with this one.
        FRecordsWindow = new TRecordsWindow([this] { return FSession.RecordsSummary(); },
                                            [this] { FSession.ClearRecords(); }, SkinData1);
        FRecordsWindow->SetRulesSources(
            [this](const zumeko::Rules &rules) { return FSession.RecordsSummary(rules); },
            [this] { return FSession.RecordsRuleSets(); });
        FRecordsWindow->SetModesSource([this](bool withPractice) {
            return std::optional(FSession.ModeFiguresNow(withPractice));
        });
    }
    FRecordsWindow->SetRulesInForce(FSession.GameRules());
    if (FRecordsWindow->isVisible()) {
        FRecordsWindow->Refresh();
    } else {
        FRecordsWindow->show();
    }
    FRecordsWindow->raise();
    FRecordsWindow->activateWindow();
}

void TForm1::closeEvent(QCloseEvent *event) {
    FSession.End();
    if (FRecordsWindow) {
        FRecordsWindow->close();
    }
    TForm::closeEvent(event);
}
