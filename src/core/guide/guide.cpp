/*
 * Walks the player through a fixed list of steps, moving on only when a reported action matches
 * the one the current step awaits. The constructor enrolls for action and bout events, and both
 * feed saw(), which compares, advances and notifies the screen. Actions that don't match are
 * ignored, so doing a later step early doesn't count.
 */
#include "core/guide/guide.h"

#include <charconv>
#include <variant>

namespace fief {

const std::vector<GuideStep>& guide_steps() {
    static const std::vector<GuideStep> steps = {
        {"点底栏的「建造」，选一座建筑点「建造」：新建筑会放到左上角最近的空地。", "bottomButton#0", "build:*"},
        {"把一个建筑拖到另一个同名同级的建筑上（绿色高亮），合成更高一级。", "boardArea", "merge"},
        {"点一下一个模块选中它（金色边框），下方会显示它的说明。", "boardArea", "select"},
        {"再点一次已选中的模块就会使用它：许多建筑会产出东西。", "boardArea", "use"},
        {"点「下一回合」：建筑生产，士兵恢复，敌人行动。", "nextBoutButton", "bout"},
        {"敌人出现后，把士兵拖到敌人身上战斗。没有士兵就先建造训练场，再点它招募。", "boardArea", "fight"},
        {"把用不上的模块拖到「出售」上卖掉（会先询问）。", "sellZone", "sell"},
        {"建造界面可以选等级：把一个建造按钮调到LV2或更高，再建造一次。", "bottomButton#0", "build:2+"},
        {"点底栏的「敌人」，让一个士兵「出战」攻击关卡：击败关卡得到宝石。", "bottomButton#2", "attack"},
    };
    return steps;
}

bool guide_act_matches(const std::string& awaited, const std::string& act) {
    if (awaited.empty()) return false;
    const char last = awaited.back();
    // A trailing '*' matches by prefix: "build:*" accepts any act that starts with "build:".
    if (last == '*') return act.rfind(awaited.substr(0, awaited.size() - 1), 0) == 0;
    if (last == '+') {
        // "build:2+": the same name with a number at least this one.
        const std::size_t colon = awaited.rfind(':');
        // An act shorter than the prefix compares unequal here, so the pointer into act below
        // stays within its text.
        if (colon == std::string::npos || act.compare(0, colon + 1, awaited, 0, colon + 1) != 0) return false;
        long need = 0, got = 0;
        const char* a = awaited.data() + colon + 1;
        const char* b = act.data() + colon + 1;
        if (std::from_chars(a, awaited.data() + awaited.size() - 1, need).ec != std::errc{}) return false;
        const auto [end, ec] = std::from_chars(b, act.data() + act.size(), got);
        // The number must run to the end of act and is compared by value: for "build:2+",
        // "build:3" and "build:10" pass, while "build:1" and "build:2x" don't.
        return ec == std::errc{} && end == act.data() + act.size() && got >= need;
    }
    return awaited == act;
}

Guide::Guide(EventManager& events) : events_(events) {
    events_.enroll(EventId::PLAYER_ACT, token_, [this](const EventArgs& a) {
        if (!a.empty())
            if (const auto* s = std::get_if<std::string>(&a[0])) saw(*s);
    });
    events_.enroll(EventId::NEXT_BOUT, token_, [this](const EventArgs&) { saw("bout"); });
}

void Guide::start() {
    active_ = true;
    finished_ = false;
    index_ = 0;
    if (on_change) on_change();
}

void Guide::skip() {
    if (!active_) return;
    active_ = false;
    finished_ = true;
    if (on_change) on_change();
}

// Null when the guide is inactive or past its last step, which is how saw() ignores events before
// start() and after the end.
const GuideStep* Guide::step() const {
    return active_ && index_ < guide_steps().size() ? &guide_steps()[index_] : nullptr;
}

void Guide::saw(const std::string& act) {
    const GuideStep* s = step();
    if (!s || !guide_act_matches(s->act, act)) return;
    ++index_;
    // After the last step index_ equals the number of steps, so it is no longer a valid position
    // in the list.
    if (index_ >= guide_steps().size()) {
        active_ = false;
        finished_ = true;
    }
    if (on_change) on_change();
}

}  // namespace fief
