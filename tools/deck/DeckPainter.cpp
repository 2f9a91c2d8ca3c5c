/*
 * Draws one picture of the deck, a face or a back, into an image of its own with QPainter.
 * RenderPicture turns a number into a suit and a rank, both counted from 0, or into a back, and
 * lays the layers down in order: white card, face or back, then the edge. The helpers share the
 * one painter, and many leave their pen and brush set on it, so each drawing step sets what it
 * needs first. Corner indices and court figures are drawn for the top half only and repeated by
 * BothWays; number pips are placed one by one.
 */
#include "DeckPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <stdexcept>
#include <string>

#include "Shapes.h"
#include "core/cardbacks.h"

namespace deck {

namespace {

constexpr qreal kMidX = kCardWidth / 2.0;
constexpr qreal kMidY = kCardHeight / 2.0;

const QColor kRed(0xC8, 0x1D, 0x25);
const QColor kBlack(0x1B, 0x1B, 0x1F);
const QColor kEdge(0x55, 0x55, 0x5C);
const QColor kGold(0xE2, 0xA9, 0x22);
const QColor kGoldDark(0x9A, 0x6B, 0x0C);
const QColor kBlue(0x1F, 0x4E, 0x9C);
const QColor kSkin(0xF7, 0xD9, 0xB5);
const QColor kInk(0x2A, 0x22, 0x1C);
const QColor kCream(0xFD, 0xF7, 0xE8);

bool IsRed(int suit) {
    return suit == Diamonds || suit == Hearts;
}

QColor SuitColour(int suit) {
    return IsRed(suit) ? kRed : kBlack;
}

// The half pixel inset centres a pen of width 1 on the outermost pixels: the left edge at 0.5 is
// stroked from 0 to 1, so nothing is cut off by the image border.
QPainterPath CardOutline() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 4.5, 4.5);
    return path;
}

// Everything drawn on the top half is drawn again turned half round, as on a real card.
template <class Draw>
void BothWays(QPainter &p, Draw draw) {
    // This first pass runs without a save, so a draw that changes the transform or the clip has to
    // put it back itself, or the turned pass starts from the wrong place.
    draw();
    p.save();
    // Moving to the far corner and then turning by 180 degrees sends (x, y) to (kCardWidth - x,
    // kCardHeight - y), a half turn about the card's middle.
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    draw();
    p.restore();
}

// The height serves as the scale factor for the path from SuitShape, with `centre` as its origin.
// Filling without a pen keeps the pip free of an outline that would be scaled along with it.
void Pip(QPainter &p, int suit, QPointF centre, qreal height, bool turned = false) {
    p.save();
    p.translate(centre);
    if (turned)
        p.rotate(180);
    // A diamond is narrower than the other suits, so it stands a little taller to look as big.
    const qreal size = suit == Diamonds ? height * 1.08 : height;
    p.scale(size, size);
    p.fillPath(SuitShape(suit), SuitColour(suit));
    p.restore();
}

void CornerIndex(QPainter &p, int suit, int rank) {
    const qreal height = 9.0;
    const qreal width = 5.2 * RankWidthFactor(rank);
    // Rank 9 is the ten, whose box is set 0.6 further right than the others; the pip below stays
    // at 7.0 for all ranks.
    const qreal centreX = rank == 9 ? 7.6 : 7.0;
    const QRectF box(centreX - width / 2, 4.4, width, height);
    BothWays(p, [&] {
        p.fillPath(RankShape(rank, box, 1.75), SuitColour(suit));
        Pip(p, suit, {7.0, 21.0}, 7.6);
    });
}

// Traditional pip places for two to ten, as (column, row) in a grid: columns -1, 0, 1 and rows
// from 0 (top) to 1 (bottom); pips below the middle are turned.
struct Place {
    // Counted in column steps from the middle of the card, so -1 is one step to the left.
    qreal column;
    qreal row;
};

