#include "components/SkinData.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <string_view>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Form.h"

using zumeko::Fill;
using zumeko::Rgb;
using zumeko::Skin;

namespace {

// Where a control's own settings are kept the first time the engine touches
// it, so that every later skin starts from them again.
constexpr char kOwnSheetProperty[] = "zumekoOwnStyleSheet";
constexpr char kOwnTextColorProperty[] = "zumekoOwnTextColor";
constexpr char kSerialProperty[] = "zumekoSkinSerial";

QColor ToColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString Css(Rgb c) {
    return QString::fromStdString(c.ToHex());
}
QString Css(const QColor &c) {
    return c.name(QColor::HexRgb);
}

// A fill as a style-sheet brush; `turned` swaps its direction, for the
// horizontal twin of a vertical control.
QString Css(const Fill &fill, bool turned = false) {
    if (fill.stops.size() < 2) {
        return Css(fill.stops.empty() ? Rgb{} : fill.stops.front());
    }
    const bool horizontal = fill.horizontal != turned;
    QString out = horizontal ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0")
                             : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1");
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        out +=
            QStringLiteral(", stop:%1 %2").arg(double(i) / last, 0, 'f', 3).arg(Css(fill.stops[i]));
    }
    return out + QLatin1Char(')');
}

QBrush Brush(const Fill &fill, const QRectF &area) {
    if (fill.stops.size() < 2) {
        return QBrush(ToColor(fill.stops.empty() ? Rgb{} : fill.stops.front()));
    }
    QLinearGradient gradient(area.topLeft(), fill.horizontal ? area.topRight() : area.bottomLeft());
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        gradient.setColorAt(double(i) / last, ToColor(fill.stops[i]));
    }
    return QBrush(gradient);
}

QColor Mix(Rgb a, Rgb b, double t) {
    return QColor::fromRgbF(float(a.r + (b.r - a.r) * t) / 255.f,
                            float(a.g + (b.g - a.g) * t) / 255.f,
                            float(a.b + (b.b - a.b) * t) / 255.f);
}

TSkinData::MessageSink &Sink() {
    static TSkinData::MessageSink sink = [](const QString &text) {
        QMessageBox box(QMessageBox::Warning, TApplication::Title(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    };
    return sink;
}

// --- the style sheet of one control ---------------------------------------

using Kind = TWinSkinForm::SkinControl;

std::optional<Kind> KindOf(const QWidget *w) {
    if (qobject_cast<const QMenu *>(w))
        return TWinSkinForm::xcPopupMenu;
    if (qobject_cast<const QMenuBar *>(w))
        return TWinSkinForm::xcMainMenu;
    if (qobject_cast<const QToolBar *>(w))
        return TWinSkinForm::xcToolbar;
    if (qobject_cast<const QDockWidget *>(w))
        return TWinSkinForm::xcControlbar;
    if (qobject_cast<const QComboBox *>(w))
        return TWinSkinForm::xcCombo;
    if (qobject_cast<const QCheckBox *>(w))
        return TWinSkinForm::xcCheckBox;
    if (qobject_cast<const QRadioButton *>(w))
        return TWinSkinForm::xcRadioButton;
    if (qobject_cast<const QProgressBar *>(w))
        return TWinSkinForm::xcProgress;
    if (qobject_cast<const QScrollBar *>(w))
        return TWinSkinForm::xcScrollbar;
    if (qobject_cast<const TBitBtn *>(w))
        return TWinSkinForm::xcBitBtn;
    if (qobject_cast<const QPushButton *>(w))
        return TWinSkinForm::xcButton;
    if (qobject_cast<const QToolButton *>(w))
        return TWinSkinForm::xcSpeedButton;
    if (qobject_cast<const QStatusBar *>(w))
        return TWinSkinForm::xcStatusBar;
    if (qobject_cast<const QTabBar *>(w) || qobject_cast<const QTabWidget *>(w)) {
        return TWinSkinForm::xcTab;
    }
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)) {
        return TWinSkinForm::xcEdit;
    }
    if (qobject_cast<const QGroupBox *>(w))
        return TWinSkinForm::xcGroupBox;
    // Plain panels only: labels, lists and memos are frames too.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return TWinSkinForm::xcPanel;
    return std::nullopt;
}

