/*
 * Draws a framed row of bars, each optionally part-filled, with a scale text above and captions
 * below. The setters only store their value and ask for a repaint; no layout is cached. Painting
 * works out the geometry afresh from the stored bars, taking the vertical scale from Top() and the
 * caption size from CaptionFont(), so a resize or a palette change needs no extra handling.
 */
#include "components/BarChart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Mixes each channel linearly: share 1 gives colour, 0 gives ground. The result is opaque whatever
// alpha the inputs had.
QColor Tint(const QColor &colour, const QColor &ground, double share) {
    return QColor::fromRgbF(float(colour.redF() * share + ground.redF() * (1 - share)),
                            float(colour.greenF() * share + ground.greenF() * (1 - share)),
                            float(colour.blueF() * share + ground.blueF() * (1 - share)));
}

// Keeps NaN, infinities, zero and negatives out of both the scale and the drawing; a single
// infinite value would otherwise flatten every other bar.
bool Usable(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

TBarChart::TBarChart(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TBarChart::SetBars(QList<Bar> bars) {
    FBars = std::move(bars);
    update();
}

void TBarChart::SetScaleText(const QString &text) {
    FScaleText = text;
    update();
}

void TBarChart::SetEmptyText(const QString &text) {
    FEmptyText = text;
    update();
}

// Starting at 1 keeps the scale's division away from zero, and a lone bar of 0.5 fills only half
// the height.
double TBarChart::Top() const {
    double top = 1;
    for (const Bar &bar : FBars) {
        if (Usable(bar.value)) {
            top = std::max(top, bar.value);
        }
    }
    return top;
}

QFont TBarChart::CaptionFont() const {
    QFont caption = font();
    // A font set in points reports a pixel size of -1 and is returned unshrunk.
    if (FBars.isEmpty() || caption.pixelSize() <= 0) {
        return caption;
    }
    // The 8 is the plot's margin of 4 pixels on either side, as in paintEvent.
    const int room = (width() - 8) / int(FBars.size());
    const auto widest = [this](const QFont &f) {
        const QFontMetrics metrics(f);
        int most = 0;
        for (const Bar &b : FBars) {
            most = std::max(most, metrics.horizontalAdvance(b.caption));
        }
        return most;
    };
    // Never below two thirds of the chart's size: past that a caption is no longer read.
    const int smallest = std::max(6, caption.pixelSize() * 2 / 3);
    while (caption.pixelSize() > smallest && widest(caption) > room) {
        caption.setPixelSize(caption.pixelSize() - 1);
    }
    return caption;
}

void TBarChart::paintEvent(QPaintEvent * /*event*/) {
    QPainter p(this);
    const QPalette &pal = palette();
    const QColor ground = pal.color(QPalette::Base);
    const QColor ink = pal.color(QPalette::Text);
    const QColor bar = pal.color(QPalette::Highlight);
    const QColor rest = Tint(bar, ground, 0.3);
    const QRect all = rect();
    p.fillRect(all, ground);
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(all.adjusted(0, 0, -1, -1));

    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // One caption is enough to reserve the line for all, so the bars share one base line.
    const bool captions =
        std::any_of(FBars.begin(), FBars.end(), [](const Bar &b) { return !b.caption.isEmpty(); });
    const int top = 4 + (FScaleText.isEmpty() ? 0 : line + 2);
    const int bottom = all.height() - 4 - (captions ? line + 2 : 0);
    const QRect plot(4, top, std::max(0, all.width() - 8), std::max(0, bottom - top));

    p.setPen(ink);
    if (!FScaleText.isEmpty()) {
        p.drawText(QRect(5, 3, all.width() - 10, line), Qt::AlignLeft | Qt::AlignVCenter,
                   FScaleText);
    }
    // Also true without any bars, so count below is never 0 when it divides.
    const bool empty =
        std::none_of(FBars.begin(), FBars.end(), [](const Bar &b) { return Usable(b.value); });
    if (empty) {
        p.drawText(all, Qt::AlignCenter, FEmptyText);
        return;
    }

    // The base line, then the bars standing on it.
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    const int count = int(FBars.size());
    const QFont captionFont = CaptionFont();
    const double slot = double(plot.width()) / count;
    // Bars apart while there is room; a crowded chart keeps a hairline.
    const double gap = slot >= 6 ? std::min(slot / 3, 12.0) : (slot >= 3 ? 1.0 : 0.0);
    const double highest = Top();
    // QRect::bottom() is top + height - 1, so the tallest bar ends exactly at the plot's top edge.
    const double scale = (plot.height() - 1) / highest;
    for (int k = 0; k < count; ++k) {
        const Bar &b = FBars[k];
        const double left = plot.left() + k * slot + gap / 2;
        const double width = std::max(1.0, slot - gap);
        if (Usable(b.value)) {
            const double height = std::max(1.0, std::min(b.value, highest) * scale);
            const QRectF whole(left, plot.bottom() - height, width, height);
            // A part of 3 in a value of 10 tints the whole bar and fills its lowest 30%; a part
            // equal to or above the value draws it solid.
            if (b.part >= 0 && b.part < b.value) {
                p.fillRect(whole, rest);
                const double filled = std::max(0.0, b.part) * scale;
                p.fillRect(QRectF(left, plot.bottom() - filled, width, filled), bar);
            } else {
                p.fillRect(whole, bar);
            }
        }
        if (!b.caption.isEmpty()) {
            p.setPen(ink);
            p.setFont(captionFont);
            p.drawText(QRectF(plot.left() + k * slot, plot.bottom() + 2, slot, line),
                       Qt::AlignHCenter | Qt::AlignTop, b.caption);
        }
    }
}
