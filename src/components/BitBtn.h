// TBitBtn: a push button with a 16 x 16 glyph left of its caption, drawn from
// an SVG resource so it stays crisp at any scale, a caption colour of its own
// and the cancel setting (Esc on the window presses it, see TForm).
#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

// TButton: a push button that marks the focus the classic desktop way, a
// dotted rectangle inside its edge in the caption colour, whatever the style
// or skin draws: the mark tells the focus apart from the pressed look (a
// darker face) and from the hover look.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    // Where the focus mark goes inside the button.
    QRect FocusMarkRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TBitBtn : public TButton {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    // Loads the glyph from an SVG file or resource (":/glyphs/deal.svg");
    // a path that cannot be read leaves the button without a glyph.
    bool SetGlyph(const QString &svgPath);
    QString GlyphPath() const { return FGlyphPath; }

    void SetCancel(bool cancel) { FCancel = cancel; }
    bool Cancel() const { return FCancel; }

    // The caption colour (clWindowText unless set); skins keep it.
    void SetFontColor(const QColor &color);
    QColor FontColor() const { return FFontColor; }

private:
    QString FGlyphPath;
    QColor FFontColor;
    bool FCancel = false;
};
