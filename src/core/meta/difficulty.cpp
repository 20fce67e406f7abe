/*
 * Looks up difficulty levels in the item manager's catalogue, turns a record into the coloured
 * texts of the difficulty screen and starts a run on the chosen level. The lock and the fastest
 * clear are not part of the record: they are read from need_save_dic at the time of the call, so
 * they follow the player's saved progress. No state is kept here, and only choose_difficulty sets
 * something in motion, through start_run.
 */
#include "core/meta/difficulty.h"

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/meta/run_start.h"
#include "core/util/format.h"

namespace fief {

namespace {

// ---- texts of the difficulty screen ----
constexpr const char* text_locked_meta = "通过难度新手";
constexpr const char* text_fastest_meta = "难度";
constexpr const char* text_fastest = "（最快通关回合：%s）";
constexpr const char* harder = "E4080A";
constexpr const char* easier = "7DDA58";

}  // namespace

std::shared_ptr<DifficultyBuff> difficulty_record(std::int64_t level) {
    auto& dic = ctx().item_manager.difficulty_dic;
    auto it = dic.find(level);
    return it == dic.end() ? nullptr : it->second;
}

// A direction of 0 counts as right. Beyond either end, or at a gap in the level numbers, the
// result is null.
std::shared_ptr<DifficultyBuff> difficulty_neighbour(std::int64_t level, int direction) {
    return difficulty_record(level + (direction < 0 ? -1 : 1));
}

std::string difficulty_name_color(std::int64_t level) {
    if (level <= 1) return "FFFFFF";
    if (level == 2) return "3670ff";
    if (level == 3) return "CC6CE7";
    if (level <= 6) return "FE9900";
    return "ff0000";
}

// The presence of the key alone locks level 1; its value is not read.
bool difficulty_locked(std::int64_t level) {
    return level == 1 && ctx().game.need_save_dic().contains(text_locked_meta);
}

std::string difficulty_fastest_text(std::int64_t level) {
    const auto& meta = ctx().game.need_save_dic();
    // The level number is appended to the prefix, so level 3 is looked up as "难度3".
    auto it = meta.find(text_fastest_meta + std::to_string(level));
    if (it == meta.end()) return {};
    return format(text_fastest, it->is_number() ? to_text(it->get<std::int64_t>()) : it->dump());
}

// A modifier of 0 adds no line. The plus sign is written out because a negative number brings its
// own: enemy_hp_buff 20 gives "+20%" in the harder colour, -20 gives "-20%" in the easier one.
std::vector<DifficultyLine> difficulty_desc_lines(const DifficultyBuff& d) {
    std::vector<DifficultyLine> lines;
    auto add = [&](const char* label, std::string value, const char* color) {
        lines.push_back({label, std::move(value), color});
    };
    if (d.enemy_hp_buff > 0) add("敌人生命", format("+%s%s", d.enemy_hp_buff, "%"), harder);
    if (d.enemy_hp_buff < 0) add("敌人生命", format("%s%s", d.enemy_hp_buff, "%"), easier);
    if (d.spectacle_buff < 0) add("奇观建设进度", format("%s%s", d.spectacle_buff, "%"), harder);
    if (d.spectacle_buff > 0) add("奇观建设进度", format("+%s%s", d.spectacle_buff, "%"), easier);
    if (d.gemstone_num > 0) add("等级宝石加成", format("+%s", d.gemstone_num), easier);
    if (d.gemstone_num < 0) add("等级宝石加成", format("%s", d.gemstone_num), harder);
    if (d.battles_num > 0) add("关卡数", format("+%s", d.battles_num), easier);
    if (d.enemy_base_cp > 0) add("敌人基础战斗力", format("+%s", d.enemy_base_cp), easier);
    if (d.enemy_base_cp < 0) add("敌人基础战斗力", format("%s", d.enemy_base_cp), harder);
    if (d.enemy_base_cp_add > 0) add("敌人成长战斗力", format("+%s", d.enemy_base_cp_add), easier);
    if (d.enemy_base_cp_add < 0) add("敌人成长战斗力", format("%s", d.enemy_base_cp_add), harder);
    if (d.add_gemstone_buff > 0) add("结算宝石", format("+%s%s", d.add_gemstone_buff, "%"), easier);
    if (d.add_gemstone_buff < 0) add("结算宝石", format("%s%s", d.add_gemstone_buff, "%"), harder);
    // Free text has no sign to go by, so the word "没有" in it selects the harder colour.
    if (!d.desc.empty()) add("", d.desc, d.desc.find("没有") != std::string::npos ? harder : easier);
    return lines;
}

bool choose_difficulty(std::int64_t level) {
    auto record = difficulty_record(level);
    if (!record || difficulty_locked(level)) return false;
    start_run(record);
    return true;
}

}  // namespace fief
