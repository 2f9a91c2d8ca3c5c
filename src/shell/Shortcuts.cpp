#include "shell/Shortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "Unit1.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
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
    if (!FRulesBox) {
        FRulesBox = new QMessageBox(this);
        FRulesBox->setObjectName(QStringLiteral("RulesBox"));
        FRulesBox->setIcon(QMessageBox::Information);
        FRulesBox->setStandardButtons(QMessageBox::Ok);
        FRulesBox->setEscapeButton(QMessageBox::Ok);
        // Qt's own caption would stay English in the Chinese window.
        FRulesBox->button(QMessageBox::Ok)->setText(tr("确定"));
        FRulesBox->setWindowModality(Qt::NonModal);
        FRulesBox->setFont(font());
        // Back to the game window, so its keys work at once.
        connect(FRulesBox, &QDialog::finished, this, [this] { activateWindow(); });
    }
    FRulesBox->setWindowTitle(fortune ? tr("游戏说明") : tr("游戏规则"));
    FRulesBox->setText(text.join(QLatin1Char('\n')));
    FRulesBox->show();
    FRulesBox->raise();
    FRulesBox->activateWindow();
}
