// The part of the skin's style that draws views and containers: lists,
// memos and text boxes, scroll bars, plain panels and group boxes. Private
// to the skin engine: TSkinStyle asks it first about every control it
// dressed of these kinds, and each answer given here is the one the skin's
// look has always had; no answer leaves the control to the application's
// style.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <optional>

#include "core/skinfile.h"

class QPainter;
class QStyleOptionGroupBox;
class QStyleOptionSlider;
class QWidget;
class TSkinStyle;

// One control's box in one state: its fill, caption colour and border.
struct SkinBox {
    QBrush fill;
    QColor text;
    int border = 1;
    QColor edge;
    int radius = 0;
};
// A fill over the box it fills: a plain colour, or a gradient along it.
QBrush SkinFillBrush(const zumeko::Fill &fill);
// The box: its fill inside the border, then the border, rounded by the
// box's radius where two corners fit side by side.
void DrawSkinBox(QPainter *painter, const QRect &rect, const SkinBox &box);

// Whether `widget` is one of the views and containers drawn here.
bool IsSkinView(const QWidget *widget);
// Readies a view the style has just dressed: a scroll bar follows the
// pointer over its handle, a list or a memo has its box drawn as its
// background (its viewport, and a panel, no longer fill themselves), and a
// list dresses the entry it opens to edit an item as the style's own.
void PrepareSkinView(QWidget *widget, TSkinStyle *style);
// The skin's colours for `widget` in each colour group of `palette`. False
// when the view keeps the palette it has.
bool SkinViewPalette(const zumeko::Skin &skin, const QWidget *widget, QPalette &palette);

// What the style answers for a dressed view. `style` is the skin's style,
// which lays out and draws the parts through its own answers.
struct TSkinViews {
    const QStyle *style;
    const zumeko::Skin &skin;

    bool DrawPrimitive(QStyle::PrimitiveElement element, const QStyleOption *option,
                       QPainter *painter, const QWidget *widget) const;
    bool DrawControl(QStyle::ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const;
    bool DrawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const;
    std::optional<QRect> SubControlRect(QStyle::ComplexControl control,
                                        const QStyleOptionComplex *option, QStyle::SubControl part,
                                        const QWidget *widget) const;
    std::optional<QRect> SubElementRect(QStyle::SubElement element, const QStyleOption *option,
                                        const QWidget *widget) const;
    std::optional<int> PixelMetric(QStyle::PixelMetric metric, const QStyleOption *option,
                                   const QWidget *widget) const;
    std::optional<QSize> SizeFromContents(QStyle::ContentsType type, const QStyleOption *option,
                                          const QSize &size, const QWidget *widget) const;

private:
    void DrawGroupBox(const QStyleOptionGroupBox *group, QPainter *painter,
                      const QWidget *widget) const;
    std::optional<QRect> ScrollBarPart(const QStyleOptionSlider *bar, QStyle::SubControl part,
                                       const QWidget *widget) const;
    std::optional<QRect> GroupBoxPart(const QStyleOptionGroupBox *group, QStyle::SubControl part,
                                      const QWidget *widget) const;
};
