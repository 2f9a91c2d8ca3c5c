#include "components/Application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <pthread.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "components/AccessibleTree.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/UrlLabel.h"
#include "components/skin/SkinTitleBar.h"

namespace {

QString &TitleStore() {
    static QString title = QStringLiteral("Zumeko");
    return title;
}

void DefaultReport(const QString &caption, const QString &message) {
    TApplication::Tell(QMessageBox::Critical, caption, message);
}

TApplication::Reporter &ReporterStore() {
    static TApplication::Reporter reporter = DefaultReport;
    return reporter;
}

// The title is read when a message arrives, not when the sink is made, so a later SetTitle still
// shows in the caption.
TApplication::SkinMessageSink DefaultSkinSink() {
    return [](const QString &text) {
        TApplication::Tell(QMessageBox::Warning, TApplication::Title(), text);
    };
}

TApplication::SkinMessageSink &SkinSinkStore() {
    static TApplication::SkinMessageSink sink = DefaultSkinSink();
    return sink;
}

TApplication::UrlOpener DefaultOpener() {
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

TApplication::UrlOpener &OpenerStore() {
    static TApplication::UrlOpener opener = DefaultOpener();
    return opener;
}

// The signals that end the program the normal way.
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair between the signal handler, which writes to [1], and the
// event loop, which reads [0]; -1 while not made.
int gSignalSockets[2] = {-1, -1};
// The handling each signal had before, given back at the end.
struct sigaction gEarlierHandling[std::size(kTerminationSignals)];

// Whether the main event loop runs (the end is bounded only then), and the
// signal that began the end (0: the windows closed); written before the
// timer whose expiry reads it is set.
volatile std::sig_atomic_t gMainLoop = 0;
volatile std::sig_atomic_t gEndingSignal = 0;
volatile std::sig_atomic_t gEndBounded = 0;
// The timer that bounds the end, made before the main loop runs: setting it
// is safe in a signal handler, making it is not.
timer_t gEndTimer{};
int gEndBoundMs = TApplication::kEndBoundMs;

void SayCutShort() {
    static const char line[] = "zumeko: the program did not finish ending in time and stops here\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
}

// The bound ran out: the end stops where it is, as the signal would have
// ended the program without its handling, or with status 1.
extern "C" void CutTheEndShort(int) {
    SayCutShort();
    const int signal = gEndingSignal;
    if (signal != 0) {
        ::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
    }
    ::_exit(1);
}

// Starts the bound once; a flood of signals must not push it back.
void StartEndBound(int signal) {
    if (gEndBounded) {
        return;
    }
    gEndBounded = 1;
    gEndingSignal = signal;
    struct itimerspec bound {};
    bound.it_value.tv_sec = gEndBoundMs / 1000;
    bound.it_value.tv_nsec = long(gEndBoundMs % 1000) * 1000000L;
    ::timer_settime(gEndTimer, 0, &bound, nullptr);
}

extern "C" void WriteSignalByte(int signal) {
    // Only what is async-signal-safe: write() and the timer, keeping errno
    // for the code the signal interrupted. The bound starts here, so that it
    // holds even while the event loop cannot run.
    const int saved = errno;
    if (gMainLoop) {
        StartEndBound(signal);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalSockets[1], &byte, 1);
    errno = saved;
}

}  // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    InstallAccessibility();
    EndOnTerminationSignals();
}

TApplication::~TApplication() {
    if (gSignalSockets[0] < 0) {
        return;
    }
    for (std::size_t k = 0; k < std::size(kTerminationSignals); ++k) {
        ::sigaction(kTerminationSignals[k], &gEarlierHandling[k], nullptr);
    }
    ::close(gSignalSockets[0]);
    ::close(gSignalSockets[1]);
    gSignalSockets[0] = gSignalSockets[1] = -1;
}

void TApplication::EndOnTerminationSignals() {
    if (gSignalSockets[0] >= 0) {
        return;
    }
    // Non-blocking, so that a flood of signals cannot stall the handler on a
    // full socket: one byte waiting is enough.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, gSignalSockets) != 0) {
        gSignalSockets[0] = gSignalSockets[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(gSignalSockets[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { EndOnSignal(); });

    struct sigaction handling {};
    handling.sa_handler = WriteSignalByte;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    for (std::size_t k = 0; k < std::size(kTerminationSignals); ++k) {
        const int signal = kTerminationSignals[k];
        ::sigaction(signal, nullptr, &gEarlierHandling[k]);
        if (gEarlierHandling[k].sa_handler != SIG_IGN) {
            ::sigaction(signal, &handling, nullptr);
        }
    }
}

int TApplication::exec() {
    if (!gMainLoop) {
        struct sigaction handling {};
        handling.sa_handler = CutTheEndShort;
        sigemptyset(&handling.sa_mask);
        ::sigaction(SIGALRM, &handling, nullptr);
        struct sigevent expiry {};
        expiry.sigev_notify = SIGEV_SIGNAL;
        expiry.sigev_signo = SIGALRM;
        gMainLoop = ::timer_create(CLOCK_MONOTONIC, &expiry, &gEndTimer) == 0;
    }
    // The last window closing ends the program: QApplication quits then.
    const QMetaObject::Connection closed =
        connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
            if (QGuiApplication::quitOnLastWindowClosed()) {
                BoundTheEnd();
            }
        });
    const int status = QApplication::exec();
    disconnect(closed);
    // What follows (the windows' destructors, the libraries' own ends) is
    // still bounded once the end has begun; an end asked for in code
    // (quit()) begins it here.
    BoundTheEnd();
    return status;
}

