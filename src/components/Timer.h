// TTimer: a repeating timer with the desktop framework's semantics. Setting
// Enabled or Interval to the value it already has changes nothing (the
// countdown goes on); a new interval while enabled restarts the countdown;
// enabling a disabled timer starts a fresh period; interval 0 never fires.
// A new timer is enabled with an interval of 1000 ms, like a freshly
// placed component.
//
// A timer counts real time unless it is given a TManualTime, time that moves
// only when told, so that a test can step through what timers do in which
// order without waiting.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class TManualTime;

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return FInterval; }
    void SetInterval(int ms);

    // Milliseconds until the next tick, -1 when it will not fire.
    int RemainingTime() const;

    // Counts in `time` from now on (nullptr: real time again). An enabled
    // timer starts a fresh period there.
    void SetTimeSource(TManualTime *time);

signals:
    void Timer();

private:
    friend class TManualTime;
    void Update();
    void FireManually();

    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
    QPointer<TManualTime> FManual;
    qint64 FDue = -1;      // in manual time, -1 when not running
    quint64 FStarted = 0;  // orders timers due at the same moment
};

// Time that stands still until Advance moves it on.
class TManualTime : public QObject {
    Q_OBJECT

public:
    explicit TManualTime(QObject *parent = nullptr) : QObject(parent) {}
    ~TManualTime() override;

    qint64 Now() const { return FNow; }

    // Moves time on by `ms`, firing on the way each timer that falls due, at
    // the moment it falls due and in that order (timers due together in the
    // order they were started). What the handlers start or change counts
    // from the moment they run.
    void Advance(qint64 ms);
    // Moves time on to the next tick of a timer and fires it; false, and no
    // time passes, when no timer will fire.
    bool AdvanceToNextTick();

private:
    friend class TTimer;
    TTimer *NextDue() const;

    qint64 FNow = 0;
    quint64 FStarts = 0;
    QList<TTimer *> FTimers;
};
