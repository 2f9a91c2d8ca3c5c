// The player's side of a round: the entry's keystroke filter and Enter key,
// the input method kept off in the entry, the check and the peek through the
// game session, each answer shown in the pop-up notice.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <utility>

#include "Unit1.h"
#include "components/BitBtn.h"
#include "components/MsnPopForm.h"
#include "core/entry.h"
#include "core/verdict.h"
#include "game/PlayWords.h"
#include "i18n/EntryFaultTexts.h"
#include "i18n/PlayTexts.h"
#include "i18n/VerdictTexts.h"
#include "shell/EntryKeys.h"

namespace {

QString Tr(const char *text) {
    return QCoreApplication::translate("Verdict", text);
}

// Why an entry has no value, in the player's language.
QString FaultText(const zumeko::EntryFault &fault) {
    const zumeko::EntryFaultText text =
        zumeko::EntryFaultTextOf(fault.kind, fault.position, fault.symbol, fault.figure);
    QString worded = QCoreApplication::translate("EntryFault", text.text);
    for (const std::string &arg : text.args) {
        worded = worded.arg(QString::fromStdString(arg));
    }
    // A line of its own in the notice reads as a sentence; the terminal's texts follow a colon.
    if (!worded.isEmpty()) {
        worded[0] = worded[0].toUpper();
    }
    return worded;
}

// The notice of a verdict, in the player's language: its title and message.
std::pair<QString, QString> NoticeOf(const zumeko::Verdict &verdict, int target) {
    const zumeko::VerdictTexts texts = zumeko::VerdictTextsOf(verdict.kind, target);
    QString message = Tr(texts.message);
    if (verdict.kind == zumeko::VerdictKind::WrongValue) {
        message = message.arg(QString::fromStdString(verdict.value.ToString()));
        if (target != zumeko::Rules{}.target) {
            message = message.arg(target);
        }
    }
    if (verdict.kind == zumeko::VerdictKind::InputError) {
        // Why, on a line of its own.
        message += QLatin1Char('\n') + FaultText(verdict.fault);
    }
    return {Tr(texts.title), message};
}

}  // namespace

void TForm1::Edit1KeyPress(QObject * /*Sender*/, QChar &Key) {
    if (!zumeko::KeystrokeAllowed(Key.unicode(), RulesInPlay())) {
        Key = QChar(0);
    }
}

void TForm1::Edit1KeyDown(QObject * /*Sender*/, int &Key, Qt::KeyboardModifiers /*Shift*/) {
    if (Key == kVkReturn) {
        BitBtn2Click(BitBtn2);
    }
}

void TForm1::Edit1Enter(QObject * /*Sender*/) {
    // Digits and operators must go in as typed, not through a Chinese input
    // method's composition; pasting is not affected.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit1->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText |
                               Qt::ImhNoAutoUppercase);
    if (QInputMethod *method = QGuiApplication::inputMethod()) {
        method->reset();
        method->update(Qt::ImEnabled | Qt::ImHints);
    }
}

void TForm1::BitBtn2Click(QObject * /*Sender*/) {
    CheckAnswer();
}

void TForm1::CheckAnswer(zumeko::AnswerInput input) {
    const zumeko::CheckResult check = FSession.Check(Edit1->text().toStdString(), input);
    switch (check.kind) {
        case zumeko::CheckResult::Kind::NotDealt:
            if (FSession.Status().over) {
                ShowModeResults();  // a challenge over: nothing more is judged
                return;
            }
            ShowNotice(PlayText(zumeko::kHintTitleText), PlayText(zumeko::kDealFirstText));
            return;
        case zumeko::CheckResult::Kind::Empty:
            return;  // nothing entered: the round goes on
        case zumeko::CheckResult::Kind::Judged:
            break;
    }
    // In a challenge the next hand is on the table at once.
    if (check.nextDealt) {
        Edit1->clear();
        ShowDealtRound(FSession.CurrentRound());
        return;
    }
    // A right answer stopped the clock: it shows the time the records keep.
    if (check.solvedNow) {
        FollowClock();
        ShowClock(FSession.Seconds());
    }
    const auto [title, message] = NoticeOf(*check.verdict, FSession.CurrentRound().Rules().target);
    ShowNotice(title, message);
    FollowMode();
}

void TForm1::BitBtn3Click(QObject * /*Sender*/) {
    if (!FSession.HelpAllowed()) {
        ShowNotice(Tr(QT_TRANSLATE_NOOP("Verdict", "查看答案")), NoHelpText());
        Edit1->setFocus();
        return;
    }
    const std::optional<std::string> solution = FSession.Peek();
    ShowNotice(Tr(QT_TRANSLATE_NOOP("Verdict", "查看答案")),
               solution ? ExpressionText(*solution) : PlayText(zumeko::kDealFirstText));
    // The player answers next, in the entry, whatever was clicked to peek.
    Edit1->setFocus();
}

void TForm1::ShowNotice(const QString &title, const QString &message, int stayMs) {
    suiMSNPopForm1->SetMessageText(message);
    suiMSNPopForm1->SetTitle(title);
    if (stayMs > 0) {
        suiMSNPopForm1->ShowPopFor(stayMs);
    } else {
        suiMSNPopForm1->ShowPop();
    }
}
