// The binder: restyles the controls of one window from the loaded skin and
// paints its frame.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Form.h"
#include "components/skin/SkinBrush.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinStyle.h"
#include "components/skin/SkinTitleBar.h"
#include "components/skin/WinSkinForm.h"

using zumeko::Skin;

namespace {

// Where a control's own settings are kept the first time the engine touches
// it, so that every later skin starts from them again.
constexpr char kOwnSheetProperty[] = "zumekoOwnStyleSheet";
constexpr char kOwnTextColorProperty[] = "zumekoOwnTextColor";

using Kind = TWinSkinForm::SkinControl;

std::optional<Kind> KindOf(const QWidget *w) {
    if (qobject_cast<const QMenu *>(w))
        return TWinSkinForm::xcPopupMenu;
    if (qobject_cast<const QMenuBar *>(w))
        return TWinSkinForm::xcMainMenu;
    if (qobject_cast<const QToolBar *>(w))
        return TWinSkinForm::xcToolbar;
    if (qobject_cast<const QDockWidget *>(w))
        return TWinSkinForm::xcControlbar;
    if (qobject_cast<const QComboBox *>(w))
        return TWinSkinForm::xcCombo;
    if (qobject_cast<const QCheckBox *>(w))
        return TWinSkinForm::xcCheckBox;
    if (qobject_cast<const QRadioButton *>(w))
        return TWinSkinForm::xcRadioButton;
    if (qobject_cast<const QProgressBar *>(w))
        return TWinSkinForm::xcProgress;
    if (qobject_cast<const QScrollBar *>(w))
        return TWinSkinForm::xcScrollbar;
    if (qobject_cast<const TBitBtn *>(w))
        return TWinSkinForm::xcBitBtn;
    if (qobject_cast<const QPushButton *>(w))
        return TWinSkinForm::xcButton;
    if (qobject_cast<const QToolButton *>(w))
        return TWinSkinForm::xcSpeedButton;
    if (qobject_cast<const QStatusBar *>(w))
        return TWinSkinForm::xcStatusBar;
    if (qobject_cast<const QTabBar *>(w) || qobject_cast<const QTabWidget *>(w)) {
        return TWinSkinForm::xcTab;
    }
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)) {
        return TWinSkinForm::xcEdit;
    }
    if (qobject_cast<const QGroupBox *>(w))
        return TWinSkinForm::xcGroupBox;
    // Plain panels only: labels, lists and memos are frames too.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return TWinSkinForm::xcPanel;
    return std::nullopt;
}

// The caption colour a push button was given by its owner, if any.
QColor OwnTextColor(QWidget *w) {
    if (auto *bitBtn = qobject_cast<TBitBtn *>(w)) {
        return bitBtn->FontColor();
    }
    if (!qobject_cast<QAbstractButton *>(w)) {
        return QColor();
    }
    const QVariant kept = w->property(kOwnTextColorProperty);
    if (kept.isValid()) {
        return kept.value<QColor>();
    }
    QColor own;
    if (w->styleSheet().isEmpty() && w->testAttribute(Qt::WA_SetPalette)) {
        const QColor set = w->palette().color(QPalette::Active, QPalette::ButtonText);
        if (set != QApplication::palette(w).color(QPalette::Active, QPalette::ButtonText)) {
            own = set;
        }
    }
    w->setProperty(kOwnTextColorProperty, own);
    return own;
}

// A skin changes colours and edges, never the face. Under a parent with a
// style sheet a widget no longer inherits its parent's font (it falls back
// to the application's), so every widget of the window keeps the font it
// has before the first sheet as a font of its own.
void PinFont(QWidget *w, bool &pinned) {
    if (!pinned) {
        w->setFont(w->font());
        pinned = true;
    }
}

