// The ways to play, 模式 in the game menu: 经典 (the game as it always was),
// 限时挑战 with its time (1, 3 or 5 minutes, remembered), 每日一题 and 错题练习.
// The game session plays the mode; the window shows what it answers: the
// clock label tells the mode's state, and a challenge's end and the fifth
// daily hand bring up the results window.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <stdexcept>

#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Timer.h"
#include "game/CardPlay.h"
#include "game/ModeResults.h"
#include "game/RecordsWindow.h"
#include "shell/Settings.h"

namespace {

struct ModeItem {
    const char *name;
    const char *caption;
    zumeko::Mode mode;
};

const ModeItem kModeItems[] = {
    {"ModeClassic", QT_TRANSLATE_NOOP("TForm1", "经典"), zumeko::Mode::Classic},
    {"ModeChallenge", QT_TRANSLATE_NOOP("TForm1", "限时挑战"), zumeko::Mode::Challenge},
    {"ModeDaily", QT_TRANSLATE_NOOP("TForm1", "每日一题"), zumeko::Mode::Daily},
    {"ModePractice", QT_TRANSLATE_NOOP("TForm1", "错题练习"), zumeko::Mode::Practice},
};

QString MinutesSecondsText(std::int64_t ms) {
    return QString::fromStdString(zumeko::MinutesSeconds(ms));
}

}  // namespace

void TForm1::CreateModeMenu() {
    ModeMenu = GameMenu->addMenu(tr("模式"));
    ModeMenu->setObjectName(QStringLiteral("ModeMenu"));
    ModeMenu->setAccessibleName(ModeMenu->title());
    auto *modes = new QActionGroup(ModeMenu);
    modes->setExclusive(true);
    for (const ModeItem &item : kModeItems) {
        auto *action = new QAction(tr(item.caption), modes);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.mode == zumeko::Mode::Classic);
        action->setData(static_cast<int>(item.mode));
        ModeMenu->addAction(action);
        connect(action, &QAction::triggered, this,
                TApplication::Guarded([this, mode = item.mode] { StartMode(mode); }));
    }
    ModeMenu->addSeparator();
    auto *times = new QActionGroup(ModeMenu);
    times->setExclusive(true);
    // The kept length is read with the other settings (RestoreSettings),
    // which checks its item then.
    for (const int seconds : zumeko::kChallengeSeconds) {
        auto *action = new QAction(tr("挑战 %1 分钟").arg(seconds / 60), times);
        action->setObjectName(QStringLiteral("ChallengeSeconds%1").arg(seconds));
        action->setCheckable(true);
        action->setChecked(seconds == FSession.ChallengeSeconds());
        ModeMenu->addAction(action);
        connect(action, &QAction::triggered, this, TApplication::Guarded([this, seconds] {
                    FSession.SetChallengeSeconds(seconds);
                    TSettings::SetValue(TSettings::kChallengeSeconds, QString::number(seconds));
                }));
    }
    ModeMenu->addSeparator();
    auto *figures = new QAction(tr("模式成绩…"), ModeMenu);
    figures->setObjectName(QStringLiteral("ModeFiguresItem"));
    ModeMenu->addAction(figures);
    // The statistics window on the view of the mode played; from the
    // classic game, on the challenges'.
    connect(figures, &QAction::triggered, this, TApplication::Guarded([this] {
                ShowRecords();
                const zumeko::Mode mode = FSession.GameMode();
                FRecordsWindow->SetModeShown(mode == zumeko::Mode::Classic ? zumeko::Mode::Challenge
                                                                           : mode);
            }));
}

void TForm1::StartMode(zumeko::Mode mode) {
    for (QAction *item : ModeMenu->actions()) {
        if (item->isCheckable() && item->data().isValid() && item->data().toInt() >= 0 &&
            item->objectName().startsWith(QLatin1String("Mode"))) {
            item->setChecked(item->data().toInt() == static_cast<int>(mode));
        }
    }
    BitBtn1->setText(tr("重新发牌"));
    Edit1->clear();
    FDailyResultsShown = false;
    try {
        ShowDealtRound(FSession.StartMode(mode));
    } catch (const zumeko::NoHandError &) {
        // As the deal button says it: no hand of the difficulty under the rules.
        throw std::runtime_error(tr("无法发牌：在现在的规则下没有这个难度的牌。").toStdString());
    }
}

