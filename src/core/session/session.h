// A run in play as a player acts on it: the one entry point that runs player
// commands on the current run, and the screen state that lasts between two
// commands (the open knowledge draw).
#pragma once

#include <functional>
#include <memory>

#include "core/session/command.h"

namespace fief {

class AANo1;
class GameMainData;
class KnowledgeDraw;
class SpectacleBrowser;

class Session {
  public:
    // Answers the oldest open yes/no question; false when none is open. The shell
    // that asked owns its questions, so the session reaches them through this.
    using AnswerFn = std::function<bool(bool yes)>;

    explicit Session(AnswerFn answer);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one command on the current run. A refusal says why in the result and
    // changes nothing; otherwise the result's data holds what the command did.
    CommandResult apply(const Command& c);

    // The knowledge screen of the current run; a new run opens a fresh one.
    KnowledgeDraw& knowledge();

  private:
    CommandResult run(const Command& c);

    AnswerFn answer_;
    std::weak_ptr<GameMainData> knowledge_run_;
    std::unique_ptr<KnowledgeDraw> knowledge_;
};

// The lord's mansion on a cell whose edicts can be issued, or null with `why`.
std::shared_ptr<AANo1> edict_mansion(Coord at, std::string& why);
// Moves `browser` to the wonder `id`, as the screen's arrows would; false when the list has none.
bool browse_to_wonder(SpectacleBrowser& browser, std::int64_t id);

}  // namespace fief
