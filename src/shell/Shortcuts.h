// The main window's keys beyond the controls' own: Enter on a focused button
// presses it, and the desktop's standard game shortcuts (Ctrl+N deals as Esc
// does, Ctrl+Q quits, F1 shows the rules).
#pragma once

class QAbstractButton;

// Whether the last press of `button` came from the keyboard (Space or Enter)
// rather than the mouse.
bool PressedFromKeyboard(const QAbstractButton *button);
