// Keeping windows on the screen they belong to.
#pragma once

#include <QRect>

class QScreen;
class QWidget;

// The screen `widget` is on: its window's own once that window is made; before
// that, the screen of the window that owns it (a dialog opens over its owner),
// or, for a window of no owner, the screen it was put on or stands on. The
// primary screen when there is nothing to go by, or no widget. Null only when
// there is no screen at all.
QScreen *ScreenOf(const QWidget *widget);

// The part of that screen that windows may take (the desktop's panels left
// out); empty when there is no screen.
QRect AvailableArea(const QWidget *widget);

// `rect` moved the least way that puts it wholly inside `area`. Wider or taller
// than the area, it has its left or top edge on the area's, where a title bar
// stays in reach. An empty area leaves it where it is.
QRect ClampedInto(QRect rect, const QRect &area);
