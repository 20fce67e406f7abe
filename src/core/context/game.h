// Global game services: the current run, the guard flags, the selection, the
// difficulty for the next run, the permanent meta values, messages and screens.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/context/scenes.h"
#include "core/record/record.h"

namespace fief {

class GameMainData;
struct DifficultyBuff;

class Game {
public:
    std::shared_ptr<GameMainData> game_main_data;
    bool can_set_enemy_flag = true;
    bool can_next_bout = true;
    CellPtr now_select_cell;
    std::shared_ptr<DifficultyBuff> difficultyBuff;
    std::string currentScene;

    // ---- meta values: assigning one writes the meta file at once ----
    std::int64_t gemstone() const { return gemstone_; }
    void set_gemstone(std::int64_t v);
    void add_gemstone(std::int64_t d) { set_gemstone(gemstone_ + d); }

    // In-place access does not write; the change lands with the next meta write.
    IdCountMap& intensify_id_dic() { return intensify_id_dic_; }
    const std::shared_ptr<SpectacleMap>& spectacle_id_dic() { return spectacle_id_dic_; }
    nlohmann::json& need_save_dic() { return need_save_dic_; }
    void set_intensify_id_dic(IdCountMap m);
    void set_spectacle_id_dic(std::shared_ptr<SpectacleMap> m);
    void set_need_save_dic(nlohmann::json m);
    // Module classes met in any run, for the encyclopedia; meeting a new one writes the meta save.
    const CountMap& met_dic() const { return met_dic_; }
    void note_met(const std::vector<std::string>& classes) { note_met_span(classes); }
    // One class, as a module arrives: no list is built for it.
    void note_class_met(const std::string& cls) { note_met_span(std::span<const std::string>(&cls, 1)); }
    void restore_met(CountMap m) {
        met_dic_ = std::move(m);
        met_stamp_ = next_met_stamp();
    }
    // Differs between contexts and changes whenever met_dic is replaced: a module
    // whose class was noted under the current stamp is met already.
    std::uint64_t met_stamp() const { return met_stamp_; }

    // Loading the meta save sets the values without writing them back.
    void restore_meta(std::int64_t gemstone, IdCountMap intensify, std::shared_ptr<SpectacleMap> spectacles,
                      nlohmann::json need_save);

    // ---- messages and screens (through the Shell port) ----
    void show_error_message(const std::string& message);
    void show_message_box(const std::string& message, const std::string& title);
    void ask(const std::string& question, std::function<void(bool)> on_answer);
    void setScene(const std::string& scene);
    void open_page(const std::string& page, const std::string& arg = {});

    // The controller of the current top-level screen; replaced ones die at the end of the frame.
    SceneControllerPtr scene_controller;
    std::map<std::string, SceneFactory> scene_factories;
    // Destroys the screens replaced during this frame; the app and the driver call it between events.
    void end_frame() { dying_scenes_.clear(); }
    template <class T>
    T* scene_as() {
        return dynamic_cast<T*>(scene_controller.get());
    }

private:
    void note_met_span(std::span<const std::string> classes);
    void write_meta();
    static std::uint64_t next_met_stamp();
    std::vector<SceneControllerPtr> dying_scenes_;

    std::int64_t gemstone_ = 0;
    IdCountMap intensify_id_dic_;
    std::shared_ptr<SpectacleMap> spectacle_id_dic_ = std::make_shared<SpectacleMap>();
    nlohmann::json need_save_dic_ = nlohmann::json::object();
    CountMap met_dic_;
    std::uint64_t met_stamp_ = next_met_stamp();
};

}  // namespace fief
