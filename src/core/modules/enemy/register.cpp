// Registers the enemy family's module kinds.
#include "core/modules/enemy/bounty.h"
#include "core/modules/enemy/kinds.h"
#include "core/modules/registry.h"

namespace fief {

// Ties each concrete kind to a string key that spells its class name exactly. A kind added to
// kinds.h or bounty.h needs its own line here with a key not yet used. Enemy and MREnemy are
// shared bases and are not registered.
void register_enemy_modules(ModuleRegistry& r) {
    r.add<ENo1>("ENo1");
    r.add<ENo2>("ENo2");
    r.add<ENo3>("ENo3");
    r.add<ENo4>("ENo4");
    r.add<ENo5>("ENo5");
    r.add<ENo6>("ENo6");
    r.add<ENo7>("ENo7");
    r.add<ENo8>("ENo8");
    r.add<ENo9>("ENo9");
    r.add<ENo10>("ENo10");
    r.add<ENo11>("ENo11");
    r.add<ENo12>("ENo12");
    r.add<ENo13>("ENo13");
    r.add<ENo14>("ENo14");
    r.add<ENo15>("ENo15");
    r.add<AENo1>("AENo1");
    r.add<MENo1>("MENo1");
    r.add<MENo2>("MENo2");
    r.add<MENo3>("MENo3");
    r.add<MENo4>("MENo4");
    r.add<MENo5>("MENo5");
    r.add<MENo6>("MENo6");
    r.add<MENo7>("MENo7");
    // The bounty kinds share this registry with the others, so their keys must differ too.
    r.add<MRENo1>("MRENo1");
    r.add<MRENo2>("MRENo2");
    r.add<MRENo3>("MRENo3");
    r.add<MRENo4>("MRENo4");
    r.add<MRENo5>("MRENo5");
    r.add<MRENo6>("MRENo6");
    r.add<MRENo7>("MRENo7");
    r.add<MRENo8>("MRENo8");
}

}  // namespace fief
