/*
 * Asks for a target number in a small application-modal window and hands it to the callback given
 * at construction. Open loads the current target into the spin box and shows the window, so one
 * instance can be opened again and again. The 确定 button and the Enter key both end in Accept,
 * which closes the window and then calls back; 取消 closes it without a call.
 */
#include "game/TargetDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/rules.h"
#include "shell/CaptionFace.h"

namespace {

TBitBtn *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &text) {
    auto *button = new TBitBtn(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(text);
    // A QPushButton answers Enter when it is auto-default; with that off, Enter is left to the
    // window's keyPressEvent.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TTargetDialog::TTargetDialog(Accepted accepted, TSkinData *skinData, QWidget *parent)
    : TForm(parent), FAccepted(std::move(accepted)) {
    setObjectName(QStringLiteral("TargetDialog"));
    // Closing the dialog must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    SetCaption(tr("目标点数"));
    setAccessibleName(tr("目标点数"));
    SetClientSize(232, 84);

    auto *label = new QLabel(
        tr("要算成的数（%1 到 %2）：").arg(zumeko::kMinTarget).arg(zumeko::kMaxTarget), Client());
    label->setObjectName(QStringLiteral("TargetLabel"));
    label->setGeometry(12, 14, 150, 22);
    FTarget = new QSpinBox(Client());
    FTarget->setObjectName(QStringLiteral("TargetSpin"));
    FTarget->setGeometry(164, 14, 56, 22);
    // QSpinBox clamps to this range, so an Open with a target below kMinTarget shows kMinTarget.
    FTarget->setRange(zumeko::kMinTarget, zumeko::kMaxTarget);
    FTarget->setAccessibleName(label->text());
    label->setBuddy(FTarget);

    FOkButton = MakeButton(Client(), "OkButton", QRect(38, 50, 80, 25), tr("确定"));
    FCancelButton = MakeButton(Client(), "CancelButton", QRect(128, 50, 80, 25), tr("取消"));
    FCancelButton->SetCancel(true);
    connect(FOkButton, &QPushButton::clicked, this, TApplication::Guarded([this] { Accept(); }));
    connect(FCancelButton, &QPushButton::clicked, this, [this] { close(); });
    setTabOrder(FTarget, FOkButton);
    setTabOrder(FOkButton, FCancelButton);

    // Bound last, so that a skin already loaded reaches every control; its
    // title bar draws the caption in the game's face.
    UseCaptionFace();
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    WinSkinForm1->SetSkinData(skinData);
}

TTargetDialog::~TTargetDialog() = default;

void TTargetDialog::Open(int target) {
    FTarget->setValue(target);
    if (parentWidget()) {
        CenterOver(parentWidget()->window());
    }
    show();
    raise();
    activateWindow();
    FTarget->setFocus(Qt::OtherFocusReason);
    // With the old number selected, typing replaces it: 36 typed over 24 gives 36.
    FTarget->selectAll();
}

void TTargetDialog::Accept() {
    // What is typed counts even before the spin box has read it.
    FTarget->interpretText();
    // Read before the callback runs, which may change the rules or open the dialog anew.
    const int target = FTarget->value();
    close();
    // Calling an empty std::function would throw; without a callback the number is dropped.
    if (FAccepted) {
        FAccepted(target);
    }
}

void TTargetDialog::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The last parentheses run the guarded call at once, as a click on 确定 would.
        TApplication::Guarded([this] { Accept(); })();
        return;
    }
    TForm::keyPressEvent(event);
}
