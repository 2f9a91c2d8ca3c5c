#include "components/skin/SkinTitleBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include "components/AccessibleFactory.h"
#include "components/skin/SkinBrush.h"

namespace {

// The caption face the program handed over, read on the first caption drawn.
struct TCaptionFaces {
    TSkinTitleBar::TCaptionFaceLoader load = nullptr;
    bool read = false;
    int fontId = -1;
    QString cut;             // the face's family, empty without one
    QList<uint> characters;  // what it has glyphs for
    int generation = 0;      // counts the faces handed over
};

TCaptionFaces &Faces() {
    static TCaptionFaces faces;
    return faces;
}

// The face as the loader gives it; a face Qt cannot read, or one that does not
// say which characters it has, is not used.
void Read(TCaptionFaces &faces) {
    faces.read = true;
    if (!faces.load) {
        return;
    }
    const TSkinTitleBar::TCaptionFace face = faces.load();
    if (face.font.isEmpty() || face.characters.isEmpty()) {
        return;
    }
    const int id = QFontDatabase::addApplicationFontFromData(face.font);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        if (id >= 0) {
            QFontDatabase::removeApplicationFont(id);
        }
        return;
    }
    faces.fontId = id;
    faces.cut = families.front();
    faces.characters = face.characters.toUcs4();
}

// The caption's faces: the handed face alone when it has every character of
// the caption (and of the ellipsis that may end it), else the whole sans faces
// after it for the rest; without a face, the whole sans faces.
QStringList FamiliesFor(const QString &caption) {
    TCaptionFaces &faces = Faces();
    if (!faces.read) {
        Read(faces);
    }
    const QStringList whole = {
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
        QStringLiteral("WenQuanYi Micro Hei"), QApplication::font().family()};
    if (faces.cut.isEmpty()) {
        return whole;
    }
    // Naming one face only spares the lookup of stand-ins for it.
    const auto characters = (caption + QChar(0x2026)).toUcs4();
    for (const uint c : characters) {
        if (!faces.characters.contains(c)) {
            return QStringList{faces.cut} + whole;
        }
    }
    return {faces.cut};
}

