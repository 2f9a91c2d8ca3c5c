// A title bar drawn from the skin: caption, close box only; dragging it moves
// the window. Screen readers find a title bar named after the window's caption
// and in it a "关闭" button (once TApplication has installed the factory).
#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>

#include "core/skinfile.h"

class QAbstractButton;
class QAccessibleInterface;

class TSkinTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TSkinTitleBar(QWidget *window);

    void SetSkin(const zumeko::Skin &skin);
    const zumeko::SkinTitleBar &Style() const { return FStyle; }
    QAbstractButton *CloseBox() const { return FCloseBox; }
    QRect CloseBoxRect() const;
    // The caption's font: bold sans, drawn as `windowFont` draws (smoothed or
    // not). Where the caption's characters allow, it names a small face cut
    // from the sans face with only the windows' captions in it, which draws
    // the same and spares opening the whole face.
    static QFont CaptionFont(const QFont &windowFont, const QString &caption);

    // The screen reader's view of a title bar (a QAccessible factory).
    static QAccessibleInterface *Accessible(const QString &className, QObject *object);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    QAbstractButton *FCloseBox;
    zumeko::SkinTitleBar FStyle;
    bool FDragging = false;
    QPoint FDragStart;    // global position of the press
    QPoint FWindowStart;  // window position at the press
};
