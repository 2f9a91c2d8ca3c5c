// The main window made up for a test: over a card-library folder, shown and
// active, the hands it deals given in advance through its game session, and
// its round clock and Timer1 both on one TManualTime, so a test moves time
// on by hand and never waits for it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "Form1Access.h"
#include "Unit1.h"
#include "components/Timer.h"
#include "core/deal.h"
#include "core/session.h"

// The cards of a hand of values written in slot order ("6 4 1 1"): in each
// slot's suit, the card of that value (10 is the ten).
inline std::array<int, 4> HandOf(const QString &values) {
    const QStringList words = values.split(QLatin1Char(' '));
    std::array<int, 4> cards{};
    for (int slot = 0; slot < 4; ++slot) {
        cards[slot] = zumeko::CardIdOf(slot, words.value(slot).toInt() - 1);
    }
    return cards;
}

class MadeUpWindow {
public:
    // Deals `hands` (values as HandOf reads them) in turn, from the first
    // again after the last; none: the hands a fixed time of day deals.
    explicit MadeUpWindow(const QStringList &hands = {},
                          const QString &programDir = QString(ZUMEKO_BIN_DIR))
        : form(std::make_unique<TForm1>(programDir)), controls(*form) {
        form->SetClock([] { return 45'296'789u; });
        if (!hands.isEmpty()) {
            GiveHands(hands);
        }
        form->Session().SetSteadyClock([this] { return time.Now(); });
        controls.Timer1->SetTimeSource(&time);
        form->show();
        active = QTest::qWaitForWindowActive(form.get());
    }

    // From now on the window deals these hands.
    void GiveHands(const QStringList &hands) {
        std::vector<std::array<int, 4>> cards;
        for (const QString &values : hands) {
            cards.push_back(HandOf(values));
        }
        form->Session().SetHands(zumeko::GivenHands(cards));
    }

    // Moves the round clock and the window's timers on by `ms`.
    void Advance(qint64 ms) { time.Advance(ms); }

    TManualTime time;
    std::unique_ptr<TForm1> form;
    Form1Controls controls;
    bool active = false;  // the window became the active one
};
