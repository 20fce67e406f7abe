// The one table of buff names: what each key changes when a buff dictionary is
// applied (rate 1) or taken back (rate -1).
#include <functional>
#include <unordered_map>

#include "core/game/services.h"

namespace fief {

namespace {

using Effect = std::function<void(GameMainData&, double delta)>;

// Integer fields store field + amount x rate truncated toward zero.
std::int64_t plus(std::int64_t field, double delta) {
    // Truncation applies to the sum, not to the delta: a field of 10 becomes 10 with a delta of
    // 0.5, but 9 with a delta of -0.5.
    return static_cast<std::int64_t>(static_cast<double>(field) + delta);
}

// Turns a pointer to an integer field of the run into an effect. It writes the field directly,
// with no setter in between, so it suits plain counters; values with a setter use STORE.
Effect flat(std::int64_t GameMainData::*f) {
    return [f](GameMainData& r, double d) { r.*f = plus(r.*f, d); };
}
// The same for a field of the run's intensify_level record. When the run has no such record, the
// effect does nothing and the amount is not kept for later.
Effect flat_intensify(std::int64_t IntensifyLevel::*f) {
    return [f](GameMainData& r, double d) {
        if (r.intensify_level) (*r.intensify_level).*f = plus((*r.intensify_level).*f, d);
    };
}
// Guarded stores go through their setters, so they clamp and notify.
#define STORE(n) [](GameMainData& r, double d) { r.set_##n(plus(r.n(), d)); }

// Built once, on the first call, and only read afterwards. The keys must match the names in the
// buff dictionaries character for character. Most integer entries go through plus; 生命上限 and 雇佣兵强化
// add the delta without it. A new entry here is at once applied by buffUpdate and accepted by
// is_known_buff.
const std::unordered_map<std::string, Effect>& table() {
    static const std::unordered_map<std::string, Effect> t{
        // Stores and caps.
        {"资源上限", STORE(max_source)},
        {"生命上限", [](GameMainData& r, double d) { r.set_max_hp(r.max_hp() + d); }},
        {"生命回复", flat(&GameMainData::hp_add)},
        {"开局食物", STORE(cereal)},
        {"开局木头", STORE(wood)},
        {"开局石头", STORE(stone)},
        {"开局金币", STORE(gold)},
        {"开局知识", STORE(knowledge)},
        {"基础物资",
         [](GameMainData& r, double d) {
             // One key moves three stores by the same delta, each truncated by itself: amount 50
             // at rate 1 adds 50 to cereal, wood and stone alike, not 50 shared between them.
             r.set_cereal(plus(r.cereal(), d));
             r.set_wood(plus(r.wood(), d));
             r.set_stone(plus(r.stone(), d));
         }},
        {"高级物资",
         [](GameMainData& r, double d) {
             // The advanced counterpart: meat, advanced wood and advanced stone each receive the
             // full delta.
             r.set_meat(plus(r.meat(), d));
             r.set_advanced_wood(plus(r.advanced_wood(), d));
             r.set_advanced_stone(plus(r.advanced_stone(), d));
         }},
        {"经验获取效率", flat(&GameMainData::exp_buff)},
        {"知识产出", flat(&GameMainData::knowledge_add)},
        {"金属产出", flat(&GameMainData::metal_add)},
        // Production.
        {"农田资源", flat(&GameMainData::pNo1_free_count)},
        {"伐木场资源", flat(&GameMainData::pNo5_free_count)},
        {"采石场资源", flat(&GameMainData::pNo6_free_count)},
        {"金属概率", flat(&GameMainData::metal_probability)},
        {"知识增幅", flat(&GameMainData::knowledge_buff)},
        {"石头加工厂资源", flat(&GameMainData::pNo8_free_count)},
        {"木材加工厂资源", flat(&GameMainData::pNo7_free_count)},
        // Soldiers, siege engines and side systems.
        {"士兵战力", flat(&GameMainData::cp_buff)},
        {"战力成长", flat(&GameMainData::max_cp_add)},
        {"战力恢复", flat(&GameMainData::cp_add)},
        {"雇佣兵强化",
         [](GameMainData& r, double d) {
             if (r.intensify_level) r.intensify_level->sNo2_strength_add += d;
         }},
        {"战斗器械伤害", flat(&GameMainData::equipment_buff)},
        {"订单经验", flat(&GameMainData::order_exp_buff)},
        {"订单数量", flat_intensify(&IntensifyLevel::order_num)},
        {"订单间隔", flat_intensify(&IntensifyLevel::order_time_num)},
        {"悬赏数量", flat_intensify(&IntensifyLevel::money_reward_num)},
        {"悬赏工会点数", flat_intensify(&IntensifyLevel::money_reward_num_buff)},
        {"钱袋可用次数", flat_intensify(&IntensifyLevel::pRNo1_count_up)},
        {"扩张次数", flat_intensify(&IntensifyLevel::expansion_num)},
        {"法力增长", flat(&GameMainData::magic_buff)},
        {"魔法威力", flat(&GameMainData::mana_buff)},
        {"最大体力",
         [](GameMainData& r, double d) { r.max_physical_power = std::max<std::int64_t>(0, plus(r.max_physical_power, d)); }},
        // Level caps.
        {"农田等级上限", flat_intensify(&IntensifyLevel::pNo1_level_up)},
        {"训练所等级上限", flat_intensify(&IntensifyLevel::pNo4_level_up)},
        {"伐木场等级上限", flat_intensify(&IntensifyLevel::pNo5_level_up)},
        {"采石场等级上限", flat_intensify(&IntensifyLevel::pNo6_level_up)},
        {"木料加工厂等级上限", flat_intensify(&IntensifyLevel::pNo7_level_up)},
        {"石头加工厂等级上限", flat_intensify(&IntensifyLevel::pNo8_level_up)},
        {"学堂等级上限", flat_intensify(&IntensifyLevel::pNo9_level_up)},
        {"学院等级上限", flat_intensify(&IntensifyLevel::pNo10_level_up)},
        {"美食街等级上限", flat_intensify(&IntensifyLevel::pNo11_level_up)},
        {"小屋等级上限", flat_intensify(&IntensifyLevel::aNo1_level_up)},
        {"仓库等级上限", flat_intensify(&IntensifyLevel::aNo2_level_up)},
        {"堡垒等级上限", flat_intensify(&IntensifyLevel::aNo3_level_up)},
        {"医馆等级上限", flat_intensify(&IntensifyLevel::aNo4_level_up)},
        {"勘探协会等级上限", flat_intensify(&IntensifyLevel::aNo5_level_up)},
        {"藏书阁等级上限", flat_intensify(&IntensifyLevel::aNo6_level_up)},
        {"农业协会等级上限", flat_intensify(&IntensifyLevel::aNo7_level_up)},
        {"林业协会等级上限", flat_intensify(&IntensifyLevel::aNo8_level_up)},
        {"石雕馆等级上限", flat_intensify(&IntensifyLevel::aNo9_level_up)},
        {"木雕馆等级上限", flat_intensify(&IntensifyLevel::aNo10_level_up)},
        {"领主府等级上限", flat_intensify(&IntensifyLevel::aaNo1_level_up)},
        {"铁匠铺等级上限", flat_intensify(&IntensifyLevel::aaNo2_level_up)},
        {"军营等级上限", flat_intensify(&IntensifyLevel::aaNo3_level_up)},
        {"投石机等级上限", flat_intensify(&IntensifyLevel::equNo1_level_up)},
        {"床弩等级上限", flat_intensify(&IntensifyLevel::equNo2_level_up)},
        {"工坊等级上限", flat_intensify(&IntensifyLevel::oNo1_level_up)},
        {"资源等级上限", flat_intensify(&IntensifyLevel::source_level_up)},
        {"士兵等级上限", flat_intensify(&IntensifyLevel::soldier_level_up)},
        // Flags: set whatever the rate and the amount.
        {"政令解锁",
         [](GameMainData& r, double) {
             // The delta is ignored, so taking the buff back with rate -1 also leaves the edicts
             // unlocked. A run without editc is left as it is.
             if (r.editc) r.editc->edict_unlock = true;
         }},
    };
    return t;
}
#undef STORE

}  // namespace

// Applies a whole dictionary to the current run, entry by entry in insertion order. Callers pass
// rate 1 to grant and -1 to revoke, as remove_module does for the buffs of a module leaving the
// board. Without a run nothing changes, not even the permanent wonder records.
void ToolManager::buffUpdate(const BuffMap& buff, std::int64_t rate) {
    GameMainData* run = current_run();
    if (!run) return;
    const auto& t = table();
    for (const auto& [key, amount] : buff) {
        if (key == "奇观") {
            // The amount names a wonder of the permanent records; unknown ids change nothing.
            auto& wonders = ctx().game.spectacle_id_dic();
            // Wonders live outside the run, so this key has no entry in the table and must be
            // handled before the lookup, which would otherwise skip it as unknown.
            if (wonders) {
                // The amount is an id here, so 3.0 means wonder 3. Both the slot and the pointer
                // in it are tested, as an id may be absent or hold null. The rate is not read:
                // unlocking goes one way.
                if (SpectaclePtr* s = wonders->find(static_cast<std::int64_t>(amount)); s && *s) (*s)->unlock = true;
            }
            continue;
        }
        auto it = t.find(key);
        // An unknown key is passed over silently and the remaining entries still apply;
        // is_known_buff is the way to detect one beforehand.
        if (it == t.end()) continue;
        // An amount of 20 arrives in the effect as 20 at rate 1 and as -20 at rate -1.
        it->second(*run, amount * static_cast<double>(rate));
    }
}

// The wonder key is named separately because buffUpdate handles it outside the table; another key
// special-cased there would need adding here too.
bool ToolManager::is_known_buff(const std::string& key) { return key == "奇观" || table().count(key) != 0; }

}  // namespace fief
