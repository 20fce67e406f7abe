/*
 * Gives the soldier kinds their name, strength and level cap, and overrides the hooks where a kind
 * differs from the plain soldier. Bout hooks build on grow_and_recover(), and level hooks on
 * recompute_power(). The martial-arts kinds turn experience into levels: a gain can raise the
 * level, and update_level() then swaps the soldier for the next kind, after which the old object
 * must do no more board work. Firearms share one class and differ in their figures, strength and
 * statuses.
 */
#include "core/modules/soldier/kinds.h"

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/figures.h"
#include "core/modules/status.h"
#include "core/run/game_main_data.h"
#include "core/run/intensify_level.h"
#include "core/run/side_records.h"
#include "core/util/format.h"

namespace fief {

namespace {
// Constructors read this once, so max_level reflects the run as it was when the soldier was made.
std::int64_t soldier_level_cap() {
    return 5 + intensify_value(&IntensifyLevel::soldier_level_up);
}
}  // namespace

SNo1::SNo1() {
    name = "新兵";
    strength = 1;
    max_level = soldier_level_cap();
}

SNo2::SNo2() {
    name = "雇佣兵";
    auto* run = current_run();
    // A soldier can be built while no run exists, so both pointers are tested and the bonus then
    // counts as 0.
    strength = 2 + (run && run->intensify_level ? run->intensify_level->sNo2_strength_add : 0.0);
    max_level = soldier_level_cap();
}

SNo3::SNo3() {
    name = "精锐";
    strength = 3;
    max_level = soldier_level_cap();
}

// An empty result makes equip_upgrade() refuse the item. The names are compared exactly with the
// item's own name, so renaming an item means changing it here too.
std::string SNo3::upgrade_class_for(const std::string& equip_name) const {
    if (equip_name == "大刀") return "SNo8";
    if (equip_name == "盾牌") return "SNo5";
    if (equip_name == "弓箭") return "SNo4";
    if (equip_name == "马") return "SNo7";
    if (equip_name == "手枪") return "SNo13";
    if (equip_name == "步枪") return "SNo14";
    if (equip_name == "狙击枪") return "SNo15";
    return {};
}

SNo4::SNo4() {
    name = "精锐-弓";
    strength = 4;
    max_level = soldier_level_cap();
}

void SNo4::next_bout() {
    grow_and_recover();
    auto* run = current_run();
    if (!run) return;
    // Wears the stage down but never marks it beaten.
    for (const auto& stage : run->battles_arr) {
        // Only the first stage not yet beaten is hit, hence the break. At level 3 its sub_cp rises
        // by 30 each bout.
        if (stage && !stage->by_flag) {
            stage->sub_cp += static_cast<double>(10 * level);
            break;
        }
    }
}

std::string SNo4::get_desc() {
    return desc_head() + format("，每回合对当前关卡造成%s伤害（无法击败）", 10 * level);
}

SNo5::SNo5() {
    name = "精锐-盾";
    strength = 4;
    max_level = soldier_level_cap();
}

// The second step of a chain: an SNo3 becomes an SNo5 with 盾牌, and that becomes an SNo6 with 大刀.
std::string SNo5::upgrade_class_for(const std::string& equip_name) const {
    return equip_name == "大刀" ? "SNo6" : std::string{};
}

void SNo5::next_bout() {
    grow_and_recover();
    // Comes on top of the shared recovery and still stops at the maximum: at level 2 up to 20
    // more.
    add_cp_capped(10 * level);
}

std::string SNo5::get_desc() {
    return desc_head() + format("，自身增加%s战力恢复", 10 * level);
}

SNo6::SNo6() {
    name = "精锐-重甲";
    strength = 7;
    max_level = soldier_level_cap();
}

void SNo6::next_bout() {
    // Growth goes in before recovery, so the raised maximum already leaves room for the healing
    // below. At level 2 this adds 10 growth, and the last step heals up to 20.
    add_cp += 5 * level;
    grow_and_recover();
    add_cp_capped(10 * level);
}

std::string SNo6::get_desc() {
    return desc_head() + format("，自身增加%s战力成长，自身增加%s战力恢复", 5 * level, 10 * level);
}

SNo7::SNo7() {
    name = "精锐-骑";
    strength = 5;
    max_level = soldier_level_cap();
}

void SNo7::update_level() {
    if (!current_run()) return;
    recompute_power();
    // Written directly because add_cp_capped() would cut the surplus back to the maximum.
    // grow_and_recover() skips recovery at or above the maximum, so a quiet bout leaves the
    // surplus alone.
    cp = 2 * max_cp();
}

std::string SNo7::get_desc() {
    return desc_head() + "，登场时拥有双倍战力";
}

SNo8::SNo8() {
    name = "精锐-刀";
    strength = 5;
    max_level = soldier_level_cap();
}

void SNo8::next_bout() {
    add_cp += 5 * level;
    grow_and_recover();
}

std::string SNo8::get_desc() {
    return desc_head() + format("，自身增加%s战力成长", 5 * level);
}

// ---- the martial-arts line ----

MartialSoldier::MartialSoldier(std::vector<std::int64_t> needs) : needs_(std::move(needs)) {
    can_compound = false;
}

// The table is indexed by level from 1: with 100, 200, 400, level 3 needs 400. A level outside the
// table gets the last entry, and an empty table gives 0, which add_martial_arts_exp() takes as no
// further level.
std::int64_t MartialSoldier::need() const {
    if (needs_.empty()) return 0;
    if (level >= 1 && level <= static_cast<std::int64_t>(needs_.size()))
        return needs_[static_cast<std::size_t>(level - 1)];
    return needs_.back();
}

// One gain can raise several levels. An SNo9 at level 1 with 350 points pays 100, then 200, and
// stands at level 3 with 50 left, short of the 400 needed next.
void MartialSoldier::add_martial_arts_exp(std::int64_t amount) {
    ModulePtr keep = weak_from_this().lock();  // a promotion may drop the board's hold on it
    martial_arts_exp += amount;
    // A promotion takes this soldier off the board: what is left over is lost.
    while (!promoted_ && level < max_level && need() > 0 && martial_arts_exp >= need()) {
        // Taken before the level rises, since need() would then answer for the new level.
        const std::int64_t spent = need();
        up_level(1);
        martial_arts_exp -= spent;
    }
}

void MartialSoldier::next_bout() {
    add_martial_arts_exp(5 * level);
    // Experience comes first and may have replaced this soldier on the board; the old object then
    // skips its growth.
    if (!promoted_) grow_and_recover();
}

void MartialSoldier::kill(const EnemyPtr& enemy, std::int64_t hurt) {
    Soldier::kill(enemy, hurt);
    // The product is cut to a whole number: an enemy of level 2 and strength 1.5 gives 105 points.
    if (enemy) add_martial_arts_exp(trunc_int(35.0 * static_cast<double>(enemy->level) * enemy->strength));
}

void MartialSoldier::promote(const std::string& next) {
    // The flag is set only when the swap worked. A soldier that is not on the board gets null back
    // and stays as it is.
    if (replace_on_board(next, 1, false)) promoted_ = true;
}

// The wording must hold six %s in this order: statuses, power, maximum, experience per bout,
// experience held, experience needed.
std::string MartialSoldier::martial_desc(const char* fmt) {
    return format(fmt, status_text(status_dic), cp, max_cp(), 5 * level, martial_arts_exp, need());
}

void MartialSoldier::visit_fields(FieldVisitor& v) {
    Soldier::visit_fields(v);
    v.field("martial_arts_exp", martial_arts_exp);
}

// Promotion comes on reaching level 5, so the first four figures are paid, 1500 points in all. The
// fifth only shows as the need at level 5.
SNo9::SNo9() : MartialSoldier({100, 200, 400, 800, 1600}) {
    name = "武馆学徒";
    strength = 2;
    max_level = 5;
}

void SNo9::update_level() {
    if (!current_run()) return;
    recompute_power();
    if (level >= 5) promote("SNo10");
}

std::string SNo9::get_desc() {
    return martial_desc(
        "%s,战斗力：%s/"
        "%s，无法合成，每回合增加%s点武学经验，击杀敌人获得40*强度*"
        "等级的武学经验，等级5时更换成武馆高手LV1，当前经验%s/%s");
}

// Levels 1 to 5 cost 3100 points together, and reaching level 6 promotes.
SNo10::SNo10() : MartialSoldier({100, 200, 400, 800, 1600, 3200}) {
    name = "武馆高手";
    strength = 5;
    max_level = 6;
}

void SNo10::update_level() {
    if (!current_run()) return;
    recompute_power();
    if (level >= 6) promote("SNo11");
}

std::string SNo10::get_desc() {
    return martial_desc(
        "%s,战斗力：%s/"
        "%s，无法合成，每回合增加%s点武学经验，击杀敌人获得40*强度*"
        "等级的武学经验，等级6时更换成武馆大师LV1，当前经验%s/%s");
}

// Reaching level 7 costs 6300 points. The last figure is never paid, because level 7 is also
// max_level.
SNo11::SNo11() : MartialSoldier({100, 200, 400, 800, 1600, 3200, 999999}) {
    name = "武馆大师";
    strength = 8;
    max_level = 7;
}

void SNo11::update_level() {
    if (!current_run()) return;
    // The top level teaches the run a lesson once and keeps the power of level 6.
    if (level < 7) {
        recompute_power();
        return;
    }
    // update_level() may run again at level 7; the cleared flag keeps a second lesson from being
    // given.
    if (!can_add_buff_flag) return;
    struct Lesson {
        const char* buff;
        std::int64_t amount;
    };
    static constexpr Lesson lessons[] = {{"士兵战力", 5}, {"战力成长", 10}, {"战力恢复", 30}};
    const Lesson& pick = lessons[ctx().tool_manager.random.index(3)];
    BuffMap buff;
    buff[pick.buff] = static_cast<double>(pick.amount);
    ctx().tool_manager.buffUpdate(buff, 1);
    can_add_buff_flag = false;
    ctx().game.show_error_message(format("通过武馆大师获得%s+%s", pick.buff, pick.amount));
    ctx().store.unlock_achievement("achievement_master");
}

// The "%" argument fills the %s after the 5, which puts a literal percent sign into the text.
std::string SNo11::get_desc() {
    return format(
        "%s,战斗力：%s/"
        "%s，无法合成，每回合增加%s点武学经验，击杀敌人获得武学经验，7级时，传授武学秘籍，本局游戏增加（5%"
        "s士兵战力/10战力成长/25战力恢复）之一，当前经验%s/%s",
        status_text(status_dic), cp, max_cp(), 5 * level, "%", martial_arts_exp, need());
}

void SNo11::visit_fields(FieldVisitor& v) {
    MartialSoldier::visit_fields(v);
    // Visited with the other fields so that a lesson already given stays given when the fields are
    // restored.
    v.field("can_add_buff_flag", can_add_buff_flag);
}

// ---- firearms ----

Firearm::Firearm(FirearmFigures f) : figures_(f) {
    max_level = soldier_level_cap();
    left_remark = "0";
}

std::int64_t Firearm::top_switch() {
    return soldier_level_cap();
}

// Statuses from the base strike land before the shot. At strength 0 nothing is fired or spent.
void Firearm::sente(const EnemyPtr& enemy) {
    Soldier::sente(enemy);
    auto* run = current_run();
    if (!run || !enemy || switch_type <= 0) return;
    const std::int64_t metal = figures_.metal * switch_type;
    const std::int64_t powder = figures_.gunpowder * switch_type;
    // Both stocks must exceed the cost, not just equal it, and nothing is spent unless both do. An
    // SNo12 at strength 2 needs more than 30 metal and more than 4 gunpowder, and deals 1600
    // damage.
    if (run->metal() > metal && run->gunpowder > powder) {
        run->add_metal(-metal);
        run->gunpowder -= powder;
        enemy->sub_hp(figures_.damage * switch_type);
    }
}

// Steps the strength when the wait has run out, and otherwise takes 0.2 off the wait. With a delay
// of 0.5, three calls count down and the fourth steps again. Past the top the strength wraps to 0,
// which turns the shot off.
void Firearm::long_press(const CellPtr& cell) {
    if (time <= 0) {
        switch_type += 1;
        if (switch_type > top_switch()) switch_type = 0;
        left_remark = std::to_string(switch_type);
        if (cell) cell->update_data.emit();
        time = figures_.delay;
    } else {
        time -= 0.2;
    }
}

std::string Firearm::get_desc() {
    return desc_head() + format("，攻击前：消耗%s火药,%s金属，对目标造成%s伤害，长按切换攻击强度",
                                figures_.gunpowder * switch_type, figures_.metal * switch_type,
                                figures_.damage * switch_type);
}

void Firearm::visit_fields(FieldVisitor& v) {
    Soldier::visit_fields(v);
    v.field("switch_type", switch_type);
}

// The figures follow the order of FirearmFigures: metal, gunpowder, damage, delay.
SNo12::SNo12() : Firearm({15, 2, 800, 0.5}) {
    name = "坦克";
    strength = 100;
    status_dic["锁定"] = 1;
}

SNo13::SNo13() : Firearm({4, 1, 200, 0.5}) {
    name = "战斗部队\n-手枪";
    strength = 10;
}

SNo14::SNo14() : Firearm({7, 1, 300, 0.5}) {
    name = "战斗部队\n-步枪";
    strength = 12;
}

SNo15::SNo15() : Firearm({10, 1, 400, 0.3}) {
    name = "战斗部队\n-狙击枪";
    strength = 15;
    status_dic["锁定"] = 1;
}

}  // namespace fief
