// The notice of each verdict, as source texts of the "Verdict" context: the
// game's sliding notice and zumeko-cli's check show the same words, so they
// stand here once, for each front end to translate its own way. A wrong
// value's message holds %1 for the value the entry gives and, for a target
// other than 24, %2 for the target.
#pragma once

#include "core/verdict.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

struct VerdictTexts {
    const char *title;
    const char *message;
};

inline VerdictTexts VerdictTextsOf(VerdictKind kind, int target = 24) {
    switch (kind) {
        case VerdictKind::Right:
            return {QT_TRANSLATE_NOOP("Verdict", "你真行！！"),
                    QT_TRANSLATE_NOOP("Verdict", "正确，恭喜你！")};
        case VerdictKind::WrongValue:
            if (target != 24)
                return {QT_TRANSLATE_NOOP("Verdict", "输入错误！"),
                        QT_TRANSLATE_NOOP("Verdict",
                                          "答案错误，请校对！\n\n计算结果为：%1，要算成 %2 ！")};
            return {QT_TRANSLATE_NOOP("Verdict", "输入错误！"),
                    QT_TRANSLATE_NOOP("Verdict", "答案错误，请校对！\n\n计算结果为：%1 ！")};
        case VerdictKind::NumberMismatch:
            return {QT_TRANSLATE_NOOP("Verdict", "输入错误"),
                    QT_TRANSLATE_NOOP("Verdict", "数字至少有一个与扑克牌不符！")};
        case VerdictKind::InputError:
            break;
    }
    return {QT_TRANSLATE_NOOP("Verdict", "输入错误"),
            QT_TRANSLATE_NOOP("Verdict", "您的输入有误！请重新校对输入。")};
}

}  // namespace zumeko
