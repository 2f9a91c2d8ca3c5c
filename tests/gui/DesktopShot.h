// The screenshot tools' picture of a desktop: the given top-level windows
// drawn where they stand on the screen, at the screen's pixel density.
#pragma once

#include <QImage>
#include <QList>

class QWidget;

// A window without a skin's chrome gets a plain title bar drawn above it,
// standing in for the desktop's own. Hidden windows are left out. Under a
// real X server the picture is the screen itself around the windows.
// With `wholeScreen` the picture is the whole screen, not the part around the
// windows.
QImage Desktop(const QList<QWidget *> &windows, bool wholeScreen = false);