QString ButtonSheet(const Skin &s, const QString &sel, const QColor &ownText) {
    const auto &b = s.button;
    const QString text = ownText.isValid() ? Css(ownText) : Css(b.text);
    const QString hoverText = ownText.isValid() ? Css(ownText) : Css(b.hoverText);
    const QString pressedText = ownText.isValid() ? Css(ownText) : Css(b.pressedText);
    const double share = 0.5;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: %5px;"
               " padding: 1px 6px; }\n"
               "%1:focus { border: 2px solid %6; padding: 0px 5px; }\n"
               "%1:hover { background: %7; color: %8; border-color: %9; }\n")
               .arg(sel, Css(b.normal), text, Css(b.border), QString::number(b.radius),
                    Css(b.focusBorder), Css(b.hover), hoverText, Css(b.hoverBorder)) +
           QStringLiteral(
               "%1:pressed, %1:checked { background: %2; color: %3; border-color: %4; }\n"
               "%1:disabled { background: %5; color: %6; border: 1px solid %7; padding: 1px 6px; "
               "}\n")
               .arg(sel, Css(b.pressed), pressedText, Css(b.hoverBorder), Css(b.disabled),
                    Css(b.disabledText), Css(Mix(b.border, b.disabled.Average(), share)));
}

QString EditSheet(const Skin &s, const QString &sel) {
    const auto &e = s.edit;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 2px;"
               " padding: 1px 3px; selection-background-color: %5; selection-color: %6; }\n"
               "%1:focus { border-color: %7; }\n"
               "%1:disabled { background: %8; color: %9; }\n")
        .arg(sel, Css(e.background), Css(e.text), Css(e.border), Css(e.selection),
             Css(e.selectionText), Css(e.focusBorder), Css(e.disabledBackground),
             Css(e.disabledText));
}

QString ListSheet(const Skin &s) {
    const auto &l = s.list;
    return QStringLiteral(
               "QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
               " selection-background-color: %4; selection-color: %5; outline: 0; }\n"
               "QAbstractItemView::item:selected { background: %4; color: %5; }\n")
        .arg(Css(l.background), Css(l.text), Css(l.border), Css(l.selection), Css(l.selectionText));
}

QString IndicatorSheet(const Skin &s, const QString &sel, bool round) {
    const auto &r = s.radioButton;
    const QString checked =
        round ? QStringLiteral(
                    "qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %1,"
                    " stop:0.42 %1, stop:0.55 %2, stop:1 %2)")
                    .arg(Css(r.mark), Css(r.indicator))
              : Css(r.mark);
    return QStringLiteral(
               "%1 { color: %2; background: transparent; spacing: 4px; }\n"
               "%1:disabled { color: %3; }\n"
               "%1::indicator { width: 11px; height: 11px; border: 1px solid %4; background: %5;"
               " border-radius: %6px; }\n"
               "%1::indicator:hover { border-color: %7; }\n"
               "%1::indicator:checked { background: %8; }\n")
        .arg(sel, Css(r.text), Css(r.disabledText), Css(r.indicatorBorder), Css(r.indicator),
             round ? QStringLiteral("6") : QStringLiteral("2"), Css(r.hoverBorder), checked);
}

QString ScrollBarSheet(const Skin &s) {
    const auto &b = s.scrollBar;
    QString out;
    for (const bool vertical : {true, false}) {
        const QString sel = vertical ? QStringLiteral("QScrollBar:vertical")
                                     : QStringLiteral("QScrollBar:horizontal");
        const QString handle = vertical ? QStringLiteral("QScrollBar::handle:vertical")
                                        : QStringLiteral("QScrollBar::handle:horizontal");
        out += QStringLiteral(
                   "%1 { background: %2; border: 1px solid %3; %4: %5px; margin: 0px; }\n"
                   "%6 { background: %7; border-radius: 3px; margin: 2px; %8: 18px; }\n"
                   "%6:hover { background: %9; }\n")
                   .arg(sel, Css(b.track), Css(b.border),
                        vertical ? QStringLiteral("width") : QStringLiteral("height"),
                        QString::number(b.width), handle, Css(b.thumb, !vertical),
                        vertical ? QStringLiteral("min-height") : QStringLiteral("min-width"),
                        Css(b.thumbHover, !vertical)) +
               QStringLiteral("%1:pressed { background: %2; }\n")
                   .arg(handle, Css(b.thumbPressed, !vertical));
    }
    return out + QStringLiteral(
                     "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px;"
                     " border: none; background: none; }\n"
                     "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n");
}

