#include "components/AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

TAfterFirstFrame::TAfterFirstFrame(QWidget *window, int afterMs, int boundMs,
                                   std::function<void()> job)
    : QObject(window), FAfterMs(afterMs), FJob(std::move(job)) {
    if (QWindow *handle = window->windowHandle()) {
        handle->installEventFilter(this);
    }
    QTimer::singleShot(boundMs, this, [this] { Run(); });
}

bool TAfterFirstFrame::eventFilter(QObject *watched, QEvent *event) {
    // The frame is painted as the expose is handled, after this filter; the
    // wait is counted from the end of that paint, which can be long.
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this,
                           [this] { QTimer::singleShot(FAfterMs, this, [this] { Run(); }); });
    }
    return false;
}

void TAfterFirstFrame::Run() {
    if (FJob) {
        std::function<void()> job = std::exchange(FJob, nullptr);
        job();
    }
}
