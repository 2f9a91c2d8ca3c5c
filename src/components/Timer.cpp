#include "components/Timer.h"

TTimer::TTimer(QObject *parent) : QObject(parent) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TTimer::Timer);
    Update();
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
    return FTimer.isActive() ? FTimer.remainingTime() : -1;
}

void TTimer::Update() {
    if (FEnabled && FInterval > 0) {
        FTimer.start(FInterval);  // a fresh period
    } else {
        FTimer.stop();
    }
}
