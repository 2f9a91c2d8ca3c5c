// TFlatPanel: a transparent container (it shows its parent's background) with
// a one-pixel frame: the top and left edges in the highlight colour, the
// bottom and right edges in the shadow colour, both RGB(160, 150, 131) unless
// set. A panel that follows the skin takes the skin's frame colour for both
// edges while its window wears a skin, and its own colours without one.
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

    // Whether the skin engine may recolour the frame (off by default).
    void SetFollowsSkin(bool on) { FFollowsSkin = on; }
    bool FollowsSkin() const { return FFollowsSkin; }
    // Set by the skin engine; an invalid colour gives back the own colours.
    void SetSkinFrameColor(const QColor &color);
    // The colours the edges are drawn in now.
    QColor ShownHighLight() const { return FSkinFrame.isValid() ? FSkinFrame : FHighLight; }
    QColor ShownShadow() const { return FSkinFrame.isValid() ? FSkinFrame : FShadow; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FHighLight = kDefaultFrameColor;
    QColor FShadow = kDefaultFrameColor;
    QColor FSkinFrame;
    bool FFollowsSkin = false;
};
