#include "components/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>

#include "components/AccessibleFactory.h"
#include "components/BitBtn.h"
#include "components/ScreenArea.h"

namespace {

constexpr Qt::WindowFlags kDialogFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// A top-level window, not a bare container: reported as a frame.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}
};

// How far a skin's chrome may move the frame's centre away from where the
// native frame had it.
constexpr int kCenterSlack = 16;

}  // namespace

QString TForm::LatinFamily() {
    static const QStringList installed = QFontDatabase::families();
    const QString named = QCoreApplication::translate("TForm", "宋体");
    if (named == QStringLiteral("宋体") || !installed.contains(named, Qt::CaseInsensitive)) {
        return QString();
    }
    return named;
}

QFont TForm::MenuFont(int pixelSize) {
    QFont font(LatinFamily().isEmpty() ? QStringLiteral("Tahoma") : LatinFamily());
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

// The cut of the Song face made at build time (tools/song-face), beside the
// program: the glyphs of the program's own texts, drawn exactly as the whole
// face draws them, in a file a few hundred kilobytes long instead of 21 MB
// whose glyphs lie scattered (the first window's text mapped 5.7 MB of it).
constexpr char kSongCutFamily[] = "AR PL UMing Zumeko";

// The installed families, the cut among them when it is there. A character
// the cut does not hold (a skin's name, a file's) comes from the whole face,
// the first of fontconfig's stand-ins for a serif face of Chinese text.
QStringList FamiliesWithSongCut() {
    const QString cut = QCoreApplication::applicationDirPath() + QStringLiteral("/ZumekoSong.ttf");
    if (QFileInfo::exists(cut)) {
        QFontDatabase::addApplicationFont(cut);
    }
    return QFontDatabase::families();
}

}  // namespace

QFont TForm::WindowFont(int pixelSize) {
    // "宋体" and the Song/Ming faces that stand in for it, best first. The
    // first one installed is looked up once and asked for by its own name:
    // a font naming a missing face, or a list of faces, makes every lookup
    // (each size, weight and script) first ask fontconfig for substitutes,
    // the dearest part of drawing the first window's text.
    static const QStringList installed = FamiliesWithSongCut();
    static const QString songFamily = [] {
        const QStringList faces = {QStringLiteral("宋体"),
                                   QStringLiteral("SimSun"),
                                   QString::fromLatin1(kSongCutFamily),
                                   QStringLiteral("AR PL UMing CN"),
                                   QStringLiteral("AR PL UMing TW"),
                                   QStringLiteral("Noto Serif CJK SC"),
                                   QStringLiteral("Noto Sans CJK SC")};
        // Other fonts that name the face reach the same stand-ins.
        QFont::insertSubstitutions(faces.front(), faces.mid(1));
        // Looked up in the list of installed families by name: hasFamily
        // would first ask fontconfig for what each name stands for, once
        // per name tried.
        for (const QString &face : faces) {
            if (installed.contains(face, Qt::CaseInsensitive)) {
                return face;
            }
        }
        return faces.front();
    }();
    // The face is a text of the catalogue: each language names the face its
    // script reads best in. The Song face's Latin letters are its narrow
    // half of a bitmap design, spaced for a grid; a Latin text gets a
    // proportional face of its own.
    const QString named = LatinFamily();
    const bool latin = !named.isEmpty();
    QFont font(latin ? named : songFamily);
    font.setPixelSize(pixelSize);
    font.setStyleHint(latin ? QFont::SansSerif : QFont::Serif);
    if (latin) {
        // Hinted to the pixel grid and smoothed: the Latin face's own hints
        // keep its stems one pixel wide and sharp at these sizes.
        font.setHintingPreference(QFont::PreferFullHinting);
        // The layout gives a line of text the height of the Song face's size;
        // a Latin face with taller ascenders and descenders is made as large
        // as fits that line (its larger x-height keeps it as readable).
        while (font.pixelSize() > 6 && QFontMetrics(font).height() > pixelSize) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        return font;
    }
    // Drawn without smoothing, like the classic bitmap Song face: at these
    // sizes the Ming faces carry hand-tuned bitmaps, and thin digits stay
    // dark and sharp instead of fading into grey. On a HiDPI screen the
    // glyphs are drawn at twice the size or more, from outlines, and there
    // smoothing is what keeps their curves clean.
    if (!qGuiApp || qGuiApp->devicePixelRatio() < 1.5) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

QAccessibleInterface *TForm::Accessible(const QString &className, QObject *object) {
    return AccessibleFactory<TForm, FormAccessible>(className, object);
}

TForm::TForm(QWidget *parent) : QWidget(parent, kDialogFlags) {
    setAutoFillBackground(true);
    setFont(WindowFont(13));
    // The classic face: button-face grey behind window-text black.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(pal);
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("Client"));
    FClientSize = QSize(320, 240);
    Relayout();

    // Esc without modifiers goes to the cancel button wherever the focus is;
    // a shortcut sees it before the focused control does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (FEscapeFirst && FEscapeFirst()) {
            return;
        }
        if (!PressCancelButton() && FEscapeCloses) {
            close();
        }
    });
}

TForm::~TForm() = default;