// Ranks count from 0 at the ace, hence the + 1. The default is the ten, and it would also catch a
// rank outside 1 to 9, so callers pass number cards only.
std::vector<Place> PipPlaces(int rank) {
    const qreal third = 1.0 / 3;
    switch (rank + 1) {
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}, {0, 0.5}, {0, 1}};
        case 4:
            return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 7:
            // The seventh pip sits between the upper two rows only, so a seven does not look the
            // same turned round; the eight balances it with one at 0.75.
            return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, 0},         {1, 0},         {-1, third}, {1, third}, {0, 0.5},
                    {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
        default:
            // The two middle pips lie halfway between neighbouring rows: third / 2 is 1/6, between
            // rows 0 and 1/3, and 1 - 1/6 is 5/6, between 2/3 and 1.
            return {{-1, 0},         {1, 0},         {0, third / 2},     {-1, third}, {1, third},
                    {-1, 2 * third}, {1, 2 * third}, {0, 1 - third / 2}, {-1, 1},     {1, 1}};
    }
}

void NumberFace(QPainter &p, int suit, int rank) {
    const qreal top = 17.5;
    const qreal bottom = kCardHeight - top;
    const qreal columnStep = 13.5;
    for (const Place &place : PipPlaces(rank)) {
        // Row 0 lands at 17.5 and row 1 as far from the bottom edge, so row 0.5 falls exactly on
        // kMidY.
        const QPointF centre(kMidX + place.column * columnStep, top + place.row * (bottom - top));
        // The comparison is strict so that pips in the middle row stay upright.
        Pip(p, suit, centre, 13.0, place.row > 0.5);
    }
}

void AceFace(QPainter &p, int suit) {
    if (suit != Spades) {
        Pip(p, suit, {kMidX, kMidY}, 30);
        return;
    }
    // The ace of spades carries the deck's mark: a large spade in a ring of laurel dots.
    p.save();
    p.setPen(QPen(kGoldDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kMidX, kMidY), 24.5, 24.5);
    p.setPen(QPen(kGold, 0.8));
    p.drawEllipse(QPointF(kMidX, kMidY), 22.0, 22.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // 24 dots at 15 degrees make the full circle; their radius of 27.5 puts them just outside the
    // outer ring at 24.5.
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        p.drawEllipse(QPointF(kMidX + 27.5 * std::cos(a), kMidY + 27.5 * std::sin(a)), 0.9, 0.9);
    }
    p.restore();
    Pip(p, suit, {kMidX, kMidY + 0.5}, 34);
}

// ---- court cards ----------------------------------------------------------------------------

const QRectF kCourtFrame(13.5, 8.5, 44, 79);

struct CourtColours {
    QColor robe;
    QColor trim;
    QColor lining;
};

CourtColours ColoursFor(int suit, int rank) {
    // Reds wear red with blue, blacks blue with red; the queen swaps them for variety.
    const bool red = IsRed(suit);
    QColor robe = red ? kRed : kBlue;
    QColor lining = red ? kBlue : kRed;
    // Rank 11 is the queen: the queen of hearts gets a blue robe with red lining, while her king
    // and jack wear red lined with blue. The trim is gold for all.
    if (rank == 11)
        std::swap(robe, lining);
    return {robe, kGold, lining};
}

