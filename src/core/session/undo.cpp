#include "core/session/undo.h"

#include "core/game/services.h"
#include "core/save/json_fields.h"

namespace fief {

UndoHistory::Point UndoHistory::here() {
    Point p;
    Services& s = ctx();
    if (auto run = s.game.game_main_data) {
        p.record = to_json(*run, true).dump();
        p.bout = run->bout();
        p.run = run;
    }
    p.random = s.tool_manager.random.state();
    return p;
}

void UndoHistory::changed(Point before, Point after, std::string why_not) {
    if (!why_not.empty()) {
        steps_.clear();
        why_not_ = std::move(why_not);
        return;
    }
    steps_.push_back({std::move(before), std::move(after)});
    if (steps_.size() > depth_) steps_.pop_front();
}

bool UndoHistory::undo(std::string& why) {
    Services& s = ctx();
    auto run = s.game.game_main_data;
    if (!run) return why = "no run in progress", false;
    if (run->run_over) return why = "the run is over", false;
    if (steps_.empty() || steps_.back().after.run.lock() != run) return why = why_not_, false;
    // A driver write or a screen that acted past the session: the kept state is no longer the one before.
    if (!(here() == steps_.back().after)) {
        steps_.clear();
        why_not_ = "nothing to undo";
        return why = "the run changed since the last move", false;
    }
    auto fresh = std::make_shared<GameMainData>();
    JsonReader reader(/*persistent=*/true);
    const auto doc = OrderedJson::parse(steps_.back().before.record, nullptr, false);
    if (doc.is_discarded() || !reader.read(doc, *fresh))
        return why = "the earlier state does not read", false;

    // The run keeps working on the permanent wonder records, as after a load.
    const auto& wonders = s.game.spectacle_id_dic();
    if (fresh->now_spectacle)
        if (SpectaclePtr* mine = wonders->find(fresh->now_spectacle->id); mine && *mine)
            fresh->now_spectacle = *mine;
    fresh->spectacle_id_dic = wonders;
    s.tool_manager.random.set_state(steps_.back().before.random);
    s.game.now_select_cell = nullptr;
    s.game.game_main_data = fresh;
    steps_.pop_back();
    // Later steps were taken on the record just replaced: they now belong to the restored one.
    for (auto& step : steps_) step.after.run = fresh;
    // The board's cells come from the record; the main screen rebuilds them again on the event, as after a load.
    s.tool_manager.expansion();
    s.event_manager.send(EventId::READ_GAME_SAVE, {});
    return true;
}

}  // namespace fief
