// The statistics window's views of the other ways to play: a choice of the
// mode between the buttons, and for each mode but the classic one its
// figures in the place of the classic table and charts. The figures are
// the game session's (core/modes.h); this only words them.
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "components/Application.h"
#include "components/BarChart.h"
#include "components/FlatPanel.h"
#include "game/RecordsWindow.h"

namespace {

// The choice's items, in the order of the mode menu.
constexpr zumeko::Mode kChoiceModes[] = {zumeko::Mode::Classic, zumeko::Mode::Challenge,
                                         zumeko::Mode::Daily, zumeko::Mode::Practice};

QString ModeName(zumeko::Mode mode) {
    switch (mode) {
        case zumeko::Mode::Challenge:
            return TRecordsWindow::tr("限时挑战");
        case zumeko::Mode::Daily:
            return TRecordsWindow::tr("每日一题");
        case zumeko::Mode::Practice:
            return TRecordsWindow::tr("错题练习");
        case zumeko::Mode::Classic:
            break;
    }
    return TRecordsWindow::tr("经典");
}

// One mode's figures in a few lines, its name first.
QString ModeText(const zumeko::ModeFigures &f, zumeko::Mode mode) {
    const QString none = TRecordsWindow::tr("无");
    if (mode == zumeko::Mode::Challenge) {
        QStringList recent;
        for (const std::int64_t score : f.recentChallenges) {
            recent << QString::number(score);
        }
        return TRecordsWindow::tr("限时挑战\n  挑战次数：%1\n  最好得分：%2\n  最近得分：%3\n")
            .arg(f.challenges)
            .arg(f.challengeBest ? QString::number(*f.challengeBest) : none)
            .arg(recent.isEmpty() ? none : recent.join(TRecordsWindow::tr("、")));
    }
    if (mode == zumeko::Mode::Daily) {
        return TRecordsWindow::tr("每日一题\n  玩过的天数：%1\n  连续天数：%2\n  今天：%3\n")
            .arg(f.dailyDays)
            .arg(f.dailyStreak)
            .arg(QString::fromStdString(zumeko::DailyMarks(f.dailyToday)));
    }
    return TRecordsWindow::tr("错题练习\n  要练的牌：%1\n  今天该练：%2\n  已独立解出：%3 次\n")
        .arg(f.practiceHands)
        .arg(f.practiceDue)
        .arg(f.practiceSolves);
}

}  // namespace

void TRecordsWindow::MakeModeView() {
    FModeChoice = new QComboBox(Client());
    FModeChoice->setObjectName(QStringLiteral("ModeChoice"));
    FModeChoice->setAccessibleName(tr("显示哪种玩法的成绩"));
    for (const zumeko::Mode mode : kChoiceModes) {
        FModeChoice->addItem(ModeName(mode), static_cast<int>(mode));
    }
    FModeChoice->hide();
    connect(FModeChoice, &QComboBox::activated, this, TApplication::Guarded([this](int item) {
                FModeShown = kChoiceModes[std::clamp(item, 0, int(std::size(kChoiceModes)) - 1)];
                ShowChosenMode();
            }));

    // Where the classic table and charts are, so nothing else moves.
    FModePanel = new TFlatPanel(Client());
    FModePanel->setObjectName(QStringLiteral("ModeFiguresPanel"));
    FModePanel->setGeometry(8, 8, 440, 362);
    FModeText = new QLabel(FModePanel);
    FModeText->setObjectName(QStringLiteral("ModeFiguresText"));
    FModeText->setGeometry(10, 8, 420, 346);
    FModeText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FModeText->setWordWrap(true);
    FModePanel->hide();
}

void TRecordsWindow::SetModeShown(zumeko::Mode mode) {
    FModeShown = mode;
    if (isVisible()) {
        Refresh();
    }
}

void TRecordsWindow::FillModeChoice() {
    if (!FLoadModes) {
        return;
    }
    // Cheap: the challenges' and the days' figures come from indexes.
    const std::optional<zumeko::ModeFigures> figures = FLoadModes(false);
    FModesPlayed = figures && (figures->challenges > 0 || figures->dailyDays > 0);
}

void TRecordsWindow::PlaceChoices() {
    // Each choice has the whole room between the buttons, where its longest
    // text shows whole in either language. With both, the rules' choice
    // takes a row of its own under the buttons, the window growing by it
    // (also while a mode's view hides that choice, so the window keeps its
    // size as the player goes through the views); the buttons stay.
    const bool both = FModeChoice->isVisibleTo(this) && RulesOffered();
    FModeChoice->setGeometry(kChoiceLeft, kChoiceTop, kChoiceWidth, kChoiceHeight);
    FRulesChoice->setGeometry(kChoiceLeft, both ? kChoiceTop + kChoiceHeight + 6 : kChoiceTop,
                              kChoiceWidth, kChoiceHeight);
    SetClientSize(kClientWidth, both ? kClientHeight + kChoiceHeight + 6 : kClientHeight);
}

void TRecordsWindow::ShowChosenMode() {
    if (!FLoadModes) {
        return;
    }
    const bool classic = FModeShown == zumeko::Mode::Classic;
    FModeChoice->setVisible(FModesPlayed || !classic);
    FModeChoice->setCurrentIndex(
        int(std::find(std::begin(kChoiceModes), std::end(kChoiceModes), FModeShown) -
            std::begin(kChoiceModes)));
    QWidget *const classicParts[] = {FFigures, FNote, FTimesCaption, FTimes, FBandsCaption, FBands};
    for (QWidget *classicPart : classicParts) {
        classicPart->setVisible(classic);
    }
    FModePanel->setVisible(!classic);
    // The modes' figures are of every set of rules.
    FRulesChoice->setVisible(classic && RulesOffered());
    PlaceChoices();
    if (classic) {
        return;
    }
    const std::optional<zumeko::ModeFigures> figures =
        FLoadModes(FModeShown == zumeko::Mode::Practice);
    FModeText->setText(figures ? ModeText(*figures, FModeShown).trimmed() : QString());
    FModeText->setAccessibleName(FModeText->text());
}