QString MenuSheet(const Skin &s) {
    const auto &m = s.menu;
    return QStringLiteral(
               "QMenu { background: %1; color: %2; border: 1px solid %3; padding: 2px; }\n"
               "QMenu::item { padding: 3px 18px 3px 22px; background: transparent; }\n"
               "QMenu::item:selected { background: %4; color: %5; }\n"
               "QMenu::item:disabled { color: %6; }\n"
               "QMenu::separator { height: 1px; background: %6; margin: 3px 6px; }\n")
        .arg(Css(m.background), Css(m.text), Css(m.border), Css(m.selection), Css(m.selectionText),
             Css(m.separator));
}

QString BarSheet(const Skin &s, const QString &sel) {
    const auto &p = s.panel;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid; border-color: %4 %5 %5 %4; }\n")
        .arg(sel, Css(p.background), Css(p.text), Css(p.light), Css(p.shadow));
}

QString SheetFor(Kind kind, const Skin &s, const QColor &ownText) {
    switch (kind) {
        case TWinSkinForm::xcButton:
        case TWinSkinForm::xcBitBtn:
            return ButtonSheet(s, QStringLiteral("QPushButton"), ownText);
        case TWinSkinForm::xcSpeedButton:
            return ButtonSheet(s, QStringLiteral("QToolButton"), ownText);
        case TWinSkinForm::xcEdit:
            return EditSheet(s, QStringLiteral("QLineEdit")) +
                   EditSheet(s, QStringLiteral("QPlainTextEdit")) +
                   EditSheet(s, QStringLiteral("QTextEdit")) + ListSheet(s);
        case TWinSkinForm::xcCombo:
            return EditSheet(s, QStringLiteral("QComboBox"));
        case TWinSkinForm::xcRadioButton:
            return IndicatorSheet(s, QStringLiteral("QRadioButton"), true);
        case TWinSkinForm::xcCheckBox:
            return IndicatorSheet(s, QStringLiteral("QCheckBox"), false);
        case TWinSkinForm::xcScrollbar:
            return ScrollBarSheet(s);
        case TWinSkinForm::xcPopupMenu:
            return MenuSheet(s);
        case TWinSkinForm::xcMainMenu:
            return QStringLiteral(
                       "QMenuBar { background: %1; color: %2; }\n"
                       "QMenuBar::item:selected { background: %3; color: %4; }\n")
                .arg(Css(s.panel.background), Css(s.panel.text), Css(s.menu.selection),
                     Css(s.menu.selectionText));
        case TWinSkinForm::xcPanel:
            return BarSheet(s, QStringLiteral(".QFrame"));
        case TWinSkinForm::xcToolbar:
            return BarSheet(s, QStringLiteral("QToolBar"));
        case TWinSkinForm::xcStatusBar:
            return BarSheet(s, QStringLiteral("QStatusBar"));
        case TWinSkinForm::xcControlbar:
            return QStringLiteral(
                       "QDockWidget { color: %1; }\nQDockWidget::title { background: %2; }\n")
                .arg(Css(s.panel.text), Css(s.panel.background));
        case TWinSkinForm::xcGroupBox:
            return QStringLiteral(
                       "QGroupBox { color: %1; background: transparent; border: 1px solid %2;"
                       " border-radius: 2px; margin-top: 0px; }\n"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; "
                       "}\n")
                .arg(Css(s.panel.text), Css(s.panel.shadow));
        case TWinSkinForm::xcProgress:
            return QStringLiteral(
                       "QProgressBar { background: %1; color: %2; border: 1px solid %3;"
                       " text-align: center; }\n"
                       "QProgressBar::chunk { background: %4; }\n")
                .arg(Css(s.edit.background), Css(s.edit.text), Css(s.edit.border),
                     Css(s.button.pressed));
        case TWinSkinForm::xcTab:
            return QStringLiteral(
                       "QTabWidget::pane { border: 1px solid %1; }\n"
                       "QTabBar::tab { background: %2; color: %3; border: 1px solid %4;"
                       " padding: 3px 8px; }\n"
                       "QTabBar::tab:selected { background: %5; }\n"
                       "QTabBar::tab:hover { background: %6; }\n")
                .arg(Css(s.panel.shadow), Css(s.button.normal), Css(s.button.text),
                     Css(s.button.border), Css(s.panel.background), Css(s.button.hover));
    }
    return QString();
}

