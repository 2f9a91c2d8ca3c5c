// A title bar drawn from the skin: caption, close box only; dragging it moves
// the window. Screen readers find a title bar named after the window's caption
// and in it a "关闭" button (once TApplication has installed the factory).
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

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
    // A face for the captions, as the program gives it: the data of a font
    // file and every character it has a glyph for. A face cut down to the
    // program's captions draws as the whole face it was cut from and spares
    // opening that one.
    struct TCaptionFace {
        QByteArray font;
        QString characters;
    };
    using TCaptionFaceLoader = TCaptionFace (*)();
    // Gives every bar its caption face. `load` is called once, when the first
    // caption is drawn, not here: opening a face costs start-up time. The same
    // loader again changes nothing; another one (or none) replaces the face,
    // and the bars draw their next captions in it.
    static void SetCaptionFace(TCaptionFaceLoader load);

    // The caption's font: bold sans, drawn as `windowFont` draws (smoothed or
    // not). Where the caption's characters allow, it names the face handed to
    // SetCaptionFace alone; a caption with characters that face lacks gets the
    // whole sans faces after it.
    static QFont CaptionFont(const QFont &windowFont, const QString &caption);
    // The font this bar draws its window's caption in, kept until the
    // window's font or caption, or the caption face, changes.
    const QFont &CurrentCaptionFont();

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
    struct TCaption {
        QFont windowFont;
        QString caption;
        int generation;  // of the caption face
        QFont font;
    };
    std::optional<TCaption> FCaption;
};