// The pen is centred on the path, so half its width falls outside the shape. Pen and brush stay
// set afterwards, and a caller that goes on drawing directly has to choose its own.
void Outlined(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 0.8) {
    p.setPen(QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Without closing, the outline would lack its last side, as addPolygon leaves the path open.
    path.closeSubpath();
    return path;
}

constexpr qreal kHeadRx = 6.0;
constexpr qreal kHeadRy = 7.0;

void Face(QPainter &p, qreal cx, qreal cy, bool beard) {
    QPainterPath head;
    head.addEllipse(QPointF(cx, cy), kHeadRx, kHeadRy);
    Outlined(p, head, kSkin);
    // The beard comes before the features because its upper edge is at cy + 2.2 in the middle: the
    // mouth at cy + 3.6 would vanish beneath it.
    if (beard) {
        QPainterPath b;
        b.moveTo(cx - 5.8, cy + 0.5);
        b.quadTo(cx - 5.6, cy + 10.5, cx, cy + 12.0);
        b.quadTo(cx + 5.6, cy + 10.5, cx + 5.8, cy + 0.5);
        b.quadTo(cx + 3.5, cy + 3.2, cx, cy + 2.2);
        b.quadTo(cx - 3.5, cy + 3.2, cx - 5.8, cy + 0.5);
        Outlined(p, b, QColor(0xF3, 0xF1, 0xEC), 0.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2.3, cy - 0.8), 0.85, 0.85);
    p.drawEllipse(QPointF(cx + 2.3, cy - 0.8), 0.85, 0.85);
    p.setPen(QPen(QColor(0xC0, 0x8A, 0x6A), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, cy - 0.2), QPointF(cx - 0.6, cy + 1.8));
    p.setPen(QPen(QColor(0xB8, 0x2A, 0x2A), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 1.4, cy + 3.6), QPointF(cx + 1.4, cy + 3.6));
}

// The robe from the shoulders down to the middle of the card: sleeves in the lining colour, a
// jewelled band down the front and a gold hem where the two halves meet.
void Robe(QPainter &p, qreal cx, const CourtColours &c, int suit, bool ermine) {
    const qreal shoulder = 33.0;
    // One unit past the middle, so that CourtHalf's clip cuts the robe's lower outline away and no
    // ink line shows where the halves meet.
    const qreal bottom = kMidY + 1;
    QPainterPath robe;
    robe.moveTo(cx - 19, bottom);
    robe.cubicTo(cx - 18.5, shoulder + 8, cx - 16.5, shoulder + 1, cx - 9, shoulder);
    robe.lineTo(cx + 9, shoulder);
    robe.cubicTo(cx + 16.5, shoulder + 1, cx + 18.5, shoulder + 8, cx + 19, bottom);
    robe.closeSubpath();
    Outlined(p, robe, c.robe);

    // `side` mirrors every x offset about cx, which gives both sleeves and their gold edges from
    // one set of curves. They are painted over the robe and cover its sides.
    for (const int side : {-1, 1}) {
        QPainterPath sleeve;
        sleeve.moveTo(cx + side * 19, bottom);
        sleeve.cubicTo(cx + side * 18.5, shoulder + 8, cx + side * 16.5, shoulder + 1,
                       cx + side * 11, shoulder + 0.3);
        sleeve.cubicTo(cx + side * 13, shoulder + 5, cx + side * 13.5, shoulder + 9,
                       cx + side * 12.5, bottom);
        sleeve.closeSubpath();
        Outlined(p, sleeve, c.lining, 0.7);
        p.setPen(QPen(c.trim, 1.1));
        p.setBrush(Qt::NoBrush);
        QPainterPath edge;
        edge.moveTo(cx + side * 11.8, shoulder + 2.5);
        edge.cubicTo(cx + side * 13.2, shoulder + 6, cx + side * 13.4, shoulder + 9,
                     cx + side * 12.6, bottom - 3.2);
        p.drawPath(edge);
    }

    QPainterPath band = Polygon({{cx - 3.0, shoulder + 3},
                                 {cx + 3.0, shoulder + 3},
                                 {cx + 3.8, bottom},
                                 {cx - 3.8, bottom}});
    Outlined(p, band, c.trim, 0.6);
    Pip(p, suit, {cx, shoulder + 8.2}, 5.4);

    // The hem: a gold border with dots of the lining colour.
    QPainterPath hem;
    hem.addRect(QRectF(cx - 20, bottom - 3.6, 40, 3.6));
    // setClipPath replaces the clip that CourtHalf has set instead of narrowing it; the restore
    // below brings the half-card clip back for the collar and all that follows. Clipping to the
    // robe trims the hem, which is 40 wide where the robe is at most 38.
    p.save();
    p.setClipPath(robe);
    Outlined(p, hem, c.trim, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.lining);
    // Nine dots from cx - 17 to cx + 17, as 8 * 4.25 is 34; the limit lies half a unit beyond the
    // last one.
    for (qreal x = cx - 17; x <= cx + 17.5; x += 4.25) {
        p.drawEllipse(QPointF(x, bottom - 2.0), 0.9, 0.9);
    }
    p.restore();

    QPainterPath collar;
    collar.moveTo(cx - 10, shoulder + 0.2);
    collar.quadTo(cx, shoulder + 8.5, cx + 10, shoulder + 0.2);
    collar.quadTo(cx, shoulder + 3.2, cx - 10, shoulder + 0.2);
    Outlined(p, collar, Qt::white, 0.7);
    if (ermine) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const qreal dx : {-6.0, -2.2, 2.2, 6.0}) {
            // The tails follow the collar, which hangs lowest in the middle: those at 6.0 start at
            // shoulder + 2.2, those at 2.2 start 3.8 * 0.45, about 1.7, lower.
            const qreal y = shoulder + 2.2 + (6.0 - std::abs(dx)) * 0.45;
            p.drawRect(QRectF(cx + dx - 0.45, y, 0.9, 1.4));
        }
    }
}