// The caption colour a push button was given by its owner, if any.
QColor OwnTextColor(QWidget *w) {
    if (auto *bitBtn = qobject_cast<TBitBtn *>(w)) {
        return bitBtn->FontColor();
    }
    if (!qobject_cast<QAbstractButton *>(w)) {
        return QColor();
    }
    const QVariant kept = w->property(kOwnTextColorProperty);
    if (kept.isValid()) {
        return kept.value<QColor>();
    }
    QColor own;
    if (w->styleSheet().isEmpty() && w->testAttribute(Qt::WA_SetPalette)) {
        const QColor set = w->palette().color(QPalette::Active, QPalette::ButtonText);
        if (set != QApplication::palette(w).color(QPalette::Active, QPalette::ButtonText)) {
            own = set;
        }
    }
    w->setProperty(kOwnTextColorProperty, own);
    return own;
}

}  // namespace

// --- TSkinData ------------------------------------------------------------

TSkinData::TSkinData(QObject *parent) : QObject(parent) {}

TSkinData::~TSkinData() = default;

TSkinData::MessageSink TSkinData::SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void TSkinData::Refuse(const QString &message) {
    if (Sink()) {
        Sink()(message);
    }
}

void TSkinData::SetSkinFile(const QString &path) {
    FSkinFile = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return;
    }
    const QString name = info.fileName();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        Refuse(QStringLiteral("The skin file \"%1\" cannot be read.").arg(name));
        return;
    }
    // One byte more than a skin may hold lets the reader tell it is too large.
    const QByteArray bytes = file.read(qint64(zumeko::kMaxSkinFileBytes) + 1);
    std::optional<zumeko::Skin> skin;
    try {
        skin = zumeko::ParseSkin(std::string_view(bytes.constData(), size_t(bytes.size())),
                                 name.toStdString());
    } catch (const zumeko::SkinFileError &error) {
        Refuse(QString::fromUtf8(error.what()));
        return;
    }

    // Pictures of the style sheet must be plain files of the skin's own folder.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!skin->pictures.empty() &&
        (folder.contains(QLatin1Char('"')) || folder.contains(QLatin1Char('\\')))) {
        Refuse(QStringLiteral("The skin file \"%1\" names pictures, but its folder's name holds a"
                              " quotation mark or backslash.")
                   .arg(name));
        return;
    }
    for (const std::string &picture : skin->pictures) {
        const QFileInfo pic(QDir(folder).filePath(QString::fromStdString(picture)));
        if (!pic.isFile() || QFileInfo(pic.canonicalFilePath()).absolutePath() != folder) {
            Refuse(QStringLiteral("The skin file \"%1\" is damaged and was not loaded.\n"
                                  "The picture \"%2\" it names is not in the skin's folder.")
                       .arg(name, QString::fromStdString(picture)));
            return;
        }
    }

    FFragment = QString::fromStdString(zumeko::ResolveStyleSheet(*skin, folder.toStdString()));
    FSkin = std::move(skin);
    FLoadedFile = info.absoluteFilePath();
    ++FSerial;
    emit SkinLoaded();
}

// --- TSkinTitleBar --------------------------------------------------------

namespace {

// The close box: a real button, so that a screen reader can find and press
// it, drawn in the colours of the title bar it sits on.
class TSkinCloseBox : public QAbstractButton {
public:
    explicit TSkinCloseBox(TSkinTitleBar *bar) : QAbstractButton(bar), FBar(bar) {
        setObjectName(QStringLiteral("SkinCloseBox"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(QStringLiteral("关闭"));
        setToolTip(QStringLiteral("关闭"));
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
            p.fillPath(path, Brush(isDown() ? style.closePressed : style.closeHover, rect()));
        }
        QPen pen(ToColor(hover ? style.closeGlyphHover : style.closeGlyph), 1.8);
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

QAccessibleInterface *TitleBarAccessibleFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("TSkinTitleBar") && object && object->isWidgetType()) {
        return new TitleBarAccessible(static_cast<TSkinTitleBar *>(object));
    }
    return nullptr;
}

}  // namespace

TSkinTitleBar::TSkinTitleBar(QWidget *window)
    : QWidget(window), FWindow(window), FCloseBox(new TSkinCloseBox(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(TitleBarAccessibleFactory);
        return true;
    }();
    (void)installed;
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
    p.fillRect(rect(), Brush(active ? FStyle.background : FStyle.inactiveBackground, rect()));

    // A faint highlight along the top edge gives the bar some depth.
    QColor shine(255, 255, 255, 60);
    p.setPen(shine);
    p.drawLine(0, 0, width() - 1, 0);

    // A clean sans face reads better in bold on a coloured bar than the
    // window's Song face.
    QFont font = FWindow->font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("WenQuanYi Micro Hei"), QApplication::font().family()});
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ToColor(active ? FStyle.text : FStyle.inactiveText));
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

