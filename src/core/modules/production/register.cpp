// Registers the production family's module kinds.
#include "core/modules/production/basic_producers.h"
#include "core/modules/production/production_buildings.h"
#include "core/modules/registry.h"

namespace fief {

// Ties each string to the class of the same name. add() assigns into a map, so a name given twice
// keeps only the later factory, and the order of these lines is free while the names differ.
void register_production_modules(ModuleRegistry& r) {
    r.add<PNo1>("PNo1");
    r.add<PNo2>("PNo2");
    r.add<PNo3>("PNo3");
    r.add<PNo4>("PNo4");
    r.add<PNo5>("PNo5");
    r.add<PNo6>("PNo6");
    r.add<PNo7>("PNo7");
    r.add<PNo8>("PNo8");
    r.add<PNo9>("PNo9");
    r.add<PNo10>("PNo10");
    r.add<PNo11>("PNo11");
    r.add<PNo12>("PNo12");
    r.add<PNo13>("PNo13");
    r.add<PNo14>("PNo14");
    r.add<PNo15>("PNo15");
    r.add<APNo1>("APNo1");
    r.add<APNo5>("APNo5");
    r.add<APNo6>("APNo6");
}

}  // namespace fief
