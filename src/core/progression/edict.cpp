// The edict state of a run: its countdown and issuing an edict.
#include "core/progression/edict.h"

#include <cmath>
#include <cstdio>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/modules/registry.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"

namespace fief {

// Edicts are bought with points that grow each bout, and each purchase starts a timer that blocks
// the same edict until it reaches zero. issue_edict pays, applies the effect and sets the timer;
// Edict::bount adds points, steps the timers and takes back the bonuses of edicts 1 and 2 when
// they run out. Edicts 3 and 4 act at once, so their timers are pure cooldowns. The amounts stored
// at issue link the two sides: what was added is exactly what is removed.
void Edict::visit_fields(FieldVisitor& v) {
    v.field("edict_unlock", edict_unlock);
    v.field("edict_num", edict_num);
    v.field("edict_1_time", edict_1_time);
    v.field("edict_2_time", edict_2_time);
    v.field("edict_3_time", edict_3_time);
    v.field("edict_4_time", edict_4_time);
    v.field("edict_1_opne", edict_1_opne);
    v.field("edict_2_opne", edict_2_opne);
    v.field("edict_1_num", edict_1_num);
    v.field("edict_2_num", edict_2_num);
}

// An unknown k gives 0, which looks the same as an edict that is not running, so callers that act
// on the result must check k themselves.
std::int64_t Edict::time_of(int k) const {
    switch (k) {
        case 1:
            return edict_1_time;
        case 2:
            return edict_2_time;
        case 3:
            return edict_3_time;
        case 4:
            return edict_4_time;
        default:
            return 0;
    }
}

namespace {

// The counterpart of the buffUpdate call with 1 in issue_edict; name and amount must match that
// call for the bonus to cancel out.
void take_back(const char* buff_name, std::int64_t amount) {
    BuffMap b;
    b[buff_name] = static_cast<double>(amount);
    ctx().tool_manager.buffUpdate(b, -1);
}

void count_down(std::int64_t& time) {
    if (time > 0) --time;
}

}  // namespace

// Points grow by half the run's level, so level 5 adds 2.5. Without a run the points stand still
// but the timers go on.
void Edict::bount() {
    GameMainData* run = current_run();
    if (run) edict_num += static_cast<double>(run->level()) * 0.5;
    if (edict_1_time > 0) {
        --edict_1_time;
        // The timer is tested only just after a step from 1 to 0, and the open flag is cleared
        // with it, so a bonus is taken back once.
        if (edict_1_time == 0 && edict_1_opne) {
            edict_1_opne = false;
            take_back(edict_1_buff, edict_1_num);
        }
    }
    if (edict_2_time > 0) {
        --edict_2_time;
        if (edict_2_time == 0 && edict_2_opne) {
            edict_2_opne = false;
            // edict_2_num already holds five times the mansion level, so it is not multiplied
            // again.
            take_back("士兵战力", edict_2_num);
        }
    }
    count_down(edict_3_time);
    count_down(edict_4_time);
}

std::string edict_header(const Edict& e) {
    // The points are a real shown with its decimal part: 12.5, 3.0.
    char buf[64];
    // A whole value goes through %.1f because %.15g would drop its decimal part and print 3
    // instead of 3.0.
    double v = e.edict_num;
    if (std::isfinite(v) && v == std::trunc(v))
        std::snprintf(buf, sizeof buf, "%.1f", v);
    else
        std::snprintf(buf, sizeof buf, "%.15g", v);
    return format("政令（当前政令值%s）", std::string(buf));
}

std::string edict_cost_line(std::int64_t mansion_level) {
    return format("每道政令消耗：%s", edict_cost(mansion_level));
}

std::string edict_row_desc(int k, std::int64_t l) {
    switch (k) {
        case 1:
            return format("体力上限+%s", l);
        case 2:
            return format("士兵战力+%s%s", 5 * l, "%");
        case 3:
            return format("基础资源+%s", 10 * l);
        case 4:
            return format("招募1个Lv%s精锐", l);
        default:
            return {};
    }
}

std::string edict_row_state(const Edict& e, int k) {
    std::int64_t t = e.time_of(k);
    if (t <= 0) return {};
    // Edicts 1 and 2 have a bonus in force, so they show bouts remaining; 3 and 4 show a cooldown.
    return format(k <= 2 ? "剩余%s回合" : "冷却%s回合", t);
}

bool issue_edict(int k, std::int64_t l) {
    GameMainData* run = current_run();
    if (!run || !run->editc || k < 1 || k > 4 || l < 1) return false;
    Edict& e = *run->editc;
    // Only the edict screen issues edicts, and it opens only once they are unlocked.
    if (!e.edict_unlock) return false;
    // A running edict has no button; refusing it here keeps a second screen
    // from issuing it again and overwriting the amount kept for its removal.
    if (e.time_of(k) > 0) return false;
    const std::int64_t cost = edict_cost(l);
    // The points must exceed the cost: at mansion level 3 the cost is 30, so 30.0 is refused and
    // 30.5 leaves 0.5. The negated test also refuses a NaN.
    if (!(e.edict_num > static_cast<double>(cost))) {
        ctx().game.show_error_message("资源不足");
        return false;
    }
    ctx().game.show_error_message("激活成功");
    e.edict_num -= static_cast<double>(cost);
    ToolManager& tools = ctx().tool_manager;
    switch (k) {
        case 1: {
            BuffMap b;
            b[edict_1_buff] = static_cast<double>(l);
            tools.buffUpdate(b, 1);
            // Kept for the removal in Edict::bount, which has no mansion level to work the amount
            // out from.
            e.edict_1_num = l;
            e.edict_1_opne = true;
            e.edict_1_time = edict_duration;
            break;
        }
        case 2: {
            BuffMap b;
            b["士兵战力"] = static_cast<double>(5 * l);
            tools.buffUpdate(b, 1);
            e.edict_2_num = 5 * l;
            e.edict_2_opne = true;
            e.edict_2_time = edict_duration;
            break;
        }
        case 3:
            run->add_stone(10 * l);
            run->add_cereal(10 * l);
            run->add_wood(10 * l);
            e.edict_3_time = edict_duration;
            break;
        case 4:
            if (ModulePtr elite = module_registry().make("SNo3")) {
                elite->up_level(l);
                run->enemy_arr.push_back(elite);
                run->set_enemy();
            } else {
                ctx().error_log.error("SNo3 is not a known module class: the recruited elite is missing");
            }
            e.edict_4_time = edict_duration;
            break;
    }
    return true;
}

}  // namespace fief
