/*
 * Delivers events on the caller's stack to callbacks kept in one list per event. enroll() stores a
 * weak handle to the owner's token, and send() tests it just before each call, so a listener that
 * dies midway through a delivery is skipped. Dead entries stay in their list until the next send
 * of that event removes them.
 */
#include "core/events/event_manager.h"

#include <algorithm>

namespace fief {

const char* event_name(EventId id) {
    switch (id) {
        case EventId::CLICK:
            return "CLICK";
        case EventId::ADD_CELL:
            return "ADD_CELL";
        case EventId::MOVE_CELL:
            return "MOVE_CELL";
        case EventId::MOVE_CELL_START:
            return "MOVE_CELL_START";
        case EventId::MOVE_CELL_END:
            return "MOVE_CELL_END";
        case EventId::NEXT_BOUT:
            return "NEXT_BOUT";
        case EventId::COMPOUND:
            return "COMPOUND";
        case EventId::ADD_ENEMY_PROGRESS:
            return "ADD_ENEMY_PROGRESS";
        case EventId::SELECT_CELL:
            return "SELECT_CELL";
        case EventId::EXPANSION:
            return "EXPANSION";
        case EventId::READ_GAME_SAVE:
            return "READ_GAME_SAVE";
        case EventId::EDICT:
            return "EDICT";
        case EventId::CHICK_AANO6:
            return "CHICK_AANO6";
        case EventId::GOLD_SHOP:
            return "GOLD_SHOP";
        case EventId::MONEY_REWARD_SHOP:
            return "MONEY_REWARD_SHOP";
        case EventId::MONEY_REWARD_UPDATE:
            return "MONEY_REWARD_UPDATE";
        case EventId::NEXT_BOUT_EXECUTE:
            return "NEXT_BOUT_EXECUTE";
        case EventId::PLAYER_ACT:
            return "PLAYER_ACT";
    }
    return "?";
}

void EventManager::enroll(EventId event, const LifeToken& owner, Callback cb) {
    // The enum value is the index, and lists_ has 32 slots, so event values must stay below 32.
    lists_[static_cast<std::size_t>(event)].push_back(
        {owner.id(), owner.weak(), std::make_shared<Callback>(std::move(cb))});
}

void EventManager::remove(EventId event, const LifeToken& owner) {
    auto& list = lists_[static_cast<std::size_t>(event)];
    // Searches from the back: with entries A, B, A, removing A erases the third. Expired entries
    // are passed over even when their owner pointer is equal.
    auto it = std::find_if(list.rbegin(), list.rend(),
                           [&](const Entry& e) { return e.owner == owner.id() && !e.alive.expired(); });
    if (it != list.rend()) list.erase(std::next(it).base());
}

void EventManager::send(EventId event, const EventArgs& args) {
    // Walk a snapshot: listeners may enroll or remove while we deliver.
    const auto snapshot = lists_[static_cast<std::size_t>(event)];
    // An entry enrolled during delivery first hears the next send, and one removed during delivery
    // is still called while its token lives. The snapshot shares each callback, so it survives its
    // own removal.
    for (const auto& e : snapshot) {
        if (e.alive.expired()) continue;
        (*e.cb)(args);
    }
    // Drop the entries of listeners that are gone, so lists do not grow without bound.
    auto& list = lists_[static_cast<std::size_t>(event)];
    std::erase_if(list, [](const Entry& e) { return e.alive.expired(); });
}

// Counts expired entries that no send has dropped yet.
std::size_t EventManager::entry_count(EventId event) const {
    return lists_[static_cast<std::size_t>(event)].size();
}

}  // namespace fief
