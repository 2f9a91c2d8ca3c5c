// The player's side of a round: the entry's keystroke filter and Enter key,
// the input method kept off in the entry, the check and the peek against the
// round the window holds, each verdict shown in the pop-up notice.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <utility>

#include "Unit1.h"
#include "components/BitBtn.h"
#include "components/MsnPopForm.h"
#include "components/Timer.h"
#include "core/entry.h"
#include "core/verdict.h"

namespace {

QString Tr(const char *text) {
    return QCoreApplication::translate("Verdict", text);
}

// The notice of a verdict, in the player's language: its title and message.
std::pair<QString, QString> NoticeOf(const zumeko::Verdict &verdict) {
    switch (verdict.kind) {
        case zumeko::VerdictKind::Right:
            return {Tr(QT_TRANSLATE_NOOP("Verdict", "你真行！！")),
                    Tr(QT_TRANSLATE_NOOP("Verdict", "正确，恭喜你！"))};
        case zumeko::VerdictKind::WrongValue:
            return {Tr(QT_TRANSLATE_NOOP("Verdict", "输入错误！")),
                    Tr(QT_TRANSLATE_NOOP("Verdict", "答案错误，请校对！\n\n计算结果为：%1 ！"))
                        .arg(QString::fromStdString(verdict.value.ToString()))};
        case zumeko::VerdictKind::NumberMismatch:
            return {Tr(QT_TRANSLATE_NOOP("Verdict", "输入错误")),
                    Tr(QT_TRANSLATE_NOOP("Verdict", "数字至少有一个与扑克牌不符！"))};
        case zumeko::VerdictKind::InputError:
            break;
    }
    return {Tr(QT_TRANSLATE_NOOP("Verdict", "输入错误")),
            Tr(QT_TRANSLATE_NOOP("Verdict", "您的输入有误！请重新校对输入。"))};
}

}  // namespace

void TForm1::Edit1KeyPress(QObject * /*Sender*/, QChar &Key) {
    if (!zumeko::KeystrokeAllowed(Key.unicode())) {
        Key = QChar(0);
    }
}

void TForm1::Edit1KeyDown(QObject * /*Sender*/, int &Key, Qt::KeyboardModifiers /*Shift*/) {
    if (Key == 13) {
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

bool TForm1::NumbersMatchCards() {
    const std::optional<std::array<int, 4>> cards = FRound.DealtValues();
    return cards && zumeko::NumbersMatchCards(Edit1->text().toStdString(), *cards);
}

void TForm1::BitBtn2Click(QObject * /*Sender*/) {
    if (Edit1->text().isEmpty()) {
        return;
    }
    Timer1->SetEnabled(false);
    if (!NumbersMatchCards()) {
        const auto [title, message] = NoticeOf({zumeko::VerdictKind::NumberMismatch, {}});
        ShowNotice(title, message);
        return;
    }
    const std::optional<zumeko::Verdict> verdict =
        zumeko::JudgeEntry(Edit1->text().toStdString(), FRound.DealtValues());
    if (!verdict) {
        return;
    }
    if (verdict->kind == zumeko::VerdictKind::Right) {
        FRound.MarkSolved(FEpochClock());
    }
    const auto [title, message] = NoticeOf(*verdict);
    ShowNotice(title, message);
}

void TForm1::BitBtn3Click(QObject * /*Sender*/) {
    if (FRound.IsDealt()) {
        FRound.CountPeek();
    }
    ShowNotice(Tr(QT_TRANSLATE_NOOP("Verdict", "查看答案")),
               QString::fromStdString(FRound.Solution()));
}

void TForm1::ShowNotice(const QString &title, const QString &message) {
    suiMSNPopForm1->SetMessageText(message);
    suiMSNPopForm1->SetTitle(title);
    suiMSNPopForm1->ShowPop();
}
