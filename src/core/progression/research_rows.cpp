// The research institute's list over the build command.
#include "core/progression/research_rows.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"

namespace fief {

// The institute's level decides which buildings and weapons its list offers, and a chosen row is
// handed to the common build command. research_rows makes the list from a fixed table, and
// research_build looks a row up in that list by id. The lock is therefore settled when the list is
// made, so it has to be made again after the institute gains a level.
const char* const research_help_text =
    "LV2：解锁火药厂，消耗高级木料，高级石料， "
    "生产火药\nLV3：解锁一次性战斗器械-炸药，消耗火药，对敌人造成大量伤害\n"
    "LV4：战斗器械伤害+30%\nLV5：解锁战斗器械-野战炮，消耗火药、金属，对敌人造成大量伤害\n"
    "LV6：解锁钢铁厂，消耗大量高级木料，金属，生产钢铁\n"
    "LV7：解锁军工厂，可消耗钢铁制造枪支及相关配件，与精锐合成兵种：现代化战斗部队-？（强度在15左右）\n"
    "LV8：提升火药厂、钢铁厂、军工厂等级上限\nLV9：火药厂、钢铁厂产量+30%\nLV10：解锁兵种：坦克（强度100）";

// Rows beyond the institute's level stay in the list but locked. The comparison is strict: above 1
// opens at level 2 and above 9 at level 10, while -1 lets even level 0 through.
ResearchRows research_rows(const Module& institute) {
    // The institute level each row needs to be above; the research row is always open.
    struct Row {
        std::int64_t id;
        const char* name;
        const char* kind;
        const char* desc;
        CountMap needs;
        std::int64_t above;
    };
    auto needs = [](std::initializer_list<std::pair<const char*, std::int64_t>> list) {
        CountMap m;
        for (const auto& [name, amount] : list) m[name] = amount;
        return m;
    };
    const Row table[] = {
        {47, "科研", "其他", "消耗知识，增加经验", needs({{"知识", 100}}), -1},
        {40, "火药厂", "生产", "生产火药", needs({{"高级木料", 10}, {"高级石料", 10}}), 1},
        {42, "炸药", "战斗", "消耗火药，对敌人造成大量伤害", needs({{"火药", 3}}), 2},
        {43, "野战炮", "战斗", "消耗火药、金属，对敌人造成大量伤害", needs({{"木头", 10}, {"金属", 50}}), 4},
        {41, "钢铁厂", "生产", "生产钢铁", needs({{"高级木料", 10}, {"高级石料", 10}}), 5},
        {44, "军工厂", "生产", "消耗钢铁制造枪支", needs({{"高级石料", 10}, {"钢铁", 2}}), 6},
        {45, "坦克", "战斗", "陆地之王", needs({{"钢铁", 40}}), 9},
    };
    ResearchRows rows;
    for (const auto& r : table)
        rows.push_back(create_construction(r.id, r.name, r.kind, r.desc, r.needs, institute.level > r.above));
    return rows;
}

// Amount comes before name with nothing between the pairs, as in 40钢铁.
std::string research_needs_text(const Construction& row) {
    std::string out;
    for (const auto& [name, amount] : row.need_dic) out += std::to_string(amount) + name;
    return out;
}

// Null both without a run and when the run has no institute.
ModulePtr current_institute() {
    GameMainData* run = current_run();
    if (!run) return nullptr;
    const ModulePtr* m = run->one_only_dic.find("研究院");
    return m ? *m : nullptr;
}

// The slot picks which of the run's two chosen levels to build at. An unknown id, a locked row or
// another slot number returns false before anything is built.
bool research_build(const ResearchRows& rows, std::int64_t id, int slot) {
    GameMainData* run = current_run();
    if (!run || (slot != 1 && slot != 2)) return false;
    for (const auto& row : rows) {
        if (!row || row->id != id) continue;
        if (!row->unlock) return false;
        return ctx().tool_manager.construction(id, slot == 1 ? run->create_one_level : run->create_two_level);
    }
    return false;
}

// Cycles through 1 to 5: 4 gives 5 and 5 gives 1. Values outside that range also restart at 1.
std::int64_t next_create_level(std::int64_t level) {
    return level >= 5 || level < 1 ? 1 : level + 1;
}

// Gunpowder and steel are shown against the same max_source limit.
std::string research_gunpowder_line() {
    GameMainData* run = current_run();
    return run ? format("%s/%s", run->gunpowder, run->max_source()) : std::string{};
}

std::string research_steel_line() {
    GameMainData* run = current_run();
    return run ? format("%s/%s", run->steel, run->max_source()) : std::string{};
}

}  // namespace fief
