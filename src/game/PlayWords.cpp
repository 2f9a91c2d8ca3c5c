/*
 * Turns hint steps and expressions into translated text for display, with HintText building on the
 * other functions.
 */
#include "game/PlayWords.h"

#include <QCoreApplication>
#include <QStringList>

#include "i18n/PlayTexts.h"

QString PlayText(const char *source) {
    return QCoreApplication::translate("Play", source);
}

QString StepText(const zumeko::HintStep &step) {
    QString text = QString::fromStdString(zumeko::FormatStep(step));
    text.replace(QStringLiteral(" * "), QStringLiteral(" × "));
    text.replace(QStringLiteral(" / "), QStringLiteral(" ÷ "));
    return text;
}

QString ExpressionText(const std::string &expression) {
    QString text = QString::fromStdString(expression);
    text.replace(QLatin1Char('*'), QStringLiteral("×"));
    text.replace(QLatin1Char('/'), QStringLiteral("÷"));
    return text;
}

QString HintText(const zumeko::HintResult &hint) {
    // A hint without steps gives the whole solution instead.
    if (hint.steps.empty()) {
        return PlayText(zumeko::kHintWholeText).arg(ExpressionText(hint.expression));
    }
    QStringList lines;
    // The loop stops at the shorter of the two lists, so a step with no text of its own is left
    // out and the array is not read past its end.
    for (std::size_t k = 0; k < hint.steps.size() && k < zumeko::kHintStepTexts.size(); ++k) {
        lines << PlayText(zumeko::kHintStepTexts[k]).arg(StepText(hint.steps[k]));
    }
    return lines.join(QLatin1Char('\n'));
}
