// The skin drawn by a style: push buttons and one-line entries painted from
// the skin's values, their colours given through the palette. It draws them
// exactly as the skin's look has always been drawn (a box with a border of
// one or two pixels, rounded by the skin's radius, over the skin's fill), and
// leaves everything else to the application's style.
#pragma once

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

#include "components/skin/SkinStyleKinds.h"
#include "core/skinfile.h"

class TSkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh instance of the application's style.
    TSkinStyle();
    ~TSkinStyle() override;

    // Whether the style draws `widget`: a push button, a one-line entry, or
    // a control of one of the kinds in SkinStyleKinds.h.
    static bool Draws(const QWidget *widget);
    // Whether `widget` is drawn through a skin style, directly or under a
    // parent's style sheet.
    static bool DrawnBy(const QWidget *widget);

    // The skin the controls wear from now on; each control takes its
    // colours when it is dressed again.
    void SetSkin(const zumeko::Skin &skin);

    // Dresses `widget` (one the style Draws) in this style. `ownText` is the
    // caption colour its owner chose, kept over the skin's when valid. False
    // when the control cannot take this style (it is under a parent's style
    // sheet that came first); the caller gives it the skin another way.
    bool Dress(QWidget *widget, const QColor &ownText);
    // Gives a dressed `widget` the skin's colours in its palette. Called
    // after its parents' style sheets are set, which put back the palette
    // each control had before them.
    void GiveColours(QWidget *widget) const;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &pos, const QWidget *widget) const override;

private:
    // What the style knows of each control it dressed, for as long as the
    // control lives: a parent's style sheet coming later wraps this style,
    // unpolishing the control, and the control is still dressed after it.
    struct Dressed {
        QPalette own;    // the palette it had before the skin
        QColor ownText;  // its owner's caption colour, if any
        skinkinds::Kind kind = skinkinds::Kind::None;
    };
    bool Skinned(const QWidget *widget) const;
    // The call for a dressed control of one of the other kinds, if it is one.
    std::optional<skinkinds::Call> KindCall(const QWidget *widget) const;
    void SetPalette(QWidget *widget, const Dressed &dressed) const;
    void DrawButton(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    zumeko::Skin FSkin;
    QHash<const QWidget *, Dressed> FDressed;
};
