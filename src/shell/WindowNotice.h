// The main window's notice: where it goes and what it wears.
#pragma once

class TForm1;

// Ties the window's notice to it: the notice comes up beside or over the
// window, on its screen, never over the cards, their values, the entry or the
// title bar, at the same place on the window wherever the window stands. It
// wears the window's skin, now and whenever another loads.
void TieNoticeToWindow(TForm1 &window);
