// The screenshot tools' picture of a desktop: the given top-level windows
// drawn where they stand on the screen, at the screen's pixel density.
#pragma once

#include <QImage>
#include <QList>

class QWidget;

// A window without a skin's chrome gets a plain title bar drawn above it,
// standing in for the desktop's own. Hidden windows are left out.
QImage Desktop(const QList<QWidget *> &windows);

// Points HOME and the data and settings folders at a temporary folder for the
// rest of the run, so that the rounds the tools play and the settings they
// change never reach the real home. Call before the application is made.
void UseScratchFolders();
