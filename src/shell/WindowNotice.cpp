#include "shell/WindowNotice.h"

#include <QLabel>
#include <QLineEdit>

#include "Unit1.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/skin/SkinData.h"

namespace {

QColor ToColor(const zumeko::Rgb &c) {
    return QColor(c.r, c.g, c.b);
}

QGradientStops Stops(const zumeko::Fill &fill) {
    QGradientStops stops;
    const auto n = fill.stops.size();
    for (std::size_t i = 0; i < n; ++i) {
        stops.append({n > 1 ? double(i) / double(n - 1) : 0.0, ToColor(fill.stops[i])});
    }
    if (n == 1) {
        stops.append({1.0, ToColor(fill.stops[0])});
    }
    return stops;
}

// The notice in a skin's colours: its title line as the windows' title bars,
// its body as their entries fading into the window's ground, its outline as
// their frames.
TsuiMSNPopForm::TPopLook LookFor(const zumeko::Skin &skin) {
    TsuiMSNPopForm::TPopLook look;
    look.titleBand = Stops(skin.titleBar.background);
    look.titleBandOrientation = skin.titleBar.background.horizontal ? Qt::Horizontal : Qt::Vertical;
    look.titleText = ToColor(skin.titleBar.text);
    look.body = {{0, ToColor(skin.edit.background)},
                 {1, ToColor(skin.window.background.Average())}};
    look.messageText = ToColor(skin.edit.text);
    look.border = ToColor(skin.frame.outer);
    look.titleLine = ToColor(skin.frame.inner);
    look.closeGlyph = ToColor(skin.titleBar.closeGlyph);
    look.closeHotFace = ToColor(skin.titleBar.closeHover.Average());
    look.closeHotGlyph = ToColor(skin.titleBar.closeGlyphHover);
    return look;
}

// A control's place in the window's coordinates.
QRect InWindow(const QWidget *control, const QWidget *window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

}  // namespace

void TieNoticeToWindow(TForm1 &window) {
    TsuiMSNPopForm *notice = window.suiMSNPopForm1;
    if (!notice) {
        return;
    }
    TForm1 *w = &window;
    notice->SetAnchor(
        w,
        [w] {
            QList<QRect> keepClear;
            // The cards, their values and the entry, ...
            const std::initializer_list<const QWidget *> controls = {
                w->Image1, w->Image2, w->Image3, w->Image4, w->Label1,
                w->Label2, w->Label3, w->Label4, w->Edit1};
            for (const QWidget *control : controls) {
                if (control) {
                    keepClear << InWindow(control, w);
                }
            }
            // And the title bar: the skin's inside the window, or the
            // desktop's above it.
            if (const QWidget *bar = w->TitleBar()) {
                keepClear << InWindow(bar, w);
            } else if (const int top = w->geometry().top() - w->frameGeometry().top(); top > 0) {
                keepClear << QRect(0, -top, w->width(), top);
            }
            return keepClear;
        },
        // Never the fixed spot on the screen: on a screen larger than the one it was meant for it
        // lies far from the window, so the notice always stands by the window.
        [] { return false; });

    TSkinData *skin = window.SkinData1;
    if (!skin) {
        return;
    }
    const auto wear = [notice, skin] {
        notice->SetLook(skin->Loaded() ? LookFor(skin->Skin()) : TsuiMSNPopForm::PlainLook());
    };
    wear();
    QObject::connect(skin, &TSkinData::SkinLoaded, notice, wear);
}
