// TXPBarMenu draws the menus of one window flat, in the system's menu colours
// whatever skin the window wears: an icon column, framed selection, the
// checked mark in the highlight colour and a shaded side bar with a caption
// running bottom to top, which is also the menu's name for screen readers.
// Menus it draws carry the ownerDraw property, so the skin engine leaves them
// alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;
class TXPMenuStyle;

class TXPBarMenu : public QObject {
    Q_OBJECT

public:
    // Takes over every menu of `window` at once (Active is on).
    explicit TXPBarMenu(QWidget *window);
    ~TXPBarMenu() override;

    // Setting Active (again) takes over every menu of the window and its
    // submenus; off gives them back their own look.
    void SetActive(bool on);
    bool Active() const { return FActive; }
    // Menus made later, and submenus added later, are taken over too.
    void SetAutoDetect(bool on) { FAutoDetect = on; }
    bool AutoDetect() const { return FAutoDetect; }
    // Off: a menu that already draws itself (ownerDraw set by another
    // owner) keeps its drawing.
    void SetOverrideOwnerDraw(bool on) { FOverrideOwnerDraw = on; }
    bool OverrideOwnerDraw() const { return FOverrideOwnerDraw; }

    void SetBarCaption(const QString &caption);
    QString BarCaption() const { return FBarCaption; }
    void SetBarFont(const QFont &font, const QColor &color);
    QFont BarFont() const { return FBarFont; }
    QColor BarFontColor() const { return FBarFontColor; }
    void SetBarWidth(int width);
    int BarWidth() const { return FBarWidth; }
    // The bar is shaded in BarColorStep bands from BarColorEnd at the top to
    // BarColorStart at the bottom.
    void SetBarColors(const QColor &start, const QColor &end, int steps);
    QColor BarColorStart() const { return FBarColorStart; }
    QColor BarColorEnd() const { return FBarColorEnd; }
    int BarColorStep() const { return FBarColorStep; }
    // The colour of band `band` (0 = top) of the side bar.
    QColor BarBandColor(int band) const;

    // The item font and colour; with UseSystemColors the system's menu
    // font and colours are used instead.
    void SetFont(const QFont &font, const QColor &color);
    void SetUseSystemColors(bool on) { FUseSystemColors = on; }
    bool UseSystemColors() const { return FUseSystemColors; }
    // The colour of the checked item's mark; invalid = the highlight colour.
    void SetCheckedColor(const QColor &color) { FCheckedColor = color; }
    QColor CheckedColor() const;
    void SetIconWidth(int width);
    int IconWidth() const { return FIconWidth; }
    void SetDrawSelect(bool on) { FDrawSelect = on; }
    bool DrawSelect() const { return FDrawSelect; }

    // Whether `menu` is drawn by this component.
    bool Draws(const QMenu *menu) const;

    // The colours and fonts the menus are drawn in.
    QColor MenuColor() const;
    QColor TextColor() const;
    QColor HighlightColor() const;
    QFont ItemFont() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TXPMenuStyle;
    void TakeOverAll();
    void TakeOver(QMenu *menu);
    void TakeOverSubmenus(const QMenu *menu);
    void GiveBack(QMenu *menu);
    void NameMenu(QMenu *menu);

    QWidget *FWindow;
    TXPMenuStyle *FStyle;
    QList<QPointer<QMenu>> FMenus;
    bool FActive = false;
    bool FAutoDetect = true;
    bool FOverrideOwnerDraw = false;
    QString FBarCaption;
    QFont FBarFont;
    QColor FBarFontColor = Qt::white;
    int FBarWidth = 22;
    QColor FBarColorStart = Qt::blue;
    QColor FBarColorEnd = Qt::black;
    int FBarColorStep = 100;
    QFont FFont;
    QColor FFontColor = Qt::black;
    bool FUseSystemColors = true;
    QColor FCheckedColor;
    int FIconWidth = 24;
    bool FDrawSelect = true;
};
