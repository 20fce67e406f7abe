// The simulator's players: a session is one device with its user folder and
// services; a player plays one run in it through the driver's commands and
// looks only at what the screens show (the board, the queue, the stores, the
// stages, the offers).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cli/sim.h"
#include "core/game/services.h"
#include "core/modules/module.h"
#include "core/ports/recording_shell.h"
#include "core/progression/battles.h"
#include "core/run/shop.h"
#include "core/session/command.h"
#include "protocol/commands.h"

namespace fief::sim {

// One player's device: the services, the driver's command table, the user folder.
class Session {
  public:
    Session(const SimOptions& options, std::uint64_t seed, const std::filesystem::path& user_dir);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one driver command as the player's press, and notes the scene changes.
    CommandResult cmd(const std::string& line);
    // The same for a player command given as a value, straight through the session.
    CommandResult act(const Command& c);
    bool refused() const;  // the last command showed an error overlay

    const SimOptions& options;
    RecordingShell shell;
    ManualClock clock;
    NoAdService ads;
    RecordingStoreService store;
    Services services;
    CommandTable table;
    std::int64_t commands = 0;
    std::vector<std::string>* log = nullptr;  // where command lines go, when recorded
    bool saw_win = false, saw_loss = false;

  private:
    void after(const std::string& line);
};

// Plays one run; the kinds of bot differ in their turn.
class Player {
  public:
    Player(Session& session, std::uint64_t bot_seed);
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Starts the run with `start` (a "new" or "difficulty choose" line) and plays it out.
    RunResult play(const std::string& start);

  protected:
    struct Placed {
        Coord c;
        ModulePtr m;
    };
    // The board as it stood after the last command: a snapshot shared by every
    // query until the next command changes the run, so that a turn's many looks
    // at an unchanged board read it once. A view keeps its snapshot alive.
    class Board {
      public:
        explicit Board(std::shared_ptr<const std::vector<Placed>> cells) : cells_(std::move(cells)) {}
        auto begin() const { return cells_->begin(); }
        auto end() const { return cells_->end(); }
        std::size_t size() const { return cells_->size(); }
        bool empty() const { return cells_->empty(); }
        const Placed& operator[](std::size_t i) const { return (*cells_)[i]; }

      private:
        std::shared_ptr<const std::vector<Placed>> cells_;
    };

    virtual void take_turn() = 0;
    // The wonder question: yes pours every store into the wonder.
    virtual bool pour_into_wonder() { return false; }

    GameMainData* run() { return current_run(); }
    bool finished();
    CommandResult cmd(const std::string& line);
    CommandResult act(const Command& c);
    CommandResult drop(const Coord& from, const Coord& to) { return act(cmd::Drop{from, to}); }
    CommandResult click(const Coord& at) { return act(cmd::Click{at}); }
    // Selects the module on the cell and presses the delete button.
    void demolish(const Coord& at);
    bool refused() const { return session_.refused(); }
    void answer_questions();
    ToolManager& tools() { return session_.services.tool_manager; }
    Services& services() { return session_.services; }
    const SimOptions& options() const { return session_.options; }

    static std::string at(const Coord& c) { return std::to_string(c.x) + " " + std::to_string(c.y); }
    static double life_of(const ModulePtr& m) { return m->life() ? *m->life() : 0.0; }
    static bool is_soldier(const ModulePtr& m) { return m->type == "部队"; }
    Board board();
    std::int64_t free_cells();
    std::int64_t count_named(const std::string& name);
    // The 1-based place of the text naming the most liked word (`liked` runs from the
    // most liked down; of equal texts the first), or `none` when no text names one.
    static std::size_t most_liked(const std::vector<std::string>& texts,
                                  const std::vector<std::string>& liked, std::size_t none);
    // The details of a shop's cards, as its screen shows them in their order; empty
    // for a card the gold does not pay.
    static std::vector<std::string> affordable_details(const Shop& shop, std::int64_t gold);
    // The knowledge screen: when the run holds the price its label shows, draws and
    // takes the offer naming the most liked word (the first offer when none does).
    bool draw_knowledge(const std::vector<std::string>& liked);
    // The gold shop (or the bounty shop, with guild points): buys the most liked card
    // the purse pays. True when it bought.
    bool buy_liked(const std::vector<std::string>& liked, cmd::ShopKind kind = cmd::ShopKind::gold);

    // Shared moves of every bot.
    enum class Merge { never, when_short, always };
    using MergePolicy = std::function<Merge(const ModulePtr&)>;
    // Soldiers and training grounds always, everything else to free a cell.
    static Merge plain_merge(const ModulePtr& m);
    bool merge_once(std::int64_t reserve, const MergePolicy& policy = plain_merge);
    // `spare` says which soldiers may fight; null: every soldier. Without
    // `wear_down`, only a soldier that beats an enemy alone fights it.
    bool fight_once(const std::function<bool(const ModulePtr&)>& spare = nullptr, bool wear_down = true);
    // `weakest_first` aims only at enemies no soldier beats alone: a strongman
    // first, else the weakest of them; otherwise at the toughest enemy.
    bool shoot_once(bool weakest_first = false);
    void collect();
    void deliver_orders();
    // Builds catalogue id at a level; true when something was placed.
    bool build(std::int64_t id, std::int64_t level = 1);
    // An attack on the current stage; notes beaten stages. Returns the command's result name.
    std::string attack(const Placed& soldier);

    Session& session_;
    std::uint64_t bot_seed_;
    RunResult result_;
    std::set<const Module*> shot_;  // engines already tried this bout

  private:
    void sample();
    void wrap_up();
    std::string cause_of_loss();
    bool won_ = false, lost_ = false;
    std::int64_t unfinished_at_ = -1;  // the command count at which the run was last seen going on
    // The last snapshot of the board and the command count it was taken at.
    std::shared_ptr<std::vector<Placed>> board_;
    std::int64_t board_at_ = -1;
    const GameMainData* board_run_ = nullptr;
};

std::unique_ptr<Player> make_simple_bot(Session& session, std::uint64_t bot_seed);
std::unique_ptr<Player> make_strong_bot(Session& session, std::uint64_t bot_seed, const std::string& plan);

}  // namespace fief::sim
