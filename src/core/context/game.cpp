/*
 * Keeps the values that outlive a run and passes messages and screen changes to the Shell port.
 * Each meta setter stores its value first and then calls write_meta(), which saves through the
 * current services context, while restore_meta() fills the same fields without a save. setScene()
 * parks the replaced controller in dying_scenes_ until end_frame() destroys it.
 */
#include "core/context/game.h"

#include <atomic>

#include "core/context/context.h"
#include "core/events/event_manager.h"

namespace fief {

// The counter is shared by all Game objects and atomic because contexts live on several threads,
// so no two calls get the same stamp. The first is 1.
std::uint64_t Game::next_met_stamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// With no current context the new value stays in memory only.
void Game::write_meta() {
    if (auto* s = services_if_any()) s->write_meta_save();
}

void Game::set_gemstone(std::int64_t v) {
    gemstone_ = v;
    write_meta();
}

void Game::set_intensify_id_dic(IdCountMap m) {
    intensify_id_dic_ = std::move(m);
    write_meta();
}

// Null becomes an empty map, so the stored pointer is never null.
void Game::set_spectacle_id_dic(std::shared_ptr<SpectacleMap> m) {
    spectacle_id_dic_ = m ? std::move(m) : std::make_shared<SpectacleMap>();
    write_meta();
}

void Game::set_need_save_dic(nlohmann::json m) {
    need_save_dic_ = m.is_object() ? std::move(m) : nlohmann::json::object();
    write_meta();
}

// Saves at most once per batch: a new class listed twice gives one entry and one write.
void Game::note_met_span(std::span<const std::string> classes) {
    bool fresh = false;
    for (const std::string& c : classes) {
        if (c.empty() || met_dic_.contains(c)) continue;
        met_dic_[c] = 1;
        fresh = true;
    }
    if (fresh) write_meta();
}

void Game::restore_meta(std::int64_t gemstone, IdCountMap intensify, std::shared_ptr<SpectacleMap> spectacles,
                        nlohmann::json need_save) {
    gemstone_ = gemstone;
    intensify_id_dic_ = std::move(intensify);
    spectacle_id_dic_ = spectacles ? std::move(spectacles) : std::make_shared<SpectacleMap>();
    need_save_dic_ = need_save.is_object() ? std::move(need_save) : nlohmann::json::object();
}

void Game::show_error_message(const std::string& message) {
    ctx().shell.show_error_message(message);
}

void Game::show_message_box(const std::string& message, const std::string& title) {
    ctx().shell.show_message_box(message, title);
}

void Game::ask(const std::string& question, std::function<void(bool)> on_answer) {
    ctx().shell.ask(question, std::move(on_answer));
}

void Game::setScene(const std::string& scene) {
    // The old screen lives to the end of the frame: the code that called us keeps running.
    if (scene_controller) dying_scenes_.push_back(std::move(scene_controller));
    // Set before the factory runs, so a controller under construction already sees the new name. A
    // scene without a factory leaves scene_controller null.
    currentScene = scene;
    auto it = scene_factories.find(scene);
    if (it != scene_factories.end()) scene_controller = it->second();
    ctx().shell.set_scene(scene);
}

void Game::open_page(const std::string& page, const std::string& arg) {
    ctx().shell.open_page(page, arg);
    ctx().event_manager.send(EventId::PLAYER_ACT, {"open:" + page});
}

}  // namespace fief
