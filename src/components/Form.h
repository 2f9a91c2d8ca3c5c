// TForm: the top-level window base. A fixed-size dialog-style window whose
// controls live on Client(), an area of exactly the client size; a skin can
// swap the native frame for its own title bar and border without the client
// area moving or changing size inside the window. Screen readers see it as a
// frame named by its caption (once TApplication installed Accessible).
#pragma once

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

class QAccessibleInterface;
class TBitBtn;

class TForm : public QWidget {
    Q_OBJECT

public:
    // A window in the classic face: button-face grey behind black text, in
    // WindowFont(13).
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // The parent of every control of the window; never changes.
    QWidget *Client() const { return FClient; }

    void SetClientSize(int w, int h);
    QSize ClientSize() const;

    void SetCaption(const QString &caption);
    QString Caption() const;

    // Chrome hook for the skin engine. With a title bar, the window becomes
    // frameless: the title bar (which keeps its own height and gets the
    // client width) goes at the top-left inside `frame`, the client area
    // right below it, and `frame` pixels of border surround both; the window
    // paints that border with its own background (the skin can paint it
    // through an event filter). The form becomes the title bar's parent; a
    // title bar that is replaced is hidden, not deleted.
    // SetChrome(nullptr, {}) returns to the native frame.
    void SetChrome(QWidget *titleBar, QMargins frame);
    QWidget *TitleBar() const { return FTitleBar; }
    QMargins Frame() const { return FFrame; }

    // Centre the window on the desktop's available area when it is first
    // shown (on by default).
    void SetDesktopCenter(bool on) { FDesktopCenter = on; }
    bool DesktopCenter() const { return FDesktopCenter; }
    // Whether the window stands centred on the available area of its screen,
    // where DesktopCenter puts it (give or take a frame's width, which a
    // skin's chrome may change).
    bool AtDesktopCenter() const;
    // Moves the window so that it stands centred over `window`, kept on that
    // window's screen.
    void CenterOver(const QWidget *window);

    // Whether closing the window only hides it, keeping its native window for
    // the next time it is shown (off by default): for a window opened again
    // and again. Qt destroys a closed window's native window and makes a new
    // one when it is shown; under X each new one costs its making and leaves
    // a little in the X library for good (Qt sets its title through Xlib,
    // which notes every such request until it reads a reply, and no Qt
    // program has it read one). Such a window is never deleted on closing
    // and never ends the program.
    void SetKeepsNativeWindow(bool on) { FKeepsNativeWindow = on; }
    bool KeepsNativeWindow() const { return FKeepsNativeWindow; }

    // Whether Esc closes the window when no cancel button takes it (off by
    // default).
    void SetEscapeCloses(bool on) { FEscapeCloses = on; }
    bool EscapeCloses() const { return FEscapeCloses; }
    // Asked first when Esc is pressed, for a window whose own state gives
    // the key a meaning before the cancel button's (a choice to take back);
    // true when it took the key, and then nothing is pressed.
    void SetEscapeFirst(std::function<bool()> first) { FEscapeFirst = std::move(first); }

    // The windows' font, "宋体" at the given pixel size. Where that face is
    // missing (any Linux desktop) a Song/Ming face of the same design takes
    // its place, so Chinese text renders at the metrics the layout expects.
    // It is drawn unsmoothed, as crisp as the bitmap face it stands for.
    // A catalogue that names another face for "宋体" (the English one names a
    // proportional Latin face) gets that face, when it is installed.
    static QFont WindowFont(int pixelSize);

    // The proportional Latin face the catalogue names for "宋体" when it is
    // installed; empty while the texts are Chinese.
    static QString LatinFamily();

    // The menus' font: "Tahoma" at the given pixel size, or the Latin face
    // where the texts have one, so that menus and windows read alike.
    static QFont MenuFont(int pixelSize);

    // The screen reader's view of a window, a frame (a QAccessible factory).
    static QAccessibleInterface *Accessible(const QString &className, QObject *object);

    // Presses the first cancel button, in creation order, that could take the
    // focus now; returns whether there was one. Esc with no modifier does
    // this (and closes the window when there is none and EscapeCloses).
    bool PressCancelButton();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Relayout();
    // Watches the native window the window has now (a skin's chrome may give
    // it another) for its closing.
    void WatchNativeWindow();

    QWidget *FClient = nullptr;
    QPointer<QWidget> FTitleBar;
    QMargins FFrame;
    QSize FClientSize;
    bool FDesktopCenter = true;
    bool FEscapeCloses = false;
    bool FKeepsNativeWindow = false;
    QPointer<QWindow> FNativeWindow;
    std::function<bool()> FEscapeFirst;
    bool FPlaced = false;
};
