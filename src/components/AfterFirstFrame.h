// Work to do once a window has been seen: a while after its first frame has
// been painted, so that the frame waits for none of it however long the start
// takes (a slow or loaded machine, a run under a profiler).
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TAfterFirstFrame : public QObject {
public:
    // Runs job once, afterMs after the end of the paint of window's first
    // frame; a window that is never put on screen gets it boundMs after this
    // call instead (as does a window not shown yet). Owned by window.
    TAfterFirstFrame(QWidget *window, int afterMs, int boundMs, std::function<void()> job);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Run();

    int FAfterMs;
    std::function<void()> FJob;
};
