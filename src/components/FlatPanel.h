// TFlatPanel: a transparent container (it shows its parent's background) with
// a one-pixel frame: the top and left edges in the highlight colour, the
// bottom and right edges in the shadow colour, both RGB(160, 150, 131) unless
// set.
#pragma once

#include <QColor>
#include <QWidget>

class TFlatPanel : public QWidget {
    Q_OBJECT

public:
    explicit TFlatPanel(QWidget *parent = nullptr);

    static inline const QColor kDefaultFrameColor{160, 150, 131};

    void SetColorHighLight(const QColor &color);
    QColor ColorHighLight() const { return FHighLight; }
    void SetColorShadow(const QColor &color);
    QColor ColorShadow() const { return FShadow; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FHighLight = kDefaultFrameColor;
    QColor FShadow = kDefaultFrameColor;
};
