/*
 * Turns a parsed fill into a brush whose gradient is fixed to the coordinates of the given area,
 * so it fits that rectangle only.
 */
#include "components/skin/SkinBrush.h"

#include <QLinearGradient>

using zumeko::Fill;
using zumeko::Rgb;

QColor SkinColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QBrush SkinBrush(const Fill &fill, const QRectF &area) {
    // Two stops at least keep `last` above 0, which the positions are divided by.
    if (fill.stops.size() < 2) {
        return QBrush(SkinColor(fill.stops.empty() ? Rgb{} : fill.stops.front()));
    }
    QLinearGradient gradient(area.topLeft(), fill.horizontal ? area.topRight() : area.bottomLeft());
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        gradient.setColorAt(double(i) / last, SkinColor(fill.stops[i]));
    }
    return QBrush(gradient);
}
