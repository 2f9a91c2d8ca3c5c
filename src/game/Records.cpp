// The player's records as the window keeps them: the game session hands each
// round to its keeper as it ends, the statistics window is fed from there,
// and every problem the keeper reports is told in the player's words,
// through the application's error reporter. A store that cannot be used never stops the
// game: its rounds are simply not kept.
#include <QCloseEvent>
#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "Unit1.h"
#include "components/Application.h"
#include "core/keeper.h"
#include "game/RecordsWindow.h"
#include "i18n/StoreReasons.h"

namespace {

QString PathText(const std::filesystem::path &path) {
    return QString::fromLocal8Bit(path.c_str());
}

// Why a file could not be used, in the player's language.
QString Reason(const std::error_code &error) {
    if (const char *reason = zumeko::StoreReasonText(error)) {
        return QCoreApplication::translate("Records", reason);
    }
    return QString::fromLocal8Bit(error.message().c_str());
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
    FSession.SetKeeper(std::make_shared<zumeko::TextRoundKeeper>(std::move(folder)));
}

void TForm1::StoreProblemFound(const zumeko::StoreProblem &problem) {
    using Kind = zumeko::StoreProblem::Kind;
    const QString where = PathText(problem.where);
    switch (problem.kind) {
        case Kind::NoFolder:
            Tell(tr("找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。"));
            break;
        case Kind::MovedAside:
            if (problem.error) {
                Tell(tr("成绩记录文件“%1”无法读取（%2），已改名为“%3”保存，"
                        "并新建了一个空的记录文件。")
                         .arg(where, Reason(problem.error), PathText(problem.movedTo)));
            } else {
                Tell(tr("成绩记录文件“%1”已损坏（有 %2 行无法读取），已改名为“%3”保存；"
                        "能读出的 %4 局已存入新的记录文件。")
                         .arg(where)
                         .arg(problem.skippedLines)
                         .arg(PathText(problem.movedTo))
                         .arg(problem.rounds));
            }
            break;
        case Kind::NewerVersion:
            Tell(NewerMessage(problem.where, problem.version));
            break;
        case Kind::NewerMeanwhile:
            // Another copy of a newer version started the store meanwhile.
            Tell(NewerMessage(problem.where, zumeko::kRecordsVersion + 1));
            break;
        case Kind::Unavailable:
            Tell(tr("无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。")
                     .arg(where, Reason(problem.error)));
            break;
        case Kind::TornTail:
            break;  // nothing was lost that had been kept: not worth a message box
        case Kind::NotKept:
            Tell(tr("这一局的成绩无法保存到“%1”（%2）。").arg(where, Reason(problem.error)));
            break;
        case Kind::NewerNotCleared:
            Tell(tr("成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。").arg(where));
            break;
        case Kind::NotCleared:
            Tell(tr("成绩记录无法清除（%1）。").arg(Reason(problem.error)));
            break;
    }
}

void TForm1::ShowRecords() {
    if (!FRecordsWindow) {
        // A window of its own, as the about window, so that the desktop
        // activates it like any other; it goes with this one.
        FRecordsWindow = new TRecordsWindow([this] { return FSession.KeptRoundRecords(); },
                                            [this] { FSession.ClearRecords(); }, SkinData1);
    }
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
