// What an enemy's fight asks of the soldier that attacks it, beyond what every
// module offers: the soldier's first strike on the enemy and its blow after a
// fight that killed the enemy. Soldiers implement it; the enemy reaches it
// through Module::striker(), so neither family's folder names the other's class.
#pragma once

#include <cstdint>
#include <memory>

namespace fief {

class Enemy;
using EnemyPtr = std::shared_ptr<Enemy>;

class Striker {
public:
    // First strike on the enemy, before the exchange of damage.
    virtual void sente(const EnemyPtr& enemy) = 0;
    // After a fight that killed the enemy; `hurt` is its life before the fight.
    virtual void kill(const EnemyPtr& enemy, std::int64_t hurt) = 0;

protected:
    ~Striker() = default;
};

}  // namespace fief
