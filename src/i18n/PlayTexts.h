// The words of a round's hints and of a press before the first deal, as
// source texts of the "Play" context: the game and zumeko-cli play show the
// hints the session gives in these words, each front end translating them
// its own way and writing the steps in its own signs.
#pragma once

#include <array>
#include <cstddef>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

inline constexpr const char *kHintTitleText = QT_TRANSLATE_NOOP("Play", "提示");
// The steps of a hint, in order; %1 is the step ("8 ÷ 3 = 8/3").
inline constexpr std::array<const char *, 2> kHintStepTexts = {
    QT_TRANSLATE_NOOP("Play", "第一步：%1"), QT_TRANSLATE_NOOP("Play", "第二步：%1")};
// The whole solution; %1 is its expression.
inline constexpr const char *kHintWholeText = QT_TRANSLATE_NOOP("Play", "完整算式：%1");
// Enter, a hint or a peek before the first deal.
inline constexpr const char *kDealFirstText = QT_TRANSLATE_NOOP("Play", "请先点击“开始发牌”。");

}  // namespace zumeko