// `top` is the tip of the middle point. CourtHalf passes headY - 12.8, so the base at top + 8
// comes to headY - 4.8 and overlaps the head, which reaches up to headY - 7.
void KingCrown(QPainter &p, qreal cx, qreal top, const CourtColours &c) {
    QPainterPath crown = Polygon({{cx - 6.2, top + 8},
                                  {cx - 6.8, top + 1.5},
                                  {cx - 3.4, top + 4.6},
                                  {cx, top},
                                  {cx + 3.4, top + 4.6},
                                  {cx + 6.8, top + 1.5},
                                  {cx + 6.2, top + 8}});
    Outlined(p, crown, c.trim, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(c.lining);
    p.drawEllipse(QPointF(cx, top + 5.8), 1.1, 1.1);
    p.setBrush(Qt::white);
    // These repeat three corners of the polygon above, so a change to the crown's points has to be
    // made here too.
    for (const QPointF tip :
         {QPointF(cx - 6.8, top + 1.5), QPointF(cx, top), QPointF(cx + 6.8, top + 1.5)}) {
        p.drawEllipse(tip, 0.9, 0.9);
    }
}

void QueenCrown(QPainter &p, qreal cx, qreal top, const CourtColours &c) {
    QPainterPath crown;
    crown.moveTo(cx - 5.6, top + 7.5);
    crown.lineTo(cx - 5.6, top + 3.5);
    // Each arc starts at the left end of its box and sweeps clockwise over the top to the right
    // end. The first begins at top + 1.2 + 2.3, which is top + 3.5, where the line before it
    // ended; the small gaps between the boxes are bridged by lines that arcTo adds.
    crown.arcTo(QRectF(cx - 5.6, top + 1.2, 3.8, 4.6), 180, -180);
    crown.arcTo(QRectF(cx - 1.9, top, 3.8, 4.6), 180, -180);
    crown.arcTo(QRectF(cx + 1.8, top + 1.2, 3.8, 4.6), 180, -180);
    crown.lineTo(cx + 5.6, top + 7.5);
    crown.closeSubpath();
    Outlined(p, crown, c.trim, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(cx, top + 5.3), 0.9, 0.9);
}

void JackCap(QPainter &p, qreal cx, qreal top, const CourtColours &c) {
    // The feather first, so the cap overlaps its quill.
    QPainterPath feather;
    feather.moveTo(cx + 2, top + 5.5);
    feather.cubicTo(cx + 4, top + 1, cx + 7, top - 1.5, cx + 9.5, top - 1.8);
    feather.cubicTo(cx + 8.5, top + 1.5, cx + 6.5, top + 4.5, cx + 2, top + 5.5);
    Outlined(p, feather, Qt::white, 0.6);
    QPainterPath cap;
    cap.moveTo(cx - 7.6, top + 8.4);
    cap.cubicTo(cx - 7.8, top + 1.2, cx + 7.8, top + 1.2, cx + 7.6, top + 8.4);
    cap.closeSubpath();
    Outlined(p, cap, c.lining, 0.7);
    p.setPen(QPen(c.trim, 1.5));
    p.drawLine(QPointF(cx - 7.1, top + 7.6), QPointF(cx + 7.1, top + 7.6));
}

// `length` is how far the ends hang below cy. With the head at 24.5, the queen's 10.5 reaches 35,
// under the robe whose shoulders are at 33, while the jack's 5.5 stops at 30, above them.
void Hair(QPainter &p, qreal cx, qreal cy, const QColor &colour, qreal length) {
    QPainterPath hair;
    hair.moveTo(cx - 6.4, cy - 2.5);
    hair.quadTo(cx - 9.6, cy + length * 0.5, cx - 8.2, cy + length);
    hair.lineTo(cx - 4.8, cy + length - 1.2);
    hair.quadTo(cx - 5.4, cy + 3, cx - 4.0, cy - 4.0);
    hair.lineTo(cx + 4.0, cy - 4.0);
    hair.quadTo(cx + 5.4, cy + 3, cx + 4.8, cy + length - 1.2);
    hair.lineTo(cx + 8.2, cy + length);
    hair.quadTo(cx + 9.6, cy + length * 0.5, cx + 6.4, cy - 2.5);
    hair.quadTo(cx, cy - 10.5, cx - 6.4, cy - 2.5);
    Outlined(p, hair, colour, 0.7);
}

void Sceptre(QPainter &p, qreal x, qreal top, qreal bottom, const CourtColours &c, int kind) {
    // A wide ink line under a narrower gold one leaves a dark rim of (2.4 - 1.2) / 2 = 0.6 on each
    // side. Flat caps keep both the same length, so the rim doesn't show at the ends.
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, top + 4), QPointF(x, bottom));
    p.setPen(QPen(c.trim, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, top + 4), QPointF(x, bottom));
    if (kind == 12) {  // king: an orb and cross
        QPainterPath orb;
        orb.addEllipse(QPointF(x, top + 3), 2.4, 2.4);
        Outlined(p, orb, c.trim, 0.7);
        p.setPen(QPen(kInk, 0.9));
        p.drawLine(QPointF(x, top - 2.2), QPointF(x, top + 0.6));
        p.drawLine(QPointF(x - 1.3, top - 1.1), QPointF(x + 1.3, top - 1.1));
    } else if (kind == 11) {  // queen: a flower
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            // y grows downwards, so starting at -90 degrees points the first petal straight up;
            // the five follow 72 degrees apart.
            const qreal a = qDegreesToRadians(i * 72.0 - 90);
            QPainterPath petal;
            petal.addEllipse(QPointF(x + 1.9 * std::cos(a), top + 2.6 + 1.9 * std::sin(a)), 1.5,
                             1.5);
            Outlined(p, petal, c.lining, 0.5);
        }
        QPainterPath heart;
        heart.addEllipse(QPointF(x, top + 2.6), 1.1, 1.1);
        Outlined(p, heart, c.trim, 0.5);
    } else {  // jack: a halberd's blade
        QPainterPath blade;
        blade.moveTo(x, top - 2.5);
        blade.quadTo(x + 3.2, top + 2, x, top + 5);
        blade.quadTo(x - 3.2, top + 2, x, top - 2.5);
        Outlined(p, blade, QColor(0xD8, 0xDC, 0xE4), 0.7);
    }
}

