// The key handling of the two answer entries. The window's handlers see keys
// the classic desktop way: the key-down handler gets every key first, with
// Enter as the virtual key kVkReturn; then each typed character goes through
// the key-press handler, which may drop it by setting it to QChar(0).
#pragma once

#include <QChar>
#include <QObject>

class QKeyEvent;
class QLineEdit;
class TForm1;

// The virtual key code the key-down handler receives for Enter and Return.
inline constexpr int kVkReturn = 13;
// The characters the key-press handler receives for Backspace and Enter.
inline constexpr QChar kBackspaceChar = QChar(u'\b');
inline constexpr QChar kReturnChar = QChar(u'\r');

// Return on the main keyboard or Enter on the keypad: one key to the player.
inline bool IsReturnKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Installed on Edit1 and Edit2; also calls Edit1's enter handler when it
// takes the focus. Shortcuts (Ctrl+V and the like) and keys that type
// nothing are not characters and pass untouched; a letter the entry drops
// is left to the window's shortcuts (H for a hint).
class TEntryKeys : public QObject {
public:
    TEntryKeys(TForm1 *form, QLineEdit *entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(QLineEdit *edit, QKeyEvent *event);
    // Whether a shortcut may have a key the entry would not take anyway.
    bool LeaveToShortcut(QKeyEvent *event);

    TForm1 *FForm;
    QLineEdit *FEntry;  // the answer entry, Edit1
};
