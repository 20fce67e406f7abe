// The event bus: named events delivered synchronously, in enrolment order, to
// listeners that are still alive.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/record/record.h"
#include "core/util/signal.h"

namespace fief {

enum class EventId {
    CLICK,
    ADD_CELL,
    MOVE_CELL,
    MOVE_CELL_START,
    MOVE_CELL_END,
    NEXT_BOUT,
    COMPOUND,
    ADD_ENEMY_PROGRESS,
    SELECT_CELL,
    EXPANSION,
    READ_GAME_SAVE,
    EDICT,
    CHICK_AANO6,
    GOLD_SHOP,
    MONEY_REWARD_SHOP,
    MONEY_REWARD_UPDATE,
    NEXT_BOUT_EXECUTE,
    // A player action done, named as the guide knows it ("merge", "fight", "build:2", "open:PAGE").
    PLAYER_ACT,
};
const char* event_name(EventId id);

struct PointerPos {
    double x = 0, y = 0;
};

// The payloads of the events that carry more than one value.
// MOVE_CELL: a dragged cell's module is at window position `at`.
struct CellDrag {
    PointerPos at;
    CellPtr dragged;
};
// ADD_CELL: `module` was placed at `at`.
struct CellAdded {
    Coord at;
    ModulePtr module;
};

using EventArg = std::variant<Coord, PointerPos, ModulePtr, CellPtr, std::string, CellDrag, CellAdded>;
using EventArgs = std::vector<EventArg>;

class EventManager {
public:
    using Callback = std::function<void(const EventArgs&)>;

    // Appends an entry; enrolling twice delivers twice.
    void enroll(EventId event, const LifeToken& owner, Callback cb);
    // Removes the owner's last entry for the event, if any.
    void remove(EventId event, const LifeToken& owner);
    // Calls every live entry in order; listeners may send (sends nest).
    void send(EventId event, const EventArgs& args);

    std::size_t entry_count(EventId event) const;

private:
    struct Entry {
        const void* owner;
        std::weak_ptr<const void> alive;
        std::shared_ptr<Callback> cb;
    };
    std::vector<std::vector<Entry>> lists_ = std::vector<std::vector<Entry>>(32);
};

// Typed access to event arguments; throws nothing, returns null when absent.
template <class T>
const T* event_arg(const EventArgs& args, std::size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

}  // namespace fief