void Hand(QPainter &p, QPointF at) {
    QPainterPath hand;
    hand.addEllipse(at, 2.1, 1.8);
    Outlined(p, hand, kSkin, 0.6);
}

void CourtHalf(QPainter &p, int suit, int rank) {
    const CourtColours c = ColoursFor(suit, rank);
    // The figure stands one unit right of the middle, which gives the sceptre on its left more
    // room inside the frame.
    const qreal cx = kMidX + 1.0;
    const qreal headY = 24.5;
    const qreal sceptreX = cx - 14.0;
    p.save();
    // Only the upper half of the frame may be painted, or each figure would run into the other.
    // The clip follows the painter's transform, so in the turned pass of BothWays it covers the
    // lower half.
    p.setClipRect(QRectF(kCourtFrame.left(), kCourtFrame.top(), kCourtFrame.width(),
                         kMidY - kCourtFrame.top()));
    // Hair behind the face, robe below it, then the face and the headwear over both.
    if (rank == 11)
        Hair(p, cx, headY, QColor(0x8A, 0x52, 0x1E), 10.5);
    if (rank == 10)
        Hair(p, cx, headY, QColor(0xC7, 0x8A, 0x2C), 5.5);
    Robe(p, cx, c, suit, rank == 12);
    Face(p, cx, headY, rank == 12);
    if (rank == 12)
        KingCrown(p, cx, headY - 12.8, c);
    if (rank == 11)
        QueenCrown(p, cx, headY - 11.8, c);
    if (rank == 10)
        JackCap(p, cx, headY - 12.0, c);
    // Shaft, then hand, both after the robe: the shaft passes in front of the sleeve and the hand
    // at y 40 closes over it.
    Sceptre(p, sceptreX, 16.0, kMidY + 1, c, rank);
    Hand(p, {sceptreX, 40.0});
    // The suit in the free corner of the frame.
    Pip(p, suit, {kCourtFrame.right() - 6.0, kCourtFrame.top() + 6.4}, 7.6);
    p.restore();
}

