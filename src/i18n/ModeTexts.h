// The words both front ends give the modes' shared results, as source texts
// of the "Mode" context: the line a player copies to share a day's daily
// hands reads the same from the game and from zumeko-cli.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

// %1 the date (YYYY-MM-DD), %2 the marks (●●●○●), %3 the time spent (1:42).
inline constexpr const char *kDailyShareText = QT_TRANSLATE_NOOP("Mode", "Zumeko 每日 %1 %2 %3");

}  // namespace zumeko
