// Every program built from tests/gui runs in a home of its own: before main,
// a TempHome (tests/support/temp_home.h) points HOME and the XDG data,
// config and cache folders at a fresh temporary folder, removed at exit, so
// nothing a test does can read or change the player's real settings or
// records.
#pragma once

#include <QString>

// The temporary home folder.
QString TestHomePath();
// Forgets the window's settings, so the next window starts as on a first
// start; a test's init() calls it.
void ForgetSettings();
