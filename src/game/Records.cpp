// The player's records as the window keeps them: each round appended to the
// store as it ends, the statistics window fed from the store, and every
// problem of the store told once, in the player's words, through the
// application's error reporter. A store that cannot be used never stops the
// game: its rounds are simply not kept.
#include <QCloseEvent>
#include <QCoreApplication>
#include <stdexcept>
#include <system_error>

#include "Unit1.h"
#include "components/Application.h"
#include "game/RecordsWindow.h"
#include "i18n/StoreReasons.h"

namespace {

// The problems told only once in a run.
enum : unsigned {
    kToldNewer = 1u << 0,
    kToldUnavailable = 1u << 1,
    kToldAppend = 1u << 2,
};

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
    FRecordsFolder = std::move(folder);
    FRecordsFolderSet = true;
    FRecordsOpened = false;
    FRecordStore.reset();
    FRecordsOff = false;
    FRecordsTold = 0;
}

void TForm1::TellRecordsOnce(unsigned problem, const QString &message) {
    if (FRecordsTold & problem) {
        return;
    }
    FRecordsTold |= problem;
    Tell(message);
}

void TForm1::TellStoreLoad(const zumeko::StoreLoad &load) {
    using Kind = zumeko::StoreReport::Kind;
    const zumeko::StoreReport &report = load.report;
    const QString file = PathText(FRecordStore->FilePath());
    switch (report.kind) {
        case Kind::Ok:
            break;
        case Kind::MovedAside:
            // Each time it happens it is news: the store was sound before.
            if (report.error) {
                Tell(tr("成绩记录文件“%1”无法读取（%2），已改名为“%3”保存，"
                        "并新建了一个空的记录文件。")
                         .arg(file, Reason(report.error), PathText(report.movedTo)));
            } else {
                Tell(tr("成绩记录文件“%1”已损坏（有 %2 行无法读取），已改名为“%3”保存；"
                        "能读出的 %4 局已存入新的记录文件。")
                         .arg(file)
                         .arg(report.skippedLines)
                         .arg(PathText(report.movedTo))
                         .arg(load.rounds.size()));
            }
            break;
        case Kind::NewerVersion:
            FRecordsOff = true;
            TellRecordsOnce(kToldNewer, NewerMessage(FRecordStore->FilePath(), report.version));
            break;
        case Kind::Unavailable:
            FRecordsOff = true;
            TellRecordsOnce(kToldUnavailable,
                            tr("无法使用“%1”中的成绩记录（%2），本次游戏的成绩不会保存。")
                                .arg(PathText(FRecordStore->Folder()), Reason(report.error)));
            break;
    }
}

std::optional<zumeko::StoreLoad> TForm1::OpenRecords() {
    if (FRecordsOpened) {
        return std::nullopt;
    }
    FRecordsOpened = true;
    const std::optional<std::filesystem::path> folder =
        FRecordsFolderSet ? FRecordsFolder : zumeko::DefaultRecordsFolder();
    if (!folder) {
        FRecordsOff = true;
        TellRecordsOnce(kToldUnavailable,
                        tr("找不到保存成绩的文件夹（没有设置 HOME），本次游戏的成绩不会保存。"));
        return std::nullopt;
    }
    FRecordStore.emplace(*folder);
    zumeko::StoreLoad load = FRecordStore->Load();
    TellStoreLoad(load);
    return load;
}

void TForm1::KeepRound() {
    if (FRoundKept) {
        return;
    }
    FRoundKept = true;
    // Whatever befalls the records, the game goes on.
    try {
        const std::optional<zumeko::RoundRecord> record = zumeko::RecordOf(FRound);
        if (!record) {
            return;
        }
        // The first use loads the store, so that a damaged or newer one is
        // told (and a damaged one set aside) when the first round ends, not
        // only once the statistics are opened.
        OpenRecords();
        if (!FRecordStore || FRecordsOff) {
            return;
        }
        const zumeko::AppendResult result = FRecordStore->Append(*record);
        switch (result.status) {
            case zumeko::AppendResult::Status::Written:
                break;
            case zumeko::AppendResult::Status::NewerVersion:
                // Another copy of a newer version started the store meanwhile.
                FRecordsOff = true;
                TellRecordsOnce(kToldNewer, NewerMessage(FRecordStore->FilePath(),
                                                         zumeko::kRecordsVersion + 1));
                break;
            case zumeko::AppendResult::Status::Failed:
                TellRecordsOnce(kToldAppend,
                                tr("这一局的成绩无法保存到“%1”（%2）。")
                                    .arg(PathText(FRecordStore->FilePath()), Reason(result.error)));
                break;
        }
    } catch (const std::exception &error) {
        TApplication::ShowException(error);
    }
}

std::vector<zumeko::RoundRecord> TForm1::LoadRecords() {
    if (std::optional<zumeko::StoreLoad> first = OpenRecords()) {
        return std::move(first->rounds);
    }
    if (!FRecordStore) {
        return {};
    }
    zumeko::StoreLoad load = FRecordStore->Load();
    TellStoreLoad(load);
    return std::move(load.rounds);
}

void TForm1::ClearRecords() {
    OpenRecords();
    if (!FRecordStore) {
        return;
    }
    const zumeko::AppendResult result = FRecordStore->Clear();
    switch (result.status) {
        case zumeko::AppendResult::Status::Written:
            break;
        case zumeko::AppendResult::Status::NewerVersion:
            // The player asked: this is said every time.
            Tell(tr("成绩记录文件“%1”是较新版本的 Zumeko 写的，本程序不能清除它。")
                     .arg(PathText(FRecordStore->FilePath())));
            break;
        case zumeko::AppendResult::Status::Failed:
            Tell(tr("成绩记录无法清除（%1）。").arg(Reason(result.error)));
            break;
    }
}

void TForm1::ShowRecords() {
    if (!FRecordsWindow) {
        // A window of its own, as the about window, so that the desktop
        // activates it like any other; it goes with this one.
        FRecordsWindow = new TRecordsWindow([this] { return LoadRecords(); },
                                            [this] { ClearRecords(); }, SkinData1);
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
    KeepRound();
    if (FRecordsWindow) {
        FRecordsWindow->close();
    }
    TForm::closeEvent(event);
}
