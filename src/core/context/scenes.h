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