// The part of the window `w` is hidden with: itself or the nearest ancestor
// below `form` hidden on purpose (a panel the player opens later), or none.
// A separate window (a menu) is never part of one.
QWidget *HiddenPart(QWidget *w, const QWidget *form) {
    for (QWidget *p = w; p && p != form && !p->isWindow(); p = p->parentWidget()) {
        if (p->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
            p->testAttribute(Qt::WA_WState_Hidden)) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace

TWinSkinForm::TWinSkinForm(TForm *form) : QObject(form), FForm(form) {
    setObjectName(QStringLiteral("WinSkinForm1"));
    form->installEventFilter(this);
}

TWinSkinForm::~TWinSkinForm() = default;

void TWinSkinForm::SetSkinData(TSkinData *data) {
    if (FData == data) {
        return;
    }
    if (FData) {
        disconnect(FData, nullptr, this, nullptr);
    }
    FData = data;
    if (data) {
        connect(data, &TSkinData::SkinLoaded, this, &TWinSkinForm::Apply);
        if (data->Loaded()) {
            Apply();
        }
    }
}

bool TWinSkinForm::Excluded(const QWidget *widget) const {
    // Both marks are dynamic properties, and most controls have none at
    // all: asking for one by name would first search every static property
    // of the control's classes.
    const QList<QByteArray> marks = widget->dynamicPropertyNames();
    if (marks.isEmpty()) {
        return false;
    }
    if (marks.contains(kOwnerDrawProperty) && widget->property(kOwnerDrawProperty).toBool()) {
        return true;
    }
    if (!marks.contains(kTagProperty)) {
        return false;
    }
    const QVariant tag = widget->property(kTagProperty);
    return tag.isValid() && tag.toInt() % 100 == FDisableTag;
}

void TWinSkinForm::Apply() {
    if (!FData || !FData->Loaded()) {
        return;
    }
    const Skin &skin = FData->Skin();
    FSerial = FData->Serial();
    FSkinName = QString::fromStdString(skin.name);
    if (!FTitleBar) {
        FTitleBar = new TSkinTitleBar(FForm);
    }
    FTitleBar->SetSkin(skin);
    const int w = skin.frame.width;
    FForm->SetChrome(FTitleBar, QMargins(w, w, w, w));
    RestyleControls(false);
    FForm->update();
}

std::vector<std::pair<QWidget *, TWinSkinForm::SkinControl>> TWinSkinForm::Targets(bool onlyNew) {
    const Skin &skin = FData->Skin();
    const auto all = FForm->findChildren<QWidget *>();
    std::vector<std::pair<QWidget *, Kind>> targets;
    for (QWidget *w : all) {
        if (w == FTitleBar || FTitleBar->isAncestorOf(w)) {
            continue;
        }
        // Other windows that live under this one (a pop-up notice, say) have
        // their own look; menus belong to the window that opens them.
        if (w->window() != FForm && !qobject_cast<QMenu *>(w)) {
            continue;
        }
        Seen &seen = SeenFor(w);
        if (onlyNew && seen.serial == FSerial) {
            continue;
        }
        // Parents come before their children here, so each keeps the font
        // it inherits before any sheet is set.
        PinFont(w, seen.fontPinned);
        if (auto *panel = qobject_cast<TFlatPanel *>(w)) {
            if ((FKinds & xcPanel) && panel->FollowsSkin() && !Excluded(w)) {
                panel->SetSkinFrameColor(SkinColor(skin.frame.color));
            }
            seen.serial = FSerial;
            continue;
        }
        const std::optional<Kind> kind = KindOf(w);
        if (!kind || !(FKinds & *kind) || Excluded(w)) {
            continue;
        }
        // A style sheet costs parsing and a polish of the control and all
        // inside it; a hidden part of the window gets its sheets when it
        // first shows, before it is painted.
        if (QWidget *part = HiddenPart(w, FForm)) {
            part->installEventFilter(this);
            continue;
        }
        targets.emplace_back(w, *kind);
    }
    return targets;
}

void TWinSkinForm::RestyleControls(bool onlyNew) {
    const QString fragment = FData->StyleSheetFragment();
    const auto targets = Targets(onlyNew);
    // Every kind is drawn by the skin's style, dressed before any sheet (a
    // control's own, the skin file's rules) comes to its parents: a control
    // under a parent's sheet takes a new style only if it had it before the
    // sheet.
    std::vector<bool> drawn(targets.size(), false);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        QWidget *w = targets[i].first;
        if (!w->property(kOwnSheetProperty).isValid()) {
            w->setProperty(kOwnSheetProperty, w->styleSheet());
        }
        drawn[i] = TSkinStyle::Draws(w) && FData->Style()->Dress(w, OwnTextColor(w));
    }
    // A control keeps the sheet it had of its own, with the skin file's
    // rules after it.
    for (const auto &[w, kind] : targets) {
        QString sheet = w->property(kOwnSheetProperty).toString();
        if (!fragment.isEmpty()) {
            sheet += sheet.isEmpty() ? fragment : QLatin1Char('\n') + fragment;
        }
        if (w->styleSheet() != sheet) {
            // Polished first: a control given a sheet before its polish
            // has the sheet parsed once for its margins and again when the
            // polish comes, which throws the first parse away.
            w->ensurePolished();
            w->setStyleSheet(sheet);
        }
        FSeen[w].serial = FSerial;
    }
    // Last: a parent's sheet puts back the palette each control had before.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (drawn[i]) {
            FData->Style()->GiveColours(targets[i].first);
        }
    }
}

TWinSkinForm::Seen &TWinSkinForm::SeenFor(QWidget *w) {
    auto it = FSeen.find(w);
    if (it == FSeen.end()) {
        // A control deleted and another made at its address must not pass
        // for one already skinned.
        connect(w, &QObject::destroyed, this, [this](QObject *gone) { FSeen.remove(gone); });
        it = FSeen.insert(w, Seen{});
    }
    return *it;
}

void TWinSkinForm::PaintFrame() {
    const Skin &skin = FData->Skin();
    QPainter p(FForm);
    const QRect all = FForm->rect();
    const QRect client = FForm->Client()->geometry();
    p.fillRect(client, SkinBrush(skin.window.background, client));

    const int w = skin.frame.width;
    const QRect inside = all.adjusted(w, w, -w, -w);
    const QRegion band = QRegion(all).subtracted(QRegion(inside));
    p.setClipRegion(band);
    p.fillRect(all, SkinColor(skin.frame.color));
    p.setClipping(false);
    p.setPen(SkinColor(skin.frame.outer));
    p.drawRect(all.adjusted(0, 0, -1, -1));
    if (w >= 2) {
        p.setPen(SkinColor(skin.frame.inner));
        p.drawRect(inside.adjusted(-1, -1, 0, 0));
    }
}

bool TWinSkinForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched != FForm && event->type() == QEvent::Show) {
        // A part of the window left unskinned while hidden, now shown and
        // not yet painted.
        watched->removeEventFilter(this);
        if (FSerial > 0 && FData && FData->Loaded() && FData->Serial() == FSerial) {
            RestyleControls(true);
            // Controls placed by their container's own code by now (not
            // by a layout, which follows by itself) are placed again for
            // the look they have now, before the part is painted.
            auto *part = static_cast<QWidget *>(watched);
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(part, &request);
            for (QWidget *w : part->findChildren<QWidget *>()) {
                QCoreApplication::sendEvent(w, &request);
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched == FForm && FSerial > 0 && FData && FData->Loaded() && FData->Serial() == FSerial) {
        switch (event->type()) {
            case QEvent::Paint:
                PaintFrame();
                break;
            case QEvent::Polish:
            case QEvent::Show:
                // Controls made after the skin came get it before they show.
                RestyleControls(true);
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
