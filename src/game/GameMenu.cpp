// The game menu: 提示 (H), the difficulty the deal keeps to, and 成绩
// (Ctrl+H). It opens on a right click on the game panel, on the Menu key and
// on Shift+F10, the desktop's keys for a context menu; its keys follow the
// desktop's standard game actions. The hints lead to the hand's easiest
// solution one step at a time, as the game session gives them. And the answer
// entry's editing menu, in the window's language and look.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>

#include "Unit1.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
#include "core/difficulty.h"
#include "game/PlayWords.h"
#include "i18n/PlayTexts.h"

namespace {

const char *const kHintTitle = QT_TRANSLATE_NOOP("TForm1", "提示");

struct DifficultyItem {
    const char *name;
    const char *caption;
    std::optional<zumeko::Band> band;
};

// In menu order; the first is the default.
const DifficultyItem kDifficultyItems[] = {
    {"DifficultyAny", QT_TRANSLATE_NOOP("TForm1", "随机"), std::nullopt},
    {"DifficultyEasy", QT_TRANSLATE_NOOP("TForm1", "简单"), zumeko::Band::Easy},
    {"DifficultyMedium", QT_TRANSLATE_NOOP("TForm1", "中等"), zumeko::Band::Medium},
    {"DifficultyHard", QT_TRANSLATE_NOOP("TForm1", "困难"), zumeko::Band::Hard},
};

// What an item keeps to tell its band: the band's keyword, empty for 随机.
QString BandData(std::optional<zumeko::Band> band) {
    return band ? QString::fromLatin1(zumeko::BandKeyword(*band)) : QString();
}

std::optional<zumeko::Band> BandOfItem(const QAction *item) {
    return zumeko::ParseBand(item->data().toString().toStdString());
}

// The X11 desktop turns the Menu key into a context-menu request for the focus
// before the key itself arrives. In the entry that request would open the
// entry's editing menu and swallow the key, so the game menu would never
// come; the request is dropped there and the key opens the game menu, as
// Shift+F10 does. A right click still opens the editing menu.
class KeyboardMenuToGame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The items of a line edit's standard editing menu, by the names newer Qt
// gives them and by Qt's own captions, with the captions they take here:
// Qt's would stay English, since no catalogue of Qt's is loaded.
struct EditingItem {
    const char *name;
    const char *qtCaption;
    const char *caption;
};

const EditingItem kEditingItems[] = {
    {"edit-undo", "&Undo", QT_TRANSLATE_NOOP("TForm1", "撤销")},
    {"edit-redo", "&Redo", QT_TRANSLATE_NOOP("TForm1", "重做")},
    {"edit-cut", "Cu&t", QT_TRANSLATE_NOOP("TForm1", "剪切")},
    {"edit-copy", "&Copy", QT_TRANSLATE_NOOP("TForm1", "复制")},
    {"edit-paste", "&Paste", QT_TRANSLATE_NOOP("TForm1", "粘贴")},
    {"edit-delete", "Delete", QT_TRANSLATE_NOOP("TForm1", "删除")},
    {"select-all", "Select All", QT_TRANSLATE_NOOP("TForm1", "全选")},
};

const EditingItem *ItemOf(const QAction &action) {
    const QString caption = action.text().section(QLatin1Char('\t'), 0, 0);
    for (const EditingItem &item : kEditingItems) {
        if (action.objectName() == QLatin1String(item.name) ||
            (action.objectName().isEmpty() &&
             caption == QCoreApplication::translate("QLineEdit", item.qtCaption))) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

void TForm1::CreateGameMenu() {
    GameMenu = new QMenu(this);
    GameMenu->setObjectName(QStringLiteral("GameMenu"));
    GameMenu->setAccessibleName(tr("游戏菜单"));

    // H and the menu's keys belong to the game panel: an action of the panel
    // is live while the panel shows, wherever the focus is in the window.
    HintItem = new QAction(tr(kHintTitle), GameMenu);
    HintItem->setObjectName(QStringLiteral("HintItem"));
    HintItem->setShortcut(QKeySequence(Qt::Key_H));
    HintItem->setShortcutContext(Qt::WindowShortcut);
    GameMenu->addAction(HintItem);
    FlatPanel3->addAction(HintItem);

    DifficultyMenu = GameMenu->addMenu(tr("难度"));
    DifficultyMenu->setObjectName(QStringLiteral("DifficultyMenu"));
    DifficultyMenu->setAccessibleName(DifficultyMenu->title());
    auto *bands = new QActionGroup(DifficultyMenu);
    bands->setExclusive(true);
    QAction **const members[] = {&DifficultyAny, &DifficultyEasy, &DifficultyMedium,
                                 &DifficultyHard};
    for (std::size_t i = 0; i < std::size(kDifficultyItems); ++i) {
        const DifficultyItem &item = kDifficultyItems[i];
        auto *action = new QAction(tr(item.caption), bands);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(!item.band);
        action->setData(BandData(item.band));
        DifficultyMenu->addAction(action);
        *members[i] = action;
        connect(action, &QAction::triggered, this,
                TApplication::Guarded([this, action] { DifficultyClick(action); }));
    }

    CreateRulesMenu();
    CreateModeMenu();

    GameMenu->addSeparator();
    RecordsItem = new QAction(tr("成绩"), GameMenu);
    RecordsItem->setObjectName(QStringLiteral("RecordsItem"));
    RecordsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    RecordsItem->setShortcutContext(Qt::WindowShortcut);
    GameMenu->addAction(RecordsItem);
    addAction(RecordsItem);

    GameMenuKey = new QAction(GameMenu->accessibleName(), FlatPanel3);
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
    Edit1->installEventFilter(new KeyboardMenuToGame(Edit1));
    Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit1, &QWidget::customContextMenuRequested, this,
            TApplication::Guarded([this](const QPoint &at) { PopupEntryMenu(at); }));
    // A right click anywhere on the panel but in the entry, which keeps its
    // own editing menu.
    FlatPanel3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FlatPanel3, &QWidget::customContextMenuRequested, this,
            TApplication::Guarded(
                [this](const QPoint &at) { PopupGameMenu(FlatPanel3->mapToGlobal(at)); }));
}

void TForm1::PopupEntryMenu(const QPoint &at) {
    QMenu *menu = Edit1->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("EntryMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (const EditingItem *item = ItemOf(*action)) {
            // The shortcut Qt shows after a tab stays.
            const QString text = action->text();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            action->setText(tr(item->caption) + (tab >= 0 ? text.mid(tab) : QString()));
            action->setObjectName(QLatin1String(item->name));
        }
    }
    // A child of the window, so that its menu drawing takes it over as it
    // does the game menu.
    menu->setParent(this, menu->windowFlags());
    menu->popup(Edit1->mapToGlobal(at));
}

void TForm1::PopupGameMenu(const QPoint &globalPos) {
    GameMenu->popup(globalPos);
}

void TForm1::SetDifficulty(std::optional<zumeko::Band> band) {
    FSession.SetBand(band);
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
    const zumeko::HintResult hint = FSession.NextHint();
    if (hint.refused) {
        ShowNotice(PlayText(zumeko::kHintTitleText), NoHelpText());
        Edit1->setFocus();
        return;
    }
    // Long enough to work the step out, however soon after the last one it comes.
    constexpr int kHintStayMs = 4000;
    ShowNotice(PlayText(zumeko::kHintTitleText),
               hint.dealt ? HintText(hint) : PlayText(zumeko::kDealFirstText), kHintStayMs);
    Edit1->setFocus();  // from the menu too, the next step is typed
}
