// Registers the soldier family's module kinds.
#include "core/modules/registry.h"
#include "core/modules/soldier/kinds.h"

namespace fief {

// Names must match the strings that upgrade_class_for() and promote() hand on. A kind missing here
// is unknown to make(), so replace_on_board() returns null and the old soldier stays.
void register_soldier_modules(ModuleRegistry& r) {
    r.add<SNo1>("SNo1");
    r.add<SNo2>("SNo2");
    r.add<SNo3>("SNo3");
    r.add<SNo4>("SNo4");
    r.add<SNo5>("SNo5");
    r.add<SNo6>("SNo6");
    r.add<SNo7>("SNo7");
    r.add<SNo8>("SNo8");
    r.add<SNo9>("SNo9");
    r.add<SNo10>("SNo10");
    r.add<SNo11>("SNo11");
    r.add<SNo12>("SNo12");
    r.add<SNo13>("SNo13");
    r.add<SNo14>("SNo14");
    r.add<SNo15>("SNo15");
}

}  // namespace fief
