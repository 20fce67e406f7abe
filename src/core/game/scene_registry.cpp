// The core's top-level screens, by the names setScene uses.
#include "core/meta/end_of_run.h"
#include "core/turn/main_controller.h"

namespace fief {

void register_core_scenes(std::map<std::string, SceneFactory>& f) {
    f["page/main"] = [] { return std::make_shared<MainController>(); };
    f["home/end_page"] = [] { return std::make_shared<EndController>(); };
}

}  // namespace fief
