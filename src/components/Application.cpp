/*
 * Routes errors, skin messages and links to replaceable hooks. Each hook lives in a function-local
 * static made with its default on first use, so setters and callers need no TApplication object
 * first. Exceptions caught by notify or a Guarded handler pass through ShowException to the
 * reporter; the default reporter and the default skin sink both end in Tell, which picks a message
 * box or standard error by platform.
 */
#include "components/Application.h"

#include <QAccessible>
#include <QDesktopServices>

#include <QMessageBox>
#include <cstdio>
#include "components/AccessibleTree.h"

#include "components/Image.h"
#include "components/SkinTitleBar.h"
#include "components/UrlLabel.h"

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

}  // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    InstallAccessibility();
}

TApplication::~TApplication() = default;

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
    // The static's initialiser runs once however often this is called; later calls find it set and
    // install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(TImage::Accessible);
        QAccessible::installFactory(TsuiURLLabel::Accessible);
        QAccessible::installFactory(TSkinTitleBar::Accessible);
        InstallAccessibleTree();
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
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(icon, caption, message, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("WarningBox"));
    // exec() runs its own event loop until the box is closed, so other handlers, even another
    // Tell, can run before this call returns.
    box.exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        // ShowException needs a std::exception, so anything else thrown is wrapped in one;
        // toStdString gives UTF-8, which ShowException reads back.
        ShowException(std::runtime_error(tr("未知错误").toStdString()));
    }
    // Reached only after an exception: tells Qt that the receiver did not handle the event.
    return false;
}
