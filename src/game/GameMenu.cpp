// The game menu: 提示 (H), the difficulty the deal keeps to, and 成绩
// (Ctrl+H). It opens on a right click on the game panel, on the Menu key and
// on Shift+F10, the desktop's keys for a context menu; its keys follow the
// desktop's standard game actions. The hints lead to the hand's easiest
// solution one step at a time and are counted on the round.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QVariant>

#include "Unit1.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
#include "core/difficulty.h"

namespace {

const QString kHintTitle = QStringLiteral("提示");

struct DifficultyItem {
    const char *name;
    const char16_t *caption;
    std::optional<zumeko::Band> band;
};

// In menu order; the first is the default.
const DifficultyItem kDifficultyItems[] = {
    {"DifficultyAny", u"随机", std::nullopt},
    {"DifficultyEasy", u"简单", zumeko::Band::Easy},
    {"DifficultyMedium", u"中等", zumeko::Band::Medium},
    {"DifficultyHard", u"困难", zumeko::Band::Hard},
};

// What an item keeps to tell its band: the band's keyword, empty for 随机.
QString BandData(std::optional<zumeko::Band> band) {
    return band ? QString::fromLatin1(zumeko::BandKeyword(*band)) : QString();
}

std::optional<zumeko::Band> BandOfItem(const QAction *item) {
    return zumeko::ParseBand(item->data().toString().toStdString());
}

// A step as the notice writes it: "8 ÷ 3 = 8/3". The operators stand between
// blanks; a fraction's bar has none and stays a bar.
QString StepText(const zumeko::HintStep &step) {
    QString text = QString::fromStdString(zumeko::FormatStep(step));
    text.replace(QStringLiteral(" * "), QStringLiteral(" × "));
    text.replace(QStringLiteral(" / "), QStringLiteral(" ÷ "));
    return text;
}

// A whole expression holds whole numbers only, so every bar is a division.
QString ExpressionText(const std::string &expression) {
    QString text = QString::fromStdString(expression);
    text.replace(QLatin1Char('*'), QStringLiteral("×"));
    text.replace(QLatin1Char('/'), QStringLiteral("÷"));
    return text;
}

// The notice for the hint that follows `given` earlier ones: the first
// step, then the first two (the earlier one again, since the notice it was
// in has gone), then and from then on the whole expression.
QString HintText(const zumeko::Hint &hint, int given) {
    static const QString kOrdinals[] = {QStringLiteral("第一步"), QStringLiteral("第二步")};
    const int steps = std::min<int>(int(hint.steps.size()), int(std::size(kOrdinals)));
    if (given < steps) {
        QStringList lines;
        for (int i = 0; i <= given; ++i) {
            lines << kOrdinals[i] + QStringLiteral("：") + StepText(hint.steps[std::size_t(i)]);
        }
        return lines.join(QLatin1Char('\n'));
    }
    return QStringLiteral("完整算式：") + ExpressionText(hint.expression);
}

}  // namespace

void TForm1::CreateGameMenu() {
    GameMenu = new QMenu(this);
    GameMenu->setObjectName(QStringLiteral("GameMenu"));
    GameMenu->setAccessibleName(QStringLiteral("游戏菜单"));

    // H and the menu's keys belong to the game panel: an action of the panel
    // is live while the panel shows, wherever the focus is in the window.
    HintItem = new QAction(QStringLiteral("提示"), GameMenu);
    HintItem->setObjectName(QStringLiteral("HintItem"));
    HintItem->setShortcut(QKeySequence(Qt::Key_H));
    HintItem->setShortcutContext(Qt::WindowShortcut);
    GameMenu->addAction(HintItem);
    FlatPanel3->addAction(HintItem);

    DifficultyMenu = GameMenu->addMenu(QStringLiteral("难度"));
    DifficultyMenu->setObjectName(QStringLiteral("DifficultyMenu"));
    DifficultyMenu->setAccessibleName(QStringLiteral("难度"));
    auto *bands = new QActionGroup(DifficultyMenu);
    bands->setExclusive(true);
    QAction **const members[] = {&DifficultyAny, &DifficultyEasy, &DifficultyMedium,
                                 &DifficultyHard};
    for (std::size_t i = 0; i < std::size(kDifficultyItems); ++i) {
        const DifficultyItem &item = kDifficultyItems[i];
        auto *action = new QAction(QString::fromUtf16(item.caption), bands);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(!item.band);
        action->setData(BandData(item.band));
        DifficultyMenu->addAction(action);
        *members[i] = action;
        connect(action, &QAction::triggered, this,
                TApplication::Guarded([this, action] { DifficultyClick(action); }));
    }

    GameMenu->addSeparator();
    RecordsItem = new QAction(QStringLiteral("成绩"), GameMenu);
    RecordsItem->setObjectName(QStringLiteral("RecordsItem"));
    RecordsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    RecordsItem->setShortcutContext(Qt::WindowShortcut);
    GameMenu->addAction(RecordsItem);
    addAction(RecordsItem);

    GameMenuKey = new QAction(QStringLiteral("游戏菜单"), FlatPanel3);
    GameMenuKey->setObjectName(QStringLiteral("GameMenuKey"));
    GameMenuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    GameMenuKey->setShortcutContext(Qt::WindowShortcut);
    FlatPanel3->addAction(GameMenuKey);

    connect(HintItem, &QAction::triggered, this,
            TApplication::Guarded([this] { HintClick(HintItem); }));
    connect(RecordsItem, &QAction::triggered, this,
            TApplication::Guarded([this] { ShowRecords(); }));
    // From the keyboard the menu opens at the focus: under the entry's
    // caret, at the middle of another control, else of the panel.
    connect(GameMenuKey, &QAction::triggered, this, TApplication::Guarded([this] {
                QWidget *focus = QApplication::focusWidget();
                QPoint at = FlatPanel3->mapToGlobal(FlatPanel3->rect().center());
                if (focus && FlatPanel3->isAncestorOf(focus)) {
                    const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                    at = caret.isValid() ? focus->mapToGlobal(caret.bottomLeft())
                                         : focus->mapToGlobal(focus->rect().center());
                }
                PopupGameMenu(at);
            }));
    // A right click anywhere on the panel but in the entry, which keeps its
    // own editing menu.
    FlatPanel3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FlatPanel3, &QWidget::customContextMenuRequested, this,
            TApplication::Guarded(
                [this](const QPoint &at) { PopupGameMenu(FlatPanel3->mapToGlobal(at)); }));
}

void TForm1::PopupGameMenu(const QPoint &globalPos) {
    GameMenu->popup(globalPos);
}

void TForm1::SetDifficulty(std::optional<zumeko::Band> band) {
    FDifficulty = band;
    for (QAction *item : {DifficultyAny, DifficultyEasy, DifficultyMedium, DifficultyHard}) {
        if (BandOfItem(item) == band) {
            item->setChecked(true);
        }
    }
}

void TForm1::DifficultyClick(QObject *Sender) {
    if (const auto *item = qobject_cast<QAction *>(Sender)) {
        SetDifficulty(BandOfItem(item));
    }
}

void TForm1::HintClick(QObject * /*Sender*/) {
    if (!FRound.IsDealt()) {
        ShowNotice(kHintTitle, QStringLiteral("还没有发牌，请先按“开始发牌”。"));
        return;
    }
    const zumeko::Hint hint = zumeko::HintFor(FRound.Values());
    const int given = FRound.Hints();
    FRound.CountHint();
    ShowNotice(kHintTitle, HintText(hint, given));
}
