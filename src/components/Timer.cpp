/*
 * Runs repeating timers on a QTimer or on a clock moved by hand. Setters that change something end
 * in Update, which restarts or stops the countdown on the current clock. Clock and timers point at
 * each other, so SetTimeSource and both destructors undo the link.
 */
#include "components/Timer.h"

#include <algorithm>
#include <utility>

TTimer::TTimer(QObject *parent) : QObject(parent) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TTimer::Timer);
    Update();
}

TTimer::~TTimer() {
    SetTimeSource(nullptr);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) {
        return;
    }
    FEnabled = enabled;
    Update();
}

void TTimer::SetInterval(int ms) {
    ms = std::max(0, ms);
    if (ms == FInterval) {
        return;
    }
    FInterval = ms;
    Update();
}

int TTimer::RemainingTime() const {
    if (FManual) {
        return FDue < 0 ? -1 : int(FDue - FManual->Now());
    }
    return FTimer.isActive() ? FTimer.remainingTime() : -1;
}

void TTimer::SetTimeSource(TManualTime *time) {
    if (FManual) {
        FManual->FTimers.removeAll(this);
    }
    FManual = time;
    FDue = -1;
    if (time) {
        time->FTimers.append(this);
    }
    Update();
}

void TTimer::Update() {
    // A QTimer started with 0 would fire on every pass of the event loop, so 0 counts as stopped.
    const bool running = FEnabled && FInterval > 0;
    if (FManual) {
        FTimer.stop();
        FDue = running ? FManual->Now() + FInterval : -1;
        FStarted = ++FManual->FStarts;
    } else if (running) {
        FTimer.start(FInterval);  // a fresh period
    } else {
        FTimer.stop();
    }
}

void TTimer::FireManually() {
    // Like a repeating timer: the next period starts as this tick fires.
    FDue = FManual->Now() + FInterval;
    FStarted = ++FManual->FStarts;
    // Emitted last, so that a handler which disables or re-times this timer overwrites the due
    // time set above.
    emit Timer();
}

TManualTime::~TManualTime() {
    // The timers go back to real time.
    const QList<TTimer *> timers = std::exchange(FTimers, {});
    for (TTimer *timer : timers) {
        // Cleared first, or Update would set a due time on the dying clock.
        timer->FManual = nullptr;
        timer->Update();
    }
}

TTimer *TManualTime::NextDue() const {
    TTimer *next = nullptr;
    for (TTimer *timer : FTimers) {
        if (timer->FDue >= 0 && (!next || timer->FDue < next->FDue ||
                                 (timer->FDue == next->FDue && timer->FStarted < next->FStarted))) {
            next = timer;
        }
    }
    return next;
}

void TManualTime::Advance(qint64 ms) {
    const qint64 target = FNow + std::max<qint64>(0, ms);
    // Looked up afresh after each tick, as handlers may start or stop timers. From 0,
    // Advance(2500) fires a 1000 ms timer at 1000 and 2000, leaving it due at 3000.
    for (TTimer *next = NextDue(); next && next->FDue <= target; next = NextDue()) {
        FNow = next->FDue;
        next->FireManually();
    }
    FNow = target;
}

bool TManualTime::AdvanceToNextTick() {
    TTimer *next = NextDue();
    if (!next) {
        return false;
    }
    FNow = next->FDue;
    next->FireManually();
    return true;
}
