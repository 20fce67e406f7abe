// The core half of each top-level screen: what a screen does when it starts
// and the events it listens to. Game::setScene makes them; the app's screens
// present them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/util/signal.h"

namespace fief {

// The paths of the screens and pages, the names the game opens them by.
namespace screen {
inline constexpr const char* start = "global/start_page";
inline constexpr const char* home = "home/home";
inline constexpr const char* main = "page/main";
inline constexpr const char* end = "home/end_page";
inline constexpr const char* win = "home/win_page";
inline constexpr const char* encyclopedia = "home/encyclopedia";
inline constexpr const char* history = "home/history";
inline constexpr const char* achievements = "home/achievements";
inline constexpr const char* intensify = "home/intensify_page";
inline constexpr const char* settings = "music/setting_ui";
inline constexpr const char* difficulty = "page/difficulty/difficulty_select_page";
inline constexpr const char* shop = "page/shop/shop";
inline constexpr const char* orders = "page/order/order_page";
inline constexpr const char* research = "page/module/research_page";
inline constexpr const char* battles = "page/battles/battles_page";
inline constexpr const char* construction = "page/Construction/construction_page";
inline constexpr const char* bounties = "page/money_reward/money_reward_page";
inline constexpr const char* edict = "page/module/edict_page";
inline constexpr const char* wonder = "page/Spectacle/spectacle_page";
inline constexpr const char* knowledge = "page/Knowledge/knowledge_page";
inline constexpr const char* threat = "page/enemy_precious_whow/enemy_precious_show";
}  // namespace screen

class SceneController {
public:
    virtual ~SceneController() = default;
    virtual std::string scene_name() const = 0;
    // Enrolments on the bus die with this token.
    LifeToken token;
};
using SceneControllerPtr = std::shared_ptr<SceneController>;
using SceneFactory = std::function<SceneControllerPtr()>;

// Registers the controllers of the core's top-level screens ("page/main", ...).
void register_core_scenes(std::map<std::string, SceneFactory>& factories);

}  // namespace fief