void CourtFace(QPainter &p, int suit, int rank) {
    // The frame has fixed coordinates with its centre at (35.5, 48). That has to be the card's
    // middle as well, since BothWays turns about it and the second half would otherwise miss the
    // frame.
    p.fillRect(kCourtFrame, kCream);
    BothWays(p, [&] { CourtHalf(p, suit, rank); });
    // A thin gold rule where the two halves meet, then the frame: suit colour with gold inside.
    p.setPen(QPen(kGoldDark, 0.8));
    p.drawLine(QPointF(kCourtFrame.left(), kMidY), QPointF(kCourtFrame.right(), kMidY));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SuitColour(suit), 1.0));
    // The frame is stroked after the figures so that its lines cover their clipped edges.
    p.drawRect(kCourtFrame);
    p.setPen(QPen(kGold, 1.0));
    p.drawRect(kCourtFrame.adjusted(1.5, 1.5, -1.5, -1.5));
}

// ---- backs ----------------------------------------------------------------------------------

const QRectF kBackPanel(4.5, 4.5, kCardWidth - 9, kCardHeight - 9);

QPainterPath PanelPath() {
    QPainterPath path;
    path.addRoundedRect(kBackPanel, 2.5, 2.5);
    return path;
}

// Diagonal lines through the middle of the card, a small diamond on every crossing.
void Lattice(QPainter &p) {
    p.fillRect(kBackPanel, QColor(0x1C, 0x3D, 0x8C));
    const qreal half = 4.0;  // half the distance between parallel lines
    p.setPen(QPen(QColor(0x6F, 0x98, 0xE6), 1.0));
    // Both sets of lines are 8 apart along each axis and n = 0 passes through the middle. They run
    // well past the panel, and the clip in Back trims them.
    for (int n = -30; n <= 30; ++n) {
        const qreal c = n * 2 * half;
        p.drawLine(QPointF(kMidX + c - kCardHeight, kMidY - kCardHeight),
                   QPointF(kMidX + c + kCardHeight, kMidY + kCardHeight));
        p.drawLine(QPointF(kMidX + c + kCardHeight, kMidY - kCardHeight),
                   QPointF(kMidX + c - kCardHeight, kMidY + kCardHeight));
    }
    p.setPen(Qt::NoPen);
    for (int a = -12; a <= 12; ++a) {
        for (int b = -14; b <= 14; ++b) {
            if ((a + b) % 2 != 0)
                continue;
            const QPointF c(kMidX + a * half, kMidY + b * half);
            // Integer division drops the fraction towards zero, so a and -a halve to the same size
            // and the bright and dim diamonds match when the card is turned half round.
            const bool bright = (a / 2 + b / 2) % 2 == 0;
            p.setBrush(bright ? QColor(0xE8, 0xEF, 0xFF) : QColor(0xA9, 0xC2, 0xF4));
            const qreal r = bright ? 1.9 : 1.3;
            p.drawPath(Polygon(
                {{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}}));
        }
    }
}