void TForm1::ShowDealtRound(const zumeko::Round &round) {
    ShowCards(round.CardIds());
    ShowDealtHand(round);
}

void TForm1::ShowDealtHand(const zumeko::Round &round) {
    ShowHandBand();
    CardPlay1->Deal(round.Values(), round.Rules());
    Button6Click(Button6);
    FollowClock();
    ShowClock(FSession.Tick().seconds);
    Label5->show();
    // Typing the answer can start at once.
    Edit1->setFocus(Qt::OtherFocusReason);
    FollowMode();
}

QString TForm1::ClockText(int seconds) const {
    const zumeko::ModeStatus status = FSession.Status();
    switch (status.mode) {
        case zumeko::Mode::Challenge:
            return status.over ? tr("挑战结束　得分：%1").arg(status.score)
                               : tr("剩余 %1　得分：%2")
                                     .arg(MinutesSecondsText(status.msLeft + 999))
                                     .arg(status.score);
        case zumeko::Mode::Daily:
            return (status.replay ? tr("重玩 %1/%2　%3 秒") : tr("每日 %1/%2　%3 秒"))
                .arg(status.hand)
                .arg(zumeko::kDailyHandCount)
                .arg(seconds);
        case zumeko::Mode::Practice:
            if (status.practiceNone) {
                return tr("无错题　%1 秒").arg(seconds);
            }
            return tr("待练 %1 手　%2 秒").arg(status.practiceLeft).arg(seconds);
        case zumeko::Mode::Classic:
            break;
    }
    return tr("计算用时：%1 秒").arg(seconds);
}

int TForm1::ModeTickMs(int msToNextSecond) const {
    const zumeko::ModeStatus status = FSession.Status();
    if (status.mode != zumeko::Mode::Challenge || status.over) {
        return msToNextSecond;
    }
    // The countdown's own whole seconds.
    const int toNext = static_cast<int>(status.msLeft % 1000);
    return toNext > 0 ? toNext : 1000;
}

void TForm1::FollowMode() {
    if (FSession.EndChallengeIfDue()) {
        Timer1->SetEnabled(false);
        ShowClock(FSession.Tick().seconds);
        ShowModeResults();
        return;
    }
    // The day's results once, when its fifth hand has been answered or left.
    if (FSession.GameMode() == zumeko::Mode::Daily && !FDailyResultsShown &&
        FSession.DailyResultsNow().Done()) {
        FDailyResultsShown = true;
        ShowModeResults();
    }
}

void TForm1::ShowModeResults() {
    FSession.EndChallengeIfDue();
    const zumeko::Mode mode = FSession.GameMode();
    if ((mode == zumeko::Mode::Challenge && !FSession.FinishedChallenge()) ||
        (mode != zumeko::Mode::Challenge && mode != zumeko::Mode::Daily)) {
        return;  // nothing ended to show
    }
    if (mode == zumeko::Mode::Challenge) {
        ResultsWindow()->ShowChallenge(*FSession.FinishedChallenge());
    } else {
        ResultsWindow()->ShowDaily(FSession.DailyDate(), FSession.TodaysHands(),
                                   FSession.DailyResultsNow());
    }
    ShowResultsWindow();
}

TModeResultsWindow *TForm1::ResultsWindow() {
    if (!FResultsWindow) {
        FResultsWindow = new TModeResultsWindow(SkinData1, this);
        FResultsWindow->setWindowFlag(Qt::Window);
    }
    return FResultsWindow;
}

void TForm1::ShowResultsWindow() {
    FResultsWindow->show();
    FResultsWindow->raise();
    FResultsWindow->activateWindow();
}

QString TForm1::NoHelpText() {
    return tr("限时挑战中不能看提示或答案。");
}
