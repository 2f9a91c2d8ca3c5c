#include "components/Application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <sys/socket.h>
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

extern "C" void WriteSignalByte(int) {
    // Only what is async-signal-safe: write(), keeping errno for the code
    // the signal interrupted.
    const int saved = errno;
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
    Reporter previous = std::move(ReporterStore());
    ReporterStore() = reporter ? std::move(reporter) : Reporter(DefaultReport);
    return previous;
}

TApplication::SkinMessageSink TApplication::SetSkinMessageSink(SkinMessageSink sink) {
    SkinMessageSink previous = std::move(SkinSinkStore());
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
    QMessageBox box(icon, caption, message, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("WarningBox"));
    // Qt's own caption would stay English in the Chinese window.
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    box.exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error(tr("未知错误").toStdString()));
    }
    return false;
}
