// A run in play as a player acts on it: the one entry point that runs player
// commands on the current run and the meta values, and the screen state that lasts between two
// commands (the open knowledge draw, the intensify screen, the main screen's
// paid extension).
#pragma once

#include <functional>
#include <memory>

#include "core/progression/knowledge_options.h"
#include "core/session/command.h"
#include "core/session/undo.h"

namespace fief {

class AANo1;
class GameMainData;
class IntensifyPage;
class KnowledgeDraw;
class SceneController;
class SpectacleBrowser;

class Session {
  public:
    // Answers the oldest open yes/no question; false when none is open. The shell
    // that asked owns its questions, so the session reaches them through this.
    using AnswerFn = std::function<bool(bool yes)>;
    // The text of the question an answer would answer; empty when none is open.
    using QuestionFn = std::function<std::string()>;

    explicit Session(AnswerFn answer, QuestionFn question = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one command on the current run. A refusal says why in the result and
    // changes nothing; otherwise the result's data holds what the command did.
    CommandResult apply(const Command& c);

    // The knowledge screen of the current run; a new run opens a fresh one.
    KnowledgeDraw& knowledge();
    // The intensify screen, opened when none is; `intensify open` opens it afresh.
    IntensifyPage& intensify();
    // The intensify screen when one is open, else null.
    IntensifyPage* open_intensify() const { return intensify_.get(); }

    // Keeps the last `depth` moves for undo (0: none, the default). Each command
    // then costs two writes of the run record, which a simulator cannot spare.
    void keep_undo(std::size_t depth);

  private:
    CommandResult run(const Command& c);
    CommandResult undo();
    void apply_intensify(const cmd::Intensify& c, CommandResult& out);
    // Why the change a command made cannot be taken back; empty when it can.
    std::string why_not_undoable(const Command& c, const CommandResult& r, const std::string& question,
                                 const UndoHistory::Point& before, const UndoHistory::Point& after) const;

    AnswerFn answer_;
    QuestionFn question_;
    std::unique_ptr<UndoHistory> undo_;
    std::weak_ptr<GameMainData> knowledge_run_;
    std::unique_ptr<KnowledgeDraw> knowledge_;
    std::unique_ptr<IntensifyPage> intensify_;
    // The main screen whose rewarded extension was paid out (one per main screen).
    std::weak_ptr<SceneController> extended_on_;
};

// The current run, or null with the refusal that none is in progress.
GameMainData* need_run(CommandResult& out);
// The lord's mansion on a cell whose edicts can be issued, or null with `why`.
std::shared_ptr<AANo1> edict_mansion(Coord at, std::string& why);
// Moves `browser` to the wonder `id`, as the screen's arrows would; false when the list has none.
bool browse_to_wonder(SpectacleBrowser& browser, std::int64_t id);

}  // namespace fief
