// The core's top-level screens, by the names setScene uses.
#include "core/game/main_controller.h"

namespace fief {

void register_core_scenes(std::map<std::string, SceneFactory>& f) {
    f["page/main"] = [] { return std::make_shared<MainController>(); };
}

}  // namespace fief
