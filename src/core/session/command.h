// Player actions as values: what a tap, a drag, a hold or a screen's button asks
// of the run or of what lasts between runs. Each has a one-line text form, the one the driver reads and a
// command log keeps; parse_command(to_text(c)) gives c back.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/record/record.h"

namespace fief {

// What running a command gave: a refusal with its reason, or facts about what changed.
struct CommandResult {
    bool ok = true;
    std::string error;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();  // command-specific results
    bool quit = false;

    void fail(std::string why) {
        ok = false;
        error = std::move(why);
    }
};

namespace cmd {

enum class ShopKind { gold, bounty };
enum class KnowledgeAct { open, draw, take, history, close };
enum class ResearchAct { build, level };
enum class IntensifyAct { open, pack, next, previous, draw, choose, video, close };

// The board's gestures.
struct Tap {  // tap X Y: a quick tap (the second one on a selected cell runs it)
    Coord at;
    friend bool operator==(const Tap&, const Tap&) = default;
};
struct Click {  // click X Y: select, then tap: the module's own action at once
    Coord at;
    friend bool operator==(const Click&, const Click&) = default;
};
struct Select {  // select X Y: a press too slow for a tap
    Coord at;
    friend bool operator==(const Select&, const Select&) = default;
};
struct Press {  // press X Y: one repetition of a held press
    Coord at;
    friend bool operator==(const Press&, const Press&) = default;
};
struct Hold {  // hold X Y SECONDS: a whole held press, its repetitions, then the selection
    Coord at;
    std::int64_t ms = 0;
    friend bool operator==(const Hold&, const Hold&) = default;
};
struct Drop {  // drop X1 Y1 X2 Y2
    Coord from, to;
    friend bool operator==(const Drop&, const Drop&) = default;
};
struct Sell {  // sell X Y: the drop on the sell zone
    Coord at;
    friend bool operator==(const Sell&, const Sell&) = default;
};
struct Delete {  // delete: the delete button on the selected cell
    friend bool operator==(const Delete&, const Delete&) = default;
};
struct Undo {  // undo: takes the last move back
    friend bool operator==(const Undo&, const Undo&) = default;
};
struct Answer {  // answer yes|no: the open question
    bool yes = false;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// The main screen and its pages.
struct NextBout {  // bout
    friend bool operator==(const NextBout&, const NextBout&) = default;
};
struct Build {  // build ID LEVEL: the construction screen, land included
    std::int64_t id = 0, level = 1;
    friend bool operator==(const Build&, const Build&) = default;
};
struct Attack {  // attack X Y: the soldier on the cell attacks the current stage
    Coord at;
    friend bool operator==(const Attack&, const Attack&) = default;
};
struct Deliver {  // deliver N: order N (from 1)
    std::int64_t n = 0;
    friend bool operator==(const Deliver&, const Deliver&) = default;
};
struct Buy {  // buy gold|bounty N
    ShopKind shop = ShopKind::gold;
    std::int64_t n = 0;
    friend bool operator==(const Buy&, const Buy&) = default;
};
struct Refresh {  // refresh gold|bounty
    ShopKind shop = ShopKind::gold;
    friend bool operator==(const Refresh&, const Refresh&) = default;
};
struct Accept {  // accept N: bounty N (from 1)
    std::int64_t n = 0;
    friend bool operator==(const Accept&, const Accept&) = default;
};
struct Knowledge {  // knowledge [draw|take 1|2|history|close]
    KnowledgeAct act = KnowledgeAct::open;
    std::int64_t option = 0;  // take: 1 or 2
    friend bool operator==(const Knowledge&, const Knowledge&) = default;
};
struct Edict {  // edict X Y N: edict N of the lord's mansion on the cell
    Coord at;
    std::int64_t n = 0;
    friend bool operator==(const Edict&, const Edict&) = default;
};
struct Research {  // research build ID 1|2 | research level 1|2
    ResearchAct act = ResearchAct::build;
    std::int64_t id = 0;  // build only
    std::int64_t slot = 1;
    friend bool operator==(const Research&, const Research&) = default;
};
struct Wonder {  // wonder select ID
    std::int64_t id = 0;
    friend bool operator==(const Wonder&, const Wonder&) = default;
};
struct BuildLevel {  // construction level 1|2: a level selector of the construction screen
    std::int64_t slot = 1;
    friend bool operator==(const BuildLevel&, const BuildLevel&) = default;
};
struct Category {  // construction category NAME: the category the construction screen shows
    std::string name;
    friend bool operator==(const Category&, const Category&) = default;
};
struct Extend {  // extend: the main screen's rewarded video paid out, one more line of cells
    friend bool operator==(const Extend&, const Extend&) = default;
};
struct Orders {  // orders: the order panel opens the order screen, which takes down its new-orders mark
    friend bool operator==(const Orders&, const Orders&) = default;
};
struct Bounties {  // bounties: the same for the bounty panel and screen
    friend bool operator==(const Bounties&, const Bounties&) = default;
};
struct Codex {  // codex: the description panel's book button, on the selected module
    friend bool operator==(const Codex&, const Codex&) = default;
};

// The screens around a run.
struct Difficulty {  // difficulty choose LEVEL: a level of the difficulty screen starts a run
    std::int64_t level = 0;
    friend bool operator==(const Difficulty&, const Difficulty&) = default;
};
struct Leave {  // home (the run save is kept) | restart (it is emptied): back to the home screen
    bool keep_save = true;
    friend bool operator==(const Leave&, const Leave&) = default;
};
struct Load {  // load: the home screen's yes to continue the saved run
    friend bool operator==(const Load&, const Load&) = default;
};
struct EndVideo {  // end video: the end screen's video button (asks first)
    friend bool operator==(const EndVideo&, const EndVideo&) = default;
};
// The intensify screen: intensify open|next|previous|PACK|close, draw, choose N, video (the button; asks first).
struct Intensify {
    IntensifyAct act = IntensifyAct::open;
    std::int64_t n = 0;  // pack: the pack's id; choose: 1.. on the pick panel
    friend bool operator==(const Intensify&, const Intensify&) = default;
};

}  // namespace cmd

using Command =
    std::variant<cmd::Tap, cmd::Click, cmd::Select, cmd::Press, cmd::Hold, cmd::Drop, cmd::Sell, cmd::Delete,
                 cmd::Answer, cmd::NextBout, cmd::Build, cmd::Attack, cmd::Deliver, cmd::Buy, cmd::Refresh,
                 cmd::Accept, cmd::Knowledge, cmd::Edict, cmd::Research, cmd::Wonder, cmd::Undo,
                 cmd::BuildLevel, cmd::Category, cmd::Extend, cmd::Codex, cmd::Difficulty, cmd::Leave,
                 cmd::EndVideo, cmd::Intensify, cmd::Load, cmd::Orders, cmd::Bounties>;

std::string to_text(const Command& c);

// Reads the words of one line (the verb first). Null, with `why`, for a line
// that is malformed or no player command at all.
std::optional<Command> parse_command(const std::vector<std::string>& words, std::string& why);
// The same for a line of words separated by blanks.
std::optional<Command> parse_command(const std::string& line, std::string& why);

// True for the verbs whose lines are player commands ("research" only with build or level,
// "construction" only with level or category, "difficulty" only with choose, "intensify"
// only with a word after it, "video" only alone).
bool is_player_line(const std::vector<std::string>& words);

}  // namespace fief
