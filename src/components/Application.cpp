#include "components/Application.h"

#include "components/AccessibleTree.h"

#include <QMessageBox>
#include <cstdio>

namespace {

QString &TitleStore() {
    static QString title = QStringLiteral("Zumeko");
    return title;
}

void DefaultReport(const QString &caption, const QString &message) {
    // Without a screen nobody could close a modal box, and the program would
    // wait for ever: headless runs get the message on standard error.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

TApplication::Reporter &ReporterStore() {
    static TApplication::Reporter reporter = DefaultReport;
    return reporter;
}

}  // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    InstallAccessibleTree();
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
        message = QStringLiteral("未知错误");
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

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("未知错误"));
    }
    return false;
}
