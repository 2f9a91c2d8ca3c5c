/*
 * Prints timed lines on standard output as windows first appear and as the program ends, when the
 * environment asks for it. An event filter on the application catches each window's first exposure
 * and queues a report, while separate hooks stamp the last window's closing, the quit and the
 * process exit.
 */
#include "StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Wall-clock time, because the launch time it is compared with comes from outside the process:
// 100.250 less 100.000 is reported as 250.0 ms.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Stamp(const char *what) {
    std::printf("zumeko-startup-probe: %s=%.6f\n", what, Now());
    std::fflush(stdout);
}

class TStartupProbe : public QObject {
public:
    explicit TStartupProbe(bool quitAfterFirst) : QObject(qApp), FQuitAfterFirst(quitAfterFirst) {
        bool ok = false;
        // An unset or unreadable launch time becomes -1, which makes Report leave out
        // since_launch_ms.
        FLaunchSeconds = qEnvironmentVariable("ZUMEKO_STARTUP_T0").toDouble(&ok);
        if (!ok)
            FLaunchSeconds = -1;
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed() && !FSeen.contains(window)) {
                FSeen.insert(window);
                // Report once the expose has been handled, that is after the frame is painted.
                QTimer::singleShot(0, this, [this, window] { Report(window); });
            }
        }
        // The probe only watches; returning true would keep the event from its window.
        return false;
    }

private:
    void Report(QWindow *window) {
        const double now = Now();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        QString name = QStringLiteral("?");
        QString className = QStringLiteral("?");
        // The queued pointer is only compared, never dereferenced, so a window destroyed meanwhile
        // does no harm; without a match the names stay "?".
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window) {
                name = widget->objectName();
                className = QString::fromLatin1(widget->metaObject()->className());
                break;
            }
        }
        std::printf("zumeko-startup-probe: window=%s class=%s shown_at=%.6f", qPrintable(name),
                    qPrintable(className), now);
        if (FLaunchSeconds >= 0)
            std::printf(" since_launch_ms=%.1f", (now - FLaunchSeconds) * 1e3);
        std::printf(" maxrss_kb=%ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        if (FQuitAfterFirst)
            QCoreApplication::exit(0);
    }

    bool FQuitAfterFirst;
    double FLaunchSeconds = -1;
    QSet<QWindow *> FSeen;
};

}  // namespace

void InstallStartupProbe() {
    if (!qEnvironmentVariableIsSet("ZUMEKO_STARTUP_PROBE"))
        return;
    const bool quit = qEnvironmentVariable("ZUMEKO_STARTUP_PROBE") == QLatin1String("quit");
    qApp->installEventFilter(new TStartupProbe(quit));
    // The way out, for the time from the last window closing to the end of the process.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { Stamp("closed_at"); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { Stamp("quitting_at"); });
    // Runs after main has returned, so Stamp must not need the application object.
    std::atexit([] { Stamp("exit_at"); });
}
