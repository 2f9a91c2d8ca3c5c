// How zumeko-cli words what the keeper of the player's records reports.
#pragma once

#include <iosfwd>

#include "core/keeper.h"
#include "core/session.h"

namespace zumeko::cli {

// One sentence for the problem, on a line of its own on err. `whenPlaying`
// says the rounds being played are not kept where that follows.
void PrintStoreProblem(std::ostream &err, const StoreProblem &problem, bool whenPlaying);

// Tells a session's store problems on err as play finds them.
class StoreProblemPrinter : public GameSession::Listener {
public:
    explicit StoreProblemPrinter(std::ostream &err) : err_(err) {}
    void StoreProblemFound(const StoreProblem &problem) override {
        PrintStoreProblem(err_, problem, true);
    }

private:
    std::ostream &err_;
};

}  // namespace zumeko::cli
