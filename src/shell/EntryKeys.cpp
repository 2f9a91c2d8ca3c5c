#include "shell/EntryKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "Unit1.h"
#include "components/Application.h"

TEntryKeys::TEntryKeys(TForm1 *form, QLineEdit *entry)
    : QObject(form), FForm(form), FEntry(entry) {}

bool TEntryKeys::eventFilter(QObject *watched, QEvent *event) {
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit) {
        return false;
    }
    bool consumed = false;
    auto guarded = TApplication::Guarded([&] {
        if (event->type() == QEvent::FocusIn && edit == FEntry) {
            FForm->Edit1Enter(edit);
        } else if (event->type() == QEvent::ShortcutOverride) {
            consumed = LeaveToShortcut(static_cast<QKeyEvent *>(event));
        } else if (event->type() == QEvent::KeyPress) {
            consumed = KeyPress(edit, static_cast<QKeyEvent *>(event));
        }
    });
    guarded();
    return consumed;
}

bool TEntryKeys::LeaveToShortcut(QKeyEvent *event) {
    // A line edit claims every key that types a character, which would keep
    // the window's one-letter keys (H for a hint) from ever working in it.
    // A character the entry would drop is the window's to have.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed.at(0).category() == QChar::Other_Control) {
        return false;
    }
    QChar c = typed.at(0);
    FForm->Edit1KeyPress(FEntry, c);
    if (!c.isNull()) {
        return false;
    }
    event->ignore();
    return true;
}

bool TEntryKeys::KeyPress(QLineEdit *edit, QKeyEvent *event) {
    int key = IsReturnKey(event->key()) ? kVkReturn : event->key();
    FForm->Edit1KeyDown(edit, key, event->modifiers());
    if (key == 0) {
        return true;  // the key-down handler swallowed the key
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    QString typed;
    if (event->key() == Qt::Key_Backspace) {
        typed = kBackspaceChar;
    } else if (IsReturnKey(event->key())) {
        typed = kReturnChar;
    } else {
        typed = event->text();
        for (QChar c : typed) {
            if (c.category() == QChar::Other_Control) {
                return false;  // Tab, Delete, Esc: keys, not characters
            }
        }
    }
    if (typed.isEmpty()) {
        return false;
    }
    QString kept;
    for (QChar c : typed) {
        FForm->Edit1KeyPress(edit, c);
        if (!c.isNull()) {
            kept += c;
        }
    }
    if (kept == typed) {
        return false;  // the entry handles the key as usual
    }
    if (!kept.isEmpty()) {
        edit->insert(kept.remove(kBackspaceChar).remove(kReturnChar));
    }
    return true;
}
