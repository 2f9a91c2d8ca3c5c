// TApplication: the application object with its title, the default
// exception handling, the ending on a termination signal and every
// process-wide hook of the components. Handlers
// run behind Guarded(), so an exception stops the handler that raised it,
// is reported under the title, and never crosses Qt's event loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

class QWindow;

class TApplication : public QApplication {
    Q_OBJECT

public:
    // Installs the components' accessibility (InstallAccessibility) and the
    // ending on a termination signal (EndOnTerminationSignals).
    TApplication(int &argc, char **argv);
    // Gives the termination signals back their earlier handling.
    ~TApplication() override;

    // The program's name on the taskbar and the caption of error boxes;
    // "Zumeko" until set otherwise.
    static void SetTitle(const QString &title);
    static QString Title();

    // Shows the exception's message in an error box captioned with the title
    // (or hands it to the replaced reporter). Works with any QApplication.
    static void ShowException(const std::exception &error);

    // --- process-wide hooks ---------------------------------------------
    // Each has a default that Tell() or the desktop serves; tests put a
    // recorder in its place. Each setter returns the hook that was in
    // place; an empty one brings the default back.

    // Where error messages go; the default tells them as an error.
    using Reporter = std::function<void(const QString &caption, const QString &message)>;
    static Reporter SetReporter(Reporter reporter);

    // Where the skin engine's refusals go (the text has '\n' between
    // lines); the default tells them as a warning under the title.
    using SkinMessageSink = std::function<void(const QString &text)>;
    static SkinMessageSink SetSkinMessageSink(SkinMessageSink sink);
    static void ReportSkinMessage(const QString &text);

    // Who opens the addresses of links; the default is
    // QDesktopServices::openUrl. Returns whether the address was opened.
    using UrlOpener = std::function<bool(const QUrl &url)>;
    static UrlOpener SetUrlOpener(UrlOpener opener);
    static bool OpenUrl(const QUrl &url);

    // Lets screen readers see the components that draw themselves (pictures,
    // links, the skin's title bar) and the notice as a notification. The constructor calls it; a
    // program on a plain QApplication calls it once after making that. Calls after the first do
    // nothing.
    static void InstallAccessibility();

    // SIGTERM (a desktop session logging out, `kill`), SIGINT (Ctrl+C in
    // the terminal) and SIGHUP (the terminal going away) end the program the
    // way closing its windows does: every top-level window is closed, so
    // what a window keeps on closing is kept, and the event loop returns 0.
    // Without this the signals would kill the process on the spot. The
    // handler only write()s a byte to a socket pair; a QSocketNotifier
    // reads it in the event loop and does the closing there. A signal that
    // was ignored when the program started (nohup) stays ignored. The
    // constructor calls it; calls after the first do nothing.
    void EndOnTerminationSignals();

    // The main event loop. While it runs, the program's end is bounded: once
    // a termination signal arrives, or the last window closes, the process
    // ends within kEndBoundMs even if what it does on the way out (a
    // window keeping what it keeps, a file that will not open) never returns.
    // Cut short, it ends as the signal would have ended it without its
    // handling, or with status 1 after closing; a line on standard error
    // says so.
    static int exec();
    // Under the 2 s a player or a session waits for a program to go.
    static constexpr int kEndBoundMs = 1900;
    // Another bound, set before exec(): a test whose child keeps its round
    // on a loaded machine gives it room.
    static void SetEndBoundMs(int ms);
    static int EndBoundMs();
    // Starts that bound now, when the main event loop runs (the quitting
    // keys call it before closing the windows); does nothing otherwise, so
    // that a test closing its windows goes on.
    static void BoundTheEnd();

    // Tells the player a message: a modal box over the active window, or,
    // on the offscreen and minimal platforms, where nobody could close a
    // box and the program would wait for ever, a line on standard error.
    static void Tell(QMessageBox::Icon icon, const QString &caption, const QString &message,
                     const QString &platform = QGuiApplication::platformName());
    // The box Tell shows, not shown yet (for a picture of it, say).
    static std::unique_ptr<QMessageBox> MessageBox(QMessageBox::Icon icon, const QString &caption,
                                                   const QString &message);
    static bool Headless(const QString &platform);

    // Wraps a handler so that any exception it raises is reported and goes
    // no further. The wrapper passes its arguments on when f takes them and
    // drops them otherwise (so f can ignore a signal's arguments).
    template <class F>
    static auto Guarded(F f) {
        return [f = std::move(f)](auto &&...args) mutable {
            try {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>) {
                    f(std::forward<decltype(args)>(args)...);
                } else {
                    f();
                }
            } catch (const std::exception &error) {
                ShowException(error);
            } catch (...) {
                ShowException(std::runtime_error(tr("未知错误").toStdString()));
            }
        };
    }

    // The last line of defence for code not wired through Guarded; and,
    // as a window gains the focus, ForgetStaleFocusTracking.
    bool notify(QObject *receiver, QEvent *event) override;

    // The menus and message boxes read in the face of the texts' language: a catalogue
    // that names a Latin face (TForm::LatinFamily) gives them that face at the desktop's
    // size, and without one they keep the desktop's font. Runs when a catalogue comes or
    // goes (QEvent::LanguageChange).
    static void UseFaceOfLanguage();

protected:
    bool event(QEvent *event) override;

private:
    // Drops what Qt still follows of `window`'s focus from an earlier time it
    // was active, which would otherwise pile up a connection each time the
    // window is shown and closed while active.
    static void ForgetStaleFocusTracking(QWindow *window);
    // Closes the windows and quits, once a signal's byte has arrived.
    void EndOnSignal();
};
