// The core's top-level screens, by the names setScene uses.
#include "core/meta/end_of_run.h"
#include "core/turn/main_controller.h"
#include "core/context/scenes.h"

namespace fief {

void register_core_scenes(std::map<std::string, SceneFactory>& f) {
    f[screen::main] = [] { return std::make_shared<MainController>(); };
    f[screen::end] = [] { return std::make_shared<EndController>(); };
}

}  // namespace fief