// --- TWinSkinForm ---------------------------------------------------------

TWinSkinForm::TWinSkinForm(TForm *form) : QObject(form), FForm(form) {
    setObjectName(QStringLiteral("WinSkinForm1"));
    form->installEventFilter(this);
}

TWinSkinForm::~TWinSkinForm() = default;

void TWinSkinForm::SetSkinData(TSkinData *data) {
    if (FData == data) {
        return;
    }
    if (FData) {
        disconnect(FData, nullptr, this, nullptr);
    }
    FData = data;
    if (data) {
        connect(data, &TSkinData::SkinLoaded, this, &TWinSkinForm::Apply);
        if (data->Loaded()) {
            Apply();
        }
    }
}

bool TWinSkinForm::Excluded(const QWidget *widget) const {
    if (widget->property(kOwnerDrawProperty).toBool()) {
        return true;
    }
    const QVariant tag = widget->property(kTagProperty);
    return tag.isValid() && tag.toInt() % 100 == FDisableTag;
}

void TWinSkinForm::Apply() {
    if (!FData || !FData->Loaded()) {
        return;
    }
    const Skin &skin = FData->Skin();
    FSerial = FData->Serial();
    FSkinName = QString::fromStdString(skin.name);
    if (!FTitleBar) {
        FTitleBar = new TSkinTitleBar(FForm);
    }
    FTitleBar->SetSkin(skin);
    const int w = skin.frame.width;
    FForm->SetChrome(FTitleBar, QMargins(w, w, w, w));
    RestyleControls(false);
    FForm->update();
}

void TWinSkinForm::RestyleControls(bool onlyNew) {
    const Skin &skin = FData->Skin();
    const QString fragment = FData->StyleSheetFragment();
    const auto widgets = FForm->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w == FTitleBar || FTitleBar->isAncestorOf(w)) {
            continue;
        }
        // Other windows that live under this one (a pop-up notice, say) have
        // their own look; menus belong to the window that opens them.
        if (w->window() != FForm && !qobject_cast<QMenu *>(w)) {
            continue;
        }
        if (onlyNew && w->property(kSerialProperty).toInt() == FSerial) {
            continue;
        }
        const std::optional<Kind> kind = KindOf(w);
        if (!kind || !(FKinds & *kind) || Excluded(w)) {
            continue;
        }
        if (!w->property(kOwnSheetProperty).isValid()) {
            w->setProperty(kOwnSheetProperty, w->styleSheet());
        }
        const QColor ownText = OwnTextColor(w);
        QString sheet = w->property(kOwnSheetProperty).toString();
        if (!sheet.isEmpty()) {
            sheet += QLatin1Char('\n');
        }
        sheet += SheetFor(*kind, skin, ownText);
        if (!fragment.isEmpty()) {
            sheet += QLatin1Char('\n') + fragment;
        }
        if (w->styleSheet() != sheet) {
            w->setStyleSheet(sheet);
        }
        w->setProperty(kSerialProperty, FSerial);
    }
}

void TWinSkinForm::PaintFrame() {
    const Skin &skin = FData->Skin();
    QPainter p(FForm);
    const QRect all = FForm->rect();
    const QRect client = FForm->Client()->geometry();
    p.fillRect(client, Brush(skin.window.background, client));

    const int w = skin.frame.width;
    const QRect inside = all.adjusted(w, w, -w, -w);
    const QRegion band = QRegion(all).subtracted(QRegion(inside));
    p.setClipRegion(band);
    p.fillRect(all, ToColor(skin.frame.color));
    p.setClipping(false);
    p.setPen(ToColor(skin.frame.outer));
    p.drawRect(all.adjusted(0, 0, -1, -1));
    if (w >= 2) {
        p.setPen(ToColor(skin.frame.inner));
        p.drawRect(inside.adjusted(-1, -1, 0, 0));
    }
}

bool TWinSkinForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FForm && FSerial > 0 && FData && FData->Loaded() && FData->Serial() == FSerial) {
        switch (event->type()) {
            case QEvent::Paint:
                PaintFrame();
                break;
            case QEvent::Polish:
            case QEvent::Show:
                // Controls made after the skin came get it before they show.
                RestyleControls(true);
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