void TApplication::SetEndBoundMs(int ms) {
    gEndBoundMs = ms;
}

int TApplication::EndBoundMs() {
    return gEndBoundMs;
}

void TApplication::BoundTheEnd() {
    if (gMainLoop) {
        StartEndBound(0);
    }
}

void TApplication::EndOnSignal() {
    char bytes[64];
    while (::read(gSignalSockets[0], bytes, sizeof bytes) > 0) {
    }
    // As the player closing them would: each window keeps what it keeps on
    // closing. Quitting as well ends a program whose windows were hidden.
    closeAllWindows();
    quit();
}

void TApplication::SetTitle(const QString &title) {
    // Not the display name: Qt would append that to every window caption.
    TitleStore() = title;
}

QString TApplication::Title() {
    return TitleStore();
}

void TApplication::ShowException(const std::exception &error) {
    QString message = QString::fromUtf8(error.what());
    if (message.isEmpty()) {
        message = tr("未知错误");
    }
    // A reporter that throws must not turn one error into a crash.
    try {
        if (ReporterStore()) {
            ReporterStore()(Title(), message);
        }
    } catch (...) {
    }
}

TApplication::Reporter TApplication::SetReporter(Reporter reporter) {
    // The old reporter is moved out before the store is overwritten, so the caller can pass it
    // back later to restore it.
    Reporter previous = std::move(ReporterStore());
    ReporterStore() = reporter ? std::move(reporter) : Reporter(DefaultReport);
    return previous;
}

TApplication::SkinMessageSink TApplication::SetSkinMessageSink(SkinMessageSink sink) {
    SkinMessageSink previous = std::move(SkinSinkStore());
    // ReportSkinMessage calls the sink unchecked, and calling an empty std::function throws
    // std::bad_function_call, so an empty sink is swapped for the default here.
    SkinSinkStore() = sink ? std::move(sink) : DefaultSkinSink();
    return previous;
}

void TApplication::ReportSkinMessage(const QString &text) {
    SkinSinkStore()(text);
}

TApplication::UrlOpener TApplication::SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(OpenerStore());
    OpenerStore() = opener ? std::move(opener) : DefaultOpener();
    return previous;
}

bool TApplication::OpenUrl(const QUrl &url) {
    // Unlike ShowException, this catches nothing: an exception from the opener goes on to the
    // caller.
    return OpenerStore()(url);
}

void TApplication::InstallAccessibility() {
    static const bool installed = [] {
        // Qt asks the factory installed last first: the reading-order tree,
        // which looks at any widget, goes first so a control's own view wins.
        InstallAccessibleTree();
        QAccessible::installFactory(TForm::Accessible);
        QAccessible::installFactory(TImage::Accessible);
        QAccessible::installFactory(TsuiURLLabel::Accessible);
        QAccessible::installFactory(TSkinTitleBar::Accessible);
        QAccessible::installFactory(TsuiMSNPopForm::Accessible);
        return true;
    }();
    (void)installed;
}

void TApplication::ForgetStaleFocusTracking(QWindow *window) {
    // Qt follows the focus inside the active window through a connection it
    // makes each time a window becomes active, right after this event, and
    // drops it when the next one does. A window that goes out of sight while
    // active leaves no focus window behind, so its connection is never
    // dropped, and a window shown and closed again and again (the statistics,
    // a combo box's list) gathered one more each time. What a window still
    // holds now is the stale one: only the coming connection is wanted.
    QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
}

bool TApplication::Headless(const QString &platform) {
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void TApplication::Tell(QMessageBox::Icon icon, const QString &caption, const QString &message,
                        const QString &platform) {
    if (Headless(platform)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
        std::fflush(stderr);
        return;
    }
    MessageBox(icon, caption, message)->exec();
}

std::unique_ptr<QMessageBox> TApplication::MessageBox(QMessageBox::Icon icon,
                                                      const QString &caption,
                                                      const QString &message) {
    auto box = std::make_unique<QMessageBox>(icon, caption, message, QMessageBox::Ok,
                                             QApplication::activeWindow());
    box->setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                     : QStringLiteral("WarningBox"));
    // Qt's own caption would stay English in the Chinese window.
    box->button(QMessageBox::Ok)->setText(tr("确定"));
    return box;
}

bool TApplication::event(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        UseFaceOfLanguage();
    }
    return QApplication::event(event);
}

void TApplication::UseFaceOfLanguage() {
    // The desktop's font, kept the first time the face changes, for the Song face's menus and
    // boxes; a Latin face takes its place at its size.
    static const QFont desktop = QApplication::font();
    const QString latin = TForm::LatinFamily();
    if (latin.isEmpty()) {
        if (QApplication::font() != desktop) {
            QApplication::setFont(desktop);
        }
        return;
    }
    QFont face = desktop;
    face.setFamily(latin);
    face.setFamilies({latin});
    if (QApplication::font() != face) {
        QApplication::setFont(face);
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    if (event->type() == QEvent::FocusIn && receiver->isWindowType()) {
        ForgetStaleFocusTracking(static_cast<QWindow *>(receiver));
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error(tr("未知错误").toStdString()));
    }
    return false;
}
