// The deck's vector shapes: the four suit symbols and the rank letters, drawn as our own paths
// so the cards look the same whatever fonts a machine has.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace deck {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// A suit symbol filling a box one unit high centred on the origin (about 0.84 units wide).
QPainterPath SuitShape(int suit);

// Rank 0 (ace) to 12 (king) as a filled outline of strokes `pen` thick, fitted to `box` (the
// box holds the stroke centres; the ink reaches pen / 2 beyond it).
QPainterPath RankShape(int rank, const QRectF &box, qreal pen);

// How much wider than a single figure the rank's box should be (1 for all but the ten).
qreal RankWidthFactor(int rank);

}  // namespace deck
