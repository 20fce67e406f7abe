// The records the two save files hold: the meta save's GameSaveData and the
// run save's SavedGame with its list of run records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/record/record.h"
#include "core/run/game_main_data.h"
#include "core/run/wonder.h"

namespace fief {

// What the player keeps between runs.
struct GameSaveData : Record {
    std::string scene_path;
    std::string name;
    std::int64_t gemstone = 0;
    IdCountMap intensify_id_dic;
    SpectacleMap spectacle_id_dic;
    nlohmann::json need_save_dic = nlohmann::json::object();
    // Module classes met in any run; saves from before it load with none met.
    CountMap met_dic;

    std::string class_name() const override { return "GameSaveData"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("scene_path", scene_path);
        v.field("name", name);
        v.field("gemstone", gemstone);
        v.field("intensify_id_dic", intensify_id_dic);
        visit_record(v, "spectacle_id_dic", spectacle_id_dic);
        v.field("need_save_dic", need_save_dic);
        v.field("met_dic", met_dic);
    }
};

// The run save: in practice one run record named "game_main_data".
struct SavedGame : Record {
    std::vector<std::shared_ptr<GameMainData>> saved_data;
    // The game's random source when the run was saved: a loaded run goes on as it would have.
    std::string random_state;

    std::string class_name() const override { return "SavedGame"; }
    void visit_fields(FieldVisitor& v) override {
        visit_record(v, "saved_data", saved_data);
        v.field("random_state", random_state);
    }
};

}  // namespace fief
