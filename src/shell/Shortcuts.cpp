#include "shell/Shortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/MessageForm.h"
#include "shell/EntryKeys.h"

namespace {

constexpr char kKeyPressedProperty[] = "zumekoPressedFromKeyboard";

// On the classic desktop Enter presses the focused button, as Space does;
// Qt buttons outside dialogs take only Space. The filter also notes how each
// press came, for the skin menu that opens under its button from the keys.
class TButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button) {
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto *key = static_cast<QKeyEvent *>(event);
                const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
                if (key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
                    button->setProperty(kKeyPressedProperty, true);
                } else if (IsReturnKey(key->key()) && mods == Qt::NoModifier) {
                    if (!key->isAutoRepeat() && button->isEnabled()) {
                        button->setProperty(kKeyPressedProperty, true);
                        button->click();
                    }
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                button->setProperty(kKeyPressedProperty, false);
                break;
            default:
                break;
        }
        return false;
    }
};

}  // namespace

bool PressedFromKeyboard(const QAbstractButton *button) {
    return button && button->property(kKeyPressedProperty).toBool();
}

void TForm1::CreateShortcuts() {
    auto *keys = new TButtonKeys(this);
    for (QPushButton *button : Client()->findChildren<QPushButton *>()) {
        button->installEventFilter(keys);
    }

    // The desktop's standard game actions: new game, quit, help.
    auto shortcut = [this](const QKeySequence &sequence, const char *name, auto handler) {
        auto *made = new QShortcut(sequence, this);
        made->setObjectName(QLatin1String(name));
        made->setContext(Qt::WindowShortcut);
        connect(made, &QShortcut::activated, this, TApplication::Guarded(handler));
    };
    // As Esc: the cancel button, so nothing happens on the fortune panel.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), "NewShortcut", [this] { PressCancelButton(); });
    // Closing every window ends the program, as closing the last one does,
    // within its bound even if a window's closing does not return.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), "QuitShortcut", [] {
        TApplication::BoundTheEnd();
        QApplication::closeAllWindows();
    });
    shortcut(QKeySequence(Qt::Key_F1), "HelpShortcut", [this] { ShowRules(); });
}

void TForm1::ShowRules() {
    // The rules of the panel in view, as its labels read, top to bottom.
    const bool fortune = Panel1->isVisible();
    TFlatPanel *panel = fortune ? FlatPanel4 : FlatPanel1;
    QList<QLabel *> lines = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    std::sort(lines.begin(), lines.end(),
              [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    QStringList text;
    for (const QLabel *line : lines) {
        text << line->text();
    }
    if (!fortune) {
        // What the four lines leave out: the keys and menu beyond the buttons, and how
        // answers may be written.
        text << QString() << tr("另外：")
             << tr("· 按 H 看提示：先是第一步，再是第二步，然后是整个算式。")
             << tr("· 在窗口上单击右键（或按菜单键）打开游戏菜单：提示、难度、规则和成绩统计。")
             << tr("· ^ 是乘方：2^3 等于 8，3^2 等于 9。")
             << tr("· 可以借助分数：8/(3-8/3) 中的 8/3 照样参加计算，只要结果正好是 24。")
             << tr("· Ctrl+H 打开成绩统计：每种难度的局数、解出的局数、最快和中位用时，"
                   "以及没有看答案或提示就连续解出的局数。");
    }
    if (!FRulesBox) {
        FRulesBox = new TMessageForm(SkinData1, this);
        FRulesBox->setObjectName(QStringLiteral("RulesBox"));
        FRulesBox->SetButtons({tr("确定")});
        // Back to the game window, so its keys work at once.
        connect(FRulesBox, &TMessageForm::Answered, this, [this] { activateWindow(); });
    }
    FRulesBox->SetCaption(fortune ? tr("游戏说明") : tr("游戏规则"));
    FRulesBox->SetText(text.join(QLatin1Char('\n')));
    if (FRulesBox->isHidden()) {
        FRulesBox->CenterOver(this);
    }
    FRulesBox->show();
    FRulesBox->raise();
    FRulesBox->activateWindow();
    FRulesBox->FocusDefault();
}
