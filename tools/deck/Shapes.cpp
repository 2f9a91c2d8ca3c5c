/*
 * Builds the outlines that the deck's symbols are filled with, in two separate ways. Suits are
 * joined from circles, polygons and curves into one path, then centred and divided by their
 * height; SuitShape makes all four on its first call and hands out copies from then on. Ranks
 * start as bare pen lines on a small grid and are rebuilt on each RankShape call, which fits them
 * to the caller's box before giving them thickness. Throughout, y grows downwards.
 */
#include "Shapes.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>

namespace deck {

namespace {

// Shapes are built 100 units high, where boolean operations flatten curves finely, then scaled
// to one unit.
QPainterPath Normalised(const QPainterPath &path) {
    const QRectF bounds = path.boundingRect();
    QTransform t;
    t.scale(1.0 / bounds.height(), 1.0 / bounds.height());
    // The translation acts on the points first, then the scale. Both axes are divided by the
    // height, which keeps proportions: the diamond, 78 by 100, becomes 0.78 by 1.
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QPainterPath Circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The point where a line from `from` touches the circle, on the side away from the middle.
QPointF OuterTangent(QPointF from, QPointF centre, qreal radius) {
    const QPointF d = centre - from;
    const qreal distance = std::hypot(d.x(), d.y());
    // `from` must not lie inside the circle, or asin and the root below yield NaN. For the heart's
    // left lobe, radius 24 over distance 73.1 gives about 19 degrees.
    const qreal alpha = std::asin(radius / distance);
    const qreal length = std::sqrt(distance * distance - radius * radius);
    const QPointF unit = d / distance;
    const auto rotated = [&](qreal a) {
        return from + length * QPointF(unit.x() * std::cos(a) - unit.y() * std::sin(a),
                                       unit.x() * std::sin(a) + unit.y() * std::cos(a));
    };
    const QPointF one = rotated(alpha);
    const QPointF other = rotated(-alpha);
    const bool leftCircle = centre.x() < 0;
    return (one.x() < other.x()) == leftCircle ? one : other;
}

// Two round lobes drawn to a point: a heart with the tip below, a spade's blade with it above.
QPainterPath Lobes(QPointF tip, qreal lobeY, qreal lobeX, qreal radius) {
    const QPointF left(-lobeX, lobeY);
    const QPointF right(lobeX, lobeY);
    QPolygonF body;
    body << tip << OuterTangent(tip, left, radius) << left << right
         << OuterTangent(tip, right, radius) << tip;
    QPainterPath path;
    path.addPolygon(body);
    // The polygon fills the space between the lobe centres and the tip. Callers keep lobeX below
    // the radius (21 against 24 or 23), so the circles overlap and leave a notch, not a gap.
    return path.united(Circle(left, radius)).united(Circle(right, radius));
}

// The flared foot of a spade or club, from inside the symbol down to y = 50; thick enough at
// the neck to stay solid at pip size.
QPainterPath Stem(qreal fromY, qreal halfTop, qreal halfBase) {
    QPainterPath path;
    path.moveTo(-halfTop, fromY);
    path.lineTo(halfTop, fromY);
    // The control point lies straight below the neck's corner, so the side starts vertical and
    // flares near the base.
    path.quadTo(halfTop, 40, halfBase, 50);
    path.lineTo(-halfBase, 50);
    path.quadTo(-halfTop, 40, -halfTop, fromY);
    path.closeSubpath();
    return path;
}

QPainterPath BuildHeart() {
    return Normalised(Lobes({0, 50}, -20, 21, 24));
}

QPainterPath BuildDiamond() {
    QPainterPath path;
    path.moveTo(0, -50);
    path.quadTo(11, -16, 39, 0);
    path.quadTo(11, 16, 0, 50);
    path.quadTo(-11, 16, -39, 0);
    path.quadTo(-11, -16, 0, -50);
    path.closeSubpath();
    return Normalised(path);
}

QPainterPath BuildSpade() {
    return Normalised(Lobes({0, -50}, 14, 21, 23).united(Stem(12, 4.0, 17)));
}

QPainterPath BuildClub() {
    QPolygonF middle;
    middle << QPointF(0, -24) << QPointF(-24, 10) << QPointF(24, 10) << QPointF(0, -24);
    QPainterPath centre;
    centre.addPolygon(middle);
    // The lower leaves are 49 apart and their radii add up to 45, so they do not meet; the
    // triangle and the stem fill the gap.
    const QPainterPath leaves = Circle({0, -26}, 22.5)
                                    .united(Circle({-24.5, 9}, 22.5))
                                    .united(Circle({24.5, 9}, 22.5))
                                    .united(centre);
    return Normalised(leaves.united(Stem(4, 5.5, 18)));
}

// Rank strokes on a grid 10 units wide (14 for the ten) and 18 high.
QPainterPath RankStrokes(int rank) {
    QPainterPath p;
    switch (rank) {
        case 0:  // A
            p.moveTo(0, 18);
            p.lineTo(4.1, 0);
            p.lineTo(5.9, 0);
            p.lineTo(10, 18);
            p.moveTo(2.0, 12);
            p.lineTo(8.0, 12);
            break;
        case 1: {  // 2
            const QRectF bowl(0.2, 0, 9.6, 10);
            p.arcMoveTo(bowl, 160);
            // Qt measures angles counter-clockwise from three o'clock, so a negative sweep runs
            // clockwise: from 160 over the top to -45, the lower right, where the diagonal begins.
            p.arcTo(bowl, 160, -205);
            p.lineTo(0, 18);
            p.lineTo(10.2, 18);
            break;
        }
        case 2: {  // 3
            const QRectF top(0.8, 0, 8.6, 8.6);
            const QRectF bottom(0, 8.6, 10, 9.4);
            p.arcMoveTo(top, 160);
            p.arcTo(top, 160, -250);
            p.lineTo(3.6, 8.6);
            p.moveTo(5, 8.6);
            p.arcTo(bottom, 90, -255);
            break;
        }
        case 3:  // 4
            p.moveTo(7.4, 18);
            p.lineTo(7.4, 0);
            p.lineTo(0, 12.6);
            p.lineTo(10.4, 12.6);
            break;
        case 4: {  // 5
            const QRectF bowl(0, 6.4, 10, 11.6);
            p.moveTo(9.6, 0);
            p.lineTo(1.6, 0);
            p.lineTo(1.0, 8.0);
            p.arcTo(bowl, 128, -270);
            break;
        }
        case 5:  // 6
            p.addEllipse(QRectF(0, 7.2, 10, 10.8));
            p.moveTo(9.0, 1.4);
            p.cubicTo(6.6, -0.8, 0, -0.4, 0, 12.6);
            break;
        case 6:  // 7
            p.moveTo(0, 0);
            p.lineTo(10, 0);
            p.lineTo(3.6, 18);
            break;
        case 7:  // 8
            p.addEllipse(QRectF(1.0, 0, 8.0, 8.4));
            p.addEllipse(QRectF(0, 8.4, 10, 9.6));
            break;
        case 8:  // 9
            p.addEllipse(QRectF(0, 0, 10, 10.8));
            p.moveTo(10, 5.4);
            p.cubicTo(10, 18.4, 3.4, 18.8, 1.0, 16.6);
            break;
        case 9:  // 10
            p.moveTo(0, 3.2);
            p.lineTo(3.0, 0);
            p.lineTo(3.0, 18);
            p.addEllipse(QRectF(6.4, 0, 7.6, 18));
            break;
        case 10:  // J
            p.moveTo(3.2, 0);
            p.lineTo(10.4, 0);
            p.moveTo(8.2, 0);
            p.lineTo(8.2, 12.8);
            p.arcTo(QRectF(0, 7.6, 8.2, 10.4), 0, -180);
            break;
        case 11:  // Q
            p.addEllipse(QRectF(0, 0, 10, 17));
            p.moveTo(5.6, 12.2);
            p.lineTo(10.4, 18.4);
            break;
        // Any rank outside 0 to 11 gets the king's strokes.
        default:  // K
            p.moveTo(0.6, 0);
            p.lineTo(0.6, 18);
            p.moveTo(10, 0);
            p.lineTo(0.6, 11);
            p.moveTo(3.8, 7.6);
            p.lineTo(10.2, 18);
            break;
    }
    return p;
}

}  // namespace

QPainterPath SuitShape(int suit) {
    static const QPainterPath shapes[] = {BuildClub(), BuildDiamond(), BuildHeart(), BuildSpade()};
    // The mask keeps the index within the four entries: 5 gives 1, diamonds. The array's order
    // must match the Suit enum.
    return shapes[suit & 3];
}

qreal RankWidthFactor(int rank) {
    return rank == 9 ? 1.5 : 1.0;
}

QPainterPath RankShape(int rank, const QRectF &box, qreal pen) {
    // A ten's box widened by the same factor keeps the horizontal scale equal: 15 units across 1.5
    // widths, against 10 across one.
    const qreal gridWidth = 10 * RankWidthFactor(rank);
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / gridWidth, box.height() / 18);
    QPainterPathStroker stroker;
    stroker.setWidth(pen);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(2.0);
    // The grid is scaled before stroking, so the pen keeps one thickness in both directions even
    // when the box stretches x and y differently.
    QPainterPath outline = stroker.createStroke(t.map(RankStrokes(rank)));
    // Strokes cross, as the A's bar does its legs; the odd-even rule could leave holes where
    // outlines overlap.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

}  // namespace deck
