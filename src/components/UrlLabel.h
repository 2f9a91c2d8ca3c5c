// TsuiURLLabel: a link label. Underlined in the link colour, the hover colour
// while the mouse is over it, a pointing hand as cursor; a click hands its
// URL, unchanged, to the desktop (the browser, the mail program). Tab reaches
// it, a tint behind the caption shows the focus, and Enter or Space follows it as a click
// does. Screen readers see a link named by its caption that they can press.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>

class QAccessibleInterface;

class TsuiURLLabel : public QLabel {
    Q_OBJECT

public:
    explicit TsuiURLLabel(QWidget *parent = nullptr);

    void SetURL(const QString &url) { FURL = url; }
    QString URL() const { return FURL; }

    void SetFontLinkColor(const QColor &color);
    QColor FontLinkColor() const { return FLinkColor; }
    void SetFontHoverColor(const QColor &color);
    QColor FontHoverColor() const { return FHoverColor; }
    // The colour the caption has now.
    QColor CurrentColor() const { return FHovered ? FHoverColor : FLinkColor; }
    bool Hovered() const { return FHovered; }

    // What a click does: hands a URL that is not blank to
    // TApplication::OpenUrl, then emits Click. The result is not looked at:
    // a link nothing can open does nothing.
    void Follow();

    // The screen reader's view of a link (a QAccessible factory).
    static QAccessibleInterface *Accessible(const QString &className, QObject *object);

signals:
    // The label's ordinary click, after the address was handed on.
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Recolor();

    QString FURL;
    QColor FLinkColor = Qt::blue;
    QColor FHoverColor = Qt::red;
    bool FHovered = false;
    bool FPressed = false;
};