// Rows of parallel waves in three alternating colours.
void Waves(QPainter &p) {
    p.fillRect(kBackPanel, QColor(0x0B, 0x55, 0x5B));
    const QColor colours[] = {QColor(0x86, 0xDC, 0xCB), QColor(0x2C, 0xA6, 0x98),
                              QColor(0xF1, 0xE2, 0xAE)};
    const qreal period = 17.75;
    const qreal gap = 4.0;
    int line = 0;
    for (qreal y = kMidY - 12 * gap; y < kCardHeight + gap; y += gap, ++line) {
        QPainterPath wave;
        const auto at = [&](qreal x) {
            // The sine is measured from kMidX, so each wave crosses its own base line there; steps
            // of 0.25 make the straight pieces look like a curve.
            return QPointF(x, y + 1.6 * std::sin((x - kMidX) * 2 * M_PI / period));
        };
        wave.moveTo(at(0));
        for (qreal x = 0.25; x <= kCardWidth; x += 0.25)
            wave.lineTo(at(x));
        const int kind = ((line % 3) + 3) % 3;
        p.setPen(QPen(colours[kind], kind == 2 ? 0.8 : 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

// A tartan: broad dark bands both ways with light threads between them, on whole pixels so
// every line stays sharp.
void Checks(QPainter &p) {
    p.fillRect(kBackPanel, QColor(0xB4, 0x1F, 0x2B));
    const int step = 10;
    const QColor dark(0x40, 0x05, 0x10, 120);
    const QColor thread(0xFF, 0xE4, 0xA0, 170);
    const QColor navy(0x1A, 0x22, 0x55, 150);
    // All the dark bands go down before any navy or thread. In a single loop, later bands would
    // dull the threads already drawn. The colours are translucent, so crossings come out darker
    // than the bands themselves.
    for (int v = -step; v < kCardHeight + step; v += step) {
        p.fillRect(QRect(v + 3, 0, 4, kCardHeight), dark);
        p.fillRect(QRect(0, v + 1, kCardWidth, 4), dark);
    }
    for (int v = -step; v < kCardHeight + step; v += step) {
        // Two pixels of navy along the middle of each four-pixel band: the vertical band covers v
        // + 3 to v + 6, the navy v + 4 and v + 5.
        p.fillRect(QRect(v + 4, 0, 2, kCardHeight), navy);
        p.fillRect(QRect(0, v + 2, kCardWidth, 2), navy);
        p.fillRect(QRect(v, 0, 1, kCardHeight), thread);
        p.fillRect(QRect(0, v + 8, kCardWidth, 1), thread);
    }
}

void Flower(QPainter &p, QPointF centre, qreal size, int petals, const QColor &colour,
            qreal turn = 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(turn + i * 360.0 / petals);
        // Each petal is an ellipse from the centre out to `size`, pointing up before the turn.
        // Petals are painted one at a time, so a translucent colour builds up where they overlap
        // near the centre.
        p.drawEllipse(QRectF(-size * 0.22, -size, size * 0.44, size));
        p.restore();
    }
}

// Little four-petal flowers over the field and a large gold rosette in the middle.
void Rosettes(QPainter &p) {
    const QColor field(0x45, 0x1F, 0x6B);
    p.fillRect(kBackPanel, field);
    for (int row = -4; row <= 4; ++row) {
        for (int col = -3; col <= 3; ++col) {
            // Odd rows move by 6, half the column step, to stagger the flowers. For negative odd
            // rows the remainder is -1, which still counts as true.
            const QPointF c(kMidX + col * 12 + (row % 2 ? 6 : 0), kMidY + row * 11);
            Flower(p, c, 3.4, 6, QColor(0x8E, 0x62, 0xC2));
            p.setBrush(QColor(0xE0, 0xC8, 0xF4));
            // Flower has left the painter without a pen, so this centre dot gets no outline.
            p.drawEllipse(c, 0.9, 0.9);
        }
    }
    const QPointF mid(kMidX, kMidY);
    p.setPen(QPen(QColor(0xE9, 0xC4, 0x5E), 1.2));
    p.setBrush(field);
    // Filled with the field colour, the disc blanks out the small flowers beneath the large
    // rosette.
    p.drawEllipse(mid, 22, 22);
    Flower(p, mid, 19.5, 16, QColor(0xE9, 0xC4, 0x5E, 80));
    // Sixteen petals are 22.5 degrees apart, so a turn of 11.25 sets these eight between them; the
    // 22.5 below puts the inner eight over every other one of the sixteen.
    Flower(p, mid, 19.5, 8, QColor(0xF2, 0xD3, 0x72, 140), 11.25);
    Flower(p, mid, 11.0, 8, QColor(0xFA, 0xEC, 0xC0, 200), 22.5);
    p.setPen(QPen(QColor(0xF6, 0xE3, 0xA6), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mid, 19.5, 19.5);
    p.drawEllipse(mid, 5.0, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE9, 0xC4, 0x5E));
    p.drawEllipse(mid, 2.2, 2.2);
}

void Stripes(QPainter &p) {
    p.fillRect(kBackPanel, QColor(0x1E, 0x5C, 0x2E));
    p.save();
    p.translate(kMidX, kMidY);
    p.rotate(-35);
    // The strips reach 80 from the middle in every direction, to spare for the tilt. Each step of
    // 8 holds a green strip of 4 and a thin gold line near the centre of the gap.
    for (qreal x = -80; x < 80; x += 8) {
        p.fillRect(QRectF(x, -80, 4, 160), QColor(0x2F, 0x85, 0x44));
        p.fillRect(QRectF(x + 5.5, -80, 0.8, 160), QColor(0xE8, 0xCF, 0x7A));
    }
    p.restore();
    // An oval medallion with the deck's Z in the middle.
    const QRectF oval(kMidX - 15, kMidY - 19, 30, 38);
    p.setPen(QPen(QColor(0xE8, 0xCF, 0x7A), 1.4));
    p.setBrush(QColor(0xF7, 0xF1, 0xDC));
    p.drawEllipse(oval);
    p.setPen(QPen(QColor(0x1E, 0x5C, 0x2E), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(2.5, 2.5, -2.5, -2.5));
    // The path is left open and is drawn with no brush, so only the three strokes appear; a brush
    // would fill the two triangles between them.
    QPainterPath z;
    z.moveTo(kMidX - 7, kMidY - 9);
    z.lineTo(kMidX + 7, kMidY - 9);
    z.lineTo(kMidX - 7, kMidY + 9);
    z.lineTo(kMidX + 7, kMidY + 9);
    p.setPen(QPen(QColor(0x1E, 0x5C, 0x2E), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(z);
}

void Back(QPainter &p, int number) {
    p.save();
    // The pattern painters fill and draw beyond the panel freely and rely on this clip for its
    // rounded corners.
    p.setClipPath(PanelPath());
    QColor edge;
    switch (number) {
        case zumeko::kFortuneBack:
            Lattice(p);
            edge = QColor(0x12, 0x28, 0x5E);
            break;
        case zumeko::kTableBacks[1]:
            Waves(p);
            edge = QColor(0x06, 0x3A, 0x3D);
            break;
        case zumeko::kTableBacks[2]:
            Checks(p);
            edge = QColor(0x6E, 0x0E, 0x16);
            break;
        case zumeko::kTableBacks[3]:
            Rosettes(p);
            edge = QColor(0x2A, 0x10, 0x44);
            break;
        // Any number not named above ends up here, so the check for a valid back is left to
        // RenderPicture.
        default:  // kTableBacks[0]
            Stripes(p);
            edge = QColor(0x12, 0x3A, 0x1C);
            break;
    }
    // The clip has to go before the edge is stroked, or the outer half of its line would be cut
    // off.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1.0));
    p.drawPath(PanelPath());
}

}  // namespace

// Faces come first, 1 to 52, then the backs in the order of kCardBacks.
std::vector<int> DeckNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= 52; ++n)
        numbers.push_back(n);
    for (const int back : zumeko::kCardBacks)
        numbers.push_back(back);
    return numbers;
}

QImage RenderPicture(int number) {
    const bool face = number >= 1 && number <= 52;
    const bool back = zumeko::IsCardBack(number);
    // Checked before anything is drawn, so an unknown number throws and yields no image.
    if (!face && !back) {
        throw std::invalid_argument("the deck has no picture " + std::to_string(number));
    }
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(CardOutline(), Qt::white);

    if (face) {
        // Thirteen numbers to a suit: 24 gives 23 / 13 = 1 and 23 % 13 = 10, the jack of suit 1.
        // Ranks 1 to 9 are the two to the ten, 10 to 12 the jack, queen and king.
        const int suit = (number - 1) / 13;
        const int rank = (number - 1) % 13;
        if (rank == 0) {
            AceFace(p, suit);
        } else if (rank < 10) {
            NumberFace(p, suit, rank);
        } else {
            CourtFace(p, suit, rank);
        }
        CornerIndex(p, suit, rank);
    } else {
        Back(p, number);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEdge, 1.0));
    p.drawPath(CardOutline());
    // The painter would otherwise stay active on the image until the function returns; ending it
    // here completes the drawing before the pixels are converted.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace deck