void TForm::SetClientSize(int w, int h) {
    FClientSize = QSize(std::max(0, w), std::max(0, h));
    Relayout();
}

QSize TForm::ClientSize() const {
    return FClientSize;
}

void TForm::SetCaption(const QString &caption) {
    setWindowTitle(caption);
}

QString TForm::Caption() const {
    return windowTitle();
}

void TForm::SetChrome(QWidget *titleBar, QMargins frame) {
    const bool wasVisible = isVisible();
    // From the window's own geometry, not mapToGlobal, which under a scale
    // factor asks the window system and can get a stale answer.
    const QPoint clientOnScreen = geometry().topLeft() + FClient->pos();

    if (FTitleBar && FTitleBar != titleBar) {
        FTitleBar->removeEventFilter(this);
        FTitleBar->hide();
    }
    FTitleBar = titleBar;
    FFrame = titleBar ? frame : QMargins();

    // Qt drops the frameless hint while title-bar hints are set, so the two
    // looks use separate sets of flags.
    const Qt::WindowFlags flags = titleBar ? Qt::Window | Qt::FramelessWindowHint : kDialogFlags;
    if (flags != windowFlags()) {
        setWindowFlags(flags);  // hides the window; shown again below
    }
    if (titleBar) {
        if (titleBar->parentWidget() != this) {
            titleBar->setParent(this);
        }
        titleBar->installEventFilter(this);
        titleBar->show();
        titleBar->raise();
    }
    Relayout();
    if (wasVisible) {
        // Keep the client area where the player sees it.
        const QPoint offset = FClient->pos();
        move(clientOnScreen - offset);
        show();
    }
}

void TForm::Relayout() {
    int titleHeight = 0;
    if (FTitleBar) {
        titleHeight = FTitleBar->height();
        FTitleBar->setGeometry(FFrame.left(), FFrame.top(), FClientSize.width(), titleHeight);
    }
    FClient->setGeometry(FFrame.left(), FFrame.top() + titleHeight, FClientSize.width(),
                         FClientSize.height());
    setFixedSize(FFrame.left() + FClientSize.width() + FFrame.right(),
                 FFrame.top() + titleHeight + FClientSize.height() + FFrame.bottom());
}

bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FNativeWindow && event->type() == QEvent::Close && FKeepsNativeWindow) {
        // Taken from Qt, which would destroy the native window next.
        hide();
        return true;
    }
    if (watched == FTitleBar && event->type() == QEvent::Resize) {
        const QRect want(FFrame.left(), FFrame.top(), FClientSize.width(), FTitleBar->height());
        if (FTitleBar->geometry() != want || FClient->y() != FFrame.top() + FTitleBar->height()) {
            Relayout();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm::PressCancelButton() {
    const auto buttons = FClient->findChildren<TBitBtn *>();
    for (TBitBtn *button : buttons) {
        if (button->Cancel() && button->isVisibleTo(this) && button->isEnabled() &&
            button->focusPolicy() != Qt::NoFocus) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TForm::AtDesktopCenter() const {
    const QRect area = AvailableArea(this);
    if (area.isEmpty()) {
        return false;
    }
    const QPoint off = frameGeometry().center() - area.center();
    return std::abs(off.x()) <= kCenterSlack && std::abs(off.y()) <= kCenterSlack;
}

void TForm::CenterOver(const QWidget *window) {
    if (!window) {
        return;
    }
    const QRect over = window->frameGeometry();
    QSize outer = frameGeometry().size();
    // Before it first shows, a window does not know its frame yet; the
    // desktop gives it the same as the other window's when both wear one.
    if (outer == size() && !(windowFlags() & Qt::FramelessWindowHint) &&
        !(window->windowFlags() & Qt::FramelessWindowHint)) {
        outer += over.size() - window->size();
    }
    const QPoint at(over.x() + (over.width() - outer.width()) / 2,
                    over.y() + (over.height() - outer.height()) / 2);
    move(ClampedInto(QRect(at, outer), AvailableArea(window)).topLeft());
    FPlaced = true;
}

void TForm::showEvent(QShowEvent *event) {
    if (!FPlaced && !event->spontaneous()) {
        FPlaced = true;
        const QRect area = FDesktopCenter ? AvailableArea(this) : QRect();
        if (!area.isEmpty()) {
            // move() places the frame, so centre the frame where its size is
            // known already. A window larger than the screen (a small screen,
            // a large scale) keeps its title bar on it, where it can be dragged.
            const QSize outer = frameGeometry().size();
            const QPoint centred(area.x() + (area.width() - outer.width()) / 2,
                                 area.y() + (area.height() - outer.height()) / 2);
            move(ClampedInto(QRect(centred, outer), area).topLeft());
        }
    }
    if (FKeepsNativeWindow) {
        WatchNativeWindow();
    }
    QWidget::showEvent(event);
}

void TForm::WatchNativeWindow() {
    QWindow *native = windowHandle();
    if (native == FNativeWindow) {
        return;
    }
    if (FNativeWindow) {
        FNativeWindow->removeEventFilter(this);
    }
    FNativeWindow = native;
    if (native) {
        native->installEventFilter(this);
    }
}
