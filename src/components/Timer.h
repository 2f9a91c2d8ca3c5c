// TTimer: a repeating timer with the desktop framework's semantics. Setting
// Enabled or Interval to the value it already has changes nothing (the
// countdown goes on); a new interval while enabled restarts the countdown;
// enabling a disabled timer starts a fresh period; interval 0 never fires.
// A new timer is enabled with an interval of 1000 ms, like a freshly
// placed component.
#pragma once

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return FInterval; }
    void SetInterval(int ms);

    // Milliseconds until the next tick, -1 when it will not fire.
    int RemainingTime() const;

signals:
    void Timer();

private:
    void Update();

    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};