// The close box: a real button, so that a screen reader can find and press
// it, drawn in the colours of the title bar it sits on.
class TSkinCloseBox : public QAbstractButton {
public:
    explicit TSkinCloseBox(TSkinTitleBar *bar) : QAbstractButton(bar), FBar(bar) {
        setObjectName(QStringLiteral("SkinCloseBox"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(TSkinTitleBar::tr("关闭"));
        setToolTip(TSkinTitleBar::tr("关闭"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const zumeko::SkinTitleBar &style = FBar->Style();
        const bool hover = underMouse() || isDown();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (hover) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 3, 3);
            p.fillPath(path, SkinBrush(isDown() ? style.closePressed : style.closeHover, rect()));
        }
        QPen pen(SkinColor(hover ? style.closeGlyphHover : style.closeGlyph), 1.8);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const QPointF c = QRectF(rect()).center();
        const double r = std::max(3.0, height() / 4.0);
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
    }

private:
    TSkinTitleBar *FBar;
};

// The bar reads as a title bar with the window's caption for its name.
class TitleBarAccessible : public QAccessibleWidget {
public:
    explicit TitleBarAccessible(TSkinTitleBar *bar)
        : QAccessibleWidget(bar, QAccessible::TitleBar), FBar(bar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return FBar->window()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }

private:
    TSkinTitleBar *FBar;
};

}  // namespace

QAccessibleInterface *TSkinTitleBar::Accessible(const QString &className, QObject *object) {
    return AccessibleFactory<TSkinTitleBar, TitleBarAccessible>(className, object);
}

TSkinTitleBar::TSkinTitleBar(QWidget *window)
    : QWidget(window), FWindow(window), FCloseBox(new TSkinCloseBox(this)) {
    setObjectName(QStringLiteral("SkinTitleBar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(FCloseBox, &QAbstractButton::clicked, window, &QWidget::close);
    window->installEventFilter(this);
}

void TSkinTitleBar::SetSkin(const zumeko::Skin &skin) {
    FStyle = skin.titleBar;
    setFixedHeight(FStyle.height);
    FCloseBox->setGeometry(CloseBoxRect());
    update();
    FCloseBox->update();
}

void TSkinTitleBar::SetCaptionFace(TCaptionFaceLoader load) {
    TCaptionFaces &faces = Faces();
    if (load == faces.load) {
        return;
    }
    if (faces.fontId >= 0) {
        QFontDatabase::removeApplicationFont(faces.fontId);
    }
    const int generation = faces.generation + 1;
    faces = TCaptionFaces();
    faces.load = load;
    faces.generation = generation;
}

QFont TSkinTitleBar::CaptionFont(const QFont &windowFont, const QString &caption) {
    // A clean sans face reads better in bold on a coloured bar than the
    // window's Song face.
    QFont font = windowFont;
    font.setFamilies(FamiliesFor(caption));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

const QFont &TSkinTitleBar::CurrentCaptionFont() {
    const QFont windowFont = FWindow->font();
    const QString caption = FWindow->windowTitle();
    const int generation = Faces().generation;
    if (!FCaption || generation != FCaption->generation || caption != FCaption->caption ||
        windowFont != FCaption->windowFont) {
        FCaption = TCaption{windowFont, caption, generation, CaptionFont(windowFont, caption)};
    }
    return FCaption->font;
}

QRect TSkinTitleBar::CloseBoxRect() const {
    const int side = std::max(12, height() - 8);
    const int w = side + 8;
    return QRect(width() - w - 4, (height() - side) / 2, w, side);
}

void TSkinTitleBar::resizeEvent(QResizeEvent *) {
    FCloseBox->setGeometry(CloseBoxRect());
}

void TSkinTitleBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const bool active = FWindow->isActiveWindow();
    p.fillRect(rect(), SkinBrush(active ? FStyle.background : FStyle.inactiveBackground, rect()));

    // A faint highlight along the top edge gives the bar some depth.
    // One screen pixel high, as far as a line to the last column would reach. Filled as a
    // rectangle: a translucent line is drawn pixel by pixel, in so many pieces that the
    // painter hands them out to a pool of threads.
    const qreal pixel = 1.0 / devicePixelRatioF();
    p.fillRect(QRectF(0, 0, width() - 1 + pixel, pixel), QColor(255, 255, 255, 60));

    p.setFont(CurrentCaptionFont());
    p.setPen(SkinColor(active ? FStyle.text : FStyle.inactiveText));
    const QRect textArea(8, 0, CloseBoxRect().left() - 12, height());
    p.drawText(
        textArea, Qt::AlignLeft | Qt::AlignVCenter,
        p.fontMetrics().elidedText(FWindow->windowTitle(), Qt::ElideRight, textArea.width()));
}

void TSkinTitleBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Let the window manager move the window where it can; move it by hand
    // where it cannot.
    QWindow *handle = FWindow->windowHandle();
    if (handle && handle->startSystemMove()) {
        return;
    }
    FDragging = true;
    FDragStart = event->globalPosition().toPoint();
    FWindowStart = FWindow->pos();
}

void TSkinTitleBar::mouseMoveEvent(QMouseEvent *event) {
    if (FDragging) {
        FWindow->move(FWindowStart + event->globalPosition().toPoint() - FDragStart);
    }
}

void TSkinTitleBar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        FDragging = false;
    }
}

bool TSkinTitleBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FWindow) {
        if (event->type() == QEvent::WindowTitleChange) {
            update();
            QAccessibleEvent named(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        } else if (event->type() == QEvent::ActivationChange) {
            update();
        }
    }
    return QWidget::eventFilter(watched, event);
}
