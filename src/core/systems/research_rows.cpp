// The research institute's list over the build command.
#include "core/systems/research_rows.h"

#include "core/game/services.h"
#include "core/util/format.h"

namespace fief {

const char* const research_help_text =
    "LV2：解锁火药厂，消耗高级木料，高级石料， 生产火药\nLV3：解锁一次性战斗器械-炸药，消耗火药，对敌人造成大量伤害\n"
    "LV4：战斗器械伤害+30%\nLV5：解锁战斗器械-野战炮，消耗火药、金属，对敌人造成大量伤害\n"
    "LV6：解锁钢铁厂，消耗大量高级木料，金属，生产钢铁\n"
    "LV7：解锁军工厂，可消耗钢铁制造枪支及相关配件，与精锐合成兵种：现代化战斗部队-？（强度在15左右）\n"
    "LV8：提升火药厂、钢铁厂、军工厂等级上限\nLV9：火药厂、钢铁厂产量+30%\nLV10：解锁兵种：坦克（强度100）";

// The last number of a row is the level the institute must exceed, not reach: the row with id 43
// holds 4 and so opens at level 5.
std::vector<ResearchRow> research_rows(const Module& institute) {
    std::vector<ResearchRow> rows{
        {47, "科研", "其他", "消耗知识，增加经验", "100知识", 0, false},
        {40, "火药厂", "生产", "生产火药", "10高级木料10高级石料", 1, false},
        {42, "炸药", "战斗", "消耗火药，对敌人造成大量伤害", "3火药", 2, false},
        {43, "野战炮", "战斗", "消耗火药、金属，对敌人造成大量伤害", "10木头50金属", 4, false},
        {41, "钢铁厂", "生产", "生产钢铁", "10高级木料10高级石料", 5, false},
        {44, "军工厂", "生产", "消耗钢铁制造枪支", "10高级石料2钢铁", 6, false},
        {45, "坦克", "战斗", "陆地之王", "40钢铁", 9, false},
    };
    // The research row is always open, whatever the institute's level.
    rows.front().unlocked = true;
    // Starts at 1 to leave the first row open; its threshold of 0 would otherwise lock it at level
    // 0.
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i].unlocked = institute.level > rows[i].unlocked_above;
    return rows;
}

ModulePtr current_institute() {
    GameMainData* run = current_run();
    if (!run) return nullptr;
    // find gives a pointer to the stored entry, or null when the run has none under this key.
    const ModulePtr* m = run->one_only_dic.find("研究院");
    return m ? *m : nullptr;
}

// True means that the row was open and the request went to construction with the level of the
// chosen slot; what construction made of it is not reported. An unknown id, a locked row, a bad
// slot or no run gives false.
bool research_build(const std::vector<ResearchRow>& rows, std::int64_t id, int slot) {
    GameMainData* run = current_run();
    if (!run || (slot != 1 && slot != 2)) return false;
    for (const auto& row : rows) {
        if (row.id != id) continue;
        if (!row.unlocked) return false;
        ctx().tool_manager.construction(id, slot == 1 ? run->create_one_level : run->create_two_level);
        return true;
    }
    return false;
}

// 1 to 4 go up by one and 5 returns to 1. Values outside the range, such as 0 or 7, also become 1.
std::int64_t next_create_level(std::int64_t level) { return level >= 5 || level < 1 ? 1 : level + 1; }

std::string research_gunpowder_line() {
    GameMainData* run = current_run();
    return run ? format("%s/%s", run->gunpowder, run->max_source()) : std::string{};
}

std::string research_steel_line() {
    GameMainData* run = current_run();
    return run ? format("%s/%s", run->steel, run->max_source()) : std::string{};
}

}  // namespace fief
