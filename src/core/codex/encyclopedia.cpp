#include "core/codex/encyclopedia.h"

#include <algorithm>
#include <cmath>

#include "core/catalog/build_table.h"
#include "core/game/services.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/registry.h"
#include "core/util/format.h"

namespace fief {

namespace {

// Family by class prefix; the longer prefixes come first so that "APNo" is not taken for "PNo".
struct FamilyPrefix {
    const char* prefix;
    const char* family;
};
constexpr FamilyPrefix family_prefixes[] = {
    {"APNo", "高级建筑"},  {"AANo", "高级建筑"}, {"ADANo", "高级建筑"}, {"AENo", "敌人"},
    {"MRENo", "悬赏敌人"}, {"MENo", "敌人"},     {"EQUNo", "物品"},     {"EQNo", "物品"},
    {"PRNo", "战利品"},    {"PNo", "建筑"},      {"ANo", "建筑"},       {"ONo", "订单建筑"},
    {"SNo", "部队"},       {"ENo", "敌人"},      {"FNo", "物品"},       {"MNo", "物品"},
};
constexpr const char* family_order[] = {"建筑", "高级建筑", "订单建筑", "部队",
                                        "物品", "战利品",   "敌人",     "悬赏敌人"};

// Levels shown for a class without a level cap of its own (enemies are raised by the waves).
constexpr std::int64_t uncapped_levels = 5;
constexpr std::int64_t shown_levels = 9;

// A description on one line, without the separator some classes start it with to follow a name.
std::string one_line(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    for (const std::string lead : {",", "，", " "})
        while (s.rfind(lead, 0) == 0) s.erase(0, lead.size());
    return s;
}

std::string figure(double v) {
    if (std::floor(v) == v) return format("%s", static_cast<std::int64_t>(v));
    return format("%s", std::round(v * 100) / 100);
}

// The number in a class name after its prefix, for ordering PNo2 before PNo10.
std::int64_t class_number(const std::string& cls) {
    const auto at = cls.find_first_of("0123456789");
    return at == std::string::npos ? 0 : std::stoll(cls.substr(at));
}

// Modules are made on a fresh run record, so that their figures are the base ones and
// nothing of the run in play (its buffs, its upgrades) shows through. The run in play,
// if any, is put back before anything else can see the swap.
class ReferenceRun {
  public:
    explicit ReferenceRun(Game& game) : game_(game), saved_(game.game_main_data) {
        game_.game_main_data = std::make_shared<GameMainData>();
    }
    ~ReferenceRun() { game_.game_main_data = saved_; }
    ReferenceRun(const ReferenceRun&) = delete;
    ReferenceRun& operator=(const ReferenceRun&) = delete;

  private:
    Game& game_;
    std::shared_ptr<GameMainData> saved_;
};

// What one level of a class shows, read while its own reference run is current.
struct LevelSample {
    std::int64_t level = 0;
    std::string desc;
    std::int64_t cp = 0;
    double life = 0;
    double attack = 0;
    std::vector<std::pair<std::string, double>> buffs;
};

// A module made at `levels` on a run of its own: a building's buffs land on the run it is
// leveled in, so a shared run would pass one class's buffs on to the next.
LevelSample sample_at(const std::string& cls, std::int64_t levels) {
    ReferenceRun reference(ctx().game);
    ModulePtr m = module_registry().make(cls);
    m->up_level(levels);
    LevelSample out;
    out.level = m->level;
    out.desc = one_line(m->get_desc());
    out.cp = m->cp;
    if (const double* life = m->life()) out.life = *life;
    if (const auto* en = dynamic_cast<const Enemy*>(m.get())) out.attack = en->attack();
    for (const auto& [name, amount] : m->buff) out.buffs.emplace_back(name, amount);
    return out;
}

CodexEntry make_entry(const std::string& cls, const std::string& family) {
    CodexEntry e;
    e.class_name = cls;
    e.family = family;
    bool soldier = false, enemy = false;
    {
        ReferenceRun reference(ctx().game);
        ModulePtr probe = module_registry().make(cls);
        probe->up_level(1);
        e.name = one_line(probe->name);
        e.type = probe->type;
        e.max_level = probe->max_level;
        soldier = probe->is_soldier();
        enemy = probe->is_enemy();
    }
    const BuildRow* row = build_row_of(cls);
    if (row)
        for (const auto& c : ctx().item_manager.construction_arr)
            if (c && c->id == row->id) e.build_desc = c->desc;

    const std::int64_t top = e.max_level > 0 ? std::min(e.max_level, shown_levels) : uncapped_levels;
    std::vector<LevelSample> samples;
    for (std::int64_t l = 1; l <= top; ++l) samples.push_back(sample_at(cls, l));

    // Columns: power, life and damage where the family has them, every buff met at any level, and the build
    // cost.
    if (soldier) e.columns.push_back("战力");
    if (enemy) {
        e.columns.push_back("生命");
        e.columns.push_back("每回合伤害");
    }
    std::vector<std::string> buffs;
    for (const LevelSample& sm : samples)
        for (const auto& [name, amount] : sm.buffs)
            if (std::find(buffs.begin(), buffs.end(), name) == buffs.end()) buffs.push_back(name);
    e.columns.insert(e.columns.end(), buffs.begin(), buffs.end());
    if (row) e.columns.push_back("建造花费");

    for (const LevelSample& sm : samples) {
        CodexLevel lv;
        lv.level = sm.level;
        lv.desc = sm.desc;
        if (soldier) lv.values.push_back(format("%s", sm.cp));
        if (enemy) {
            lv.values.push_back(figure(sm.life));
            lv.values.push_back(figure(sm.attack));
        }
        for (const std::string& b : buffs) {
            auto it =
                std::find_if(sm.buffs.begin(), sm.buffs.end(), [&](const auto& p) { return p.first == b; });
            lv.values.push_back(it != sm.buffs.end() ? figure(it->second) : "—");
        }
        if (row) {
            const std::int64_t scale = build_scale(sm.level);
            std::string cost;
            for (const BuildCost& c : row->costs())
                cost +=
                    format("%s%s%s", cost.empty() ? "" : "、", build_store_name(c.store), c.amount * scale);
            lv.values.push_back(scale > 0 ? cost : "—");
        }
        e.levels.push_back(std::move(lv));
    }
    return e;
}

}  // namespace

std::string codex_family_of(const std::string& cls) {
    for (const auto& f : family_prefixes)
        if (cls.rfind(f.prefix, 0) == 0) return f.family;
    return {};
}

std::vector<CodexFamily> codex_families() {
    std::vector<CodexFamily> out;
    for (const char* f : family_order) out.push_back({f, {}});
    std::vector<std::string> names = module_registry().names();
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto pa = a.substr(0, a.find_first_of("0123456789"));
        const auto pb = b.substr(0, b.find_first_of("0123456789"));
        return pa != pb ? pa < pb : class_number(a) < class_number(b);
    });
    for (const std::string& cls : names) {
        const std::string family = codex_family_of(cls);
        if (family.empty()) continue;
        for (auto& f : out)
            if (f.name == family) f.entries.push_back(make_entry(cls, family));
    }
    return out;
}

bool codex_matches(const CodexEntry& e, const std::string& query) {
    if (query.empty()) return true;
    const std::string first = e.levels.empty() ? std::string{} : e.levels.front().desc;
    for (const std::string* s : {&e.name, &e.class_name, &e.type, &e.family, &first, &e.build_desc})
        if (s->find(query) != std::string::npos) return true;
    return false;
}

bool codex_unlocked(Game& game, const std::string& class_name) {
    return game.met_dic().contains(class_name);
}

const std::vector<CodexStatus>& codex_statuses() {
    static const std::vector<CodexStatus> statuses = [] {
        const std::pair<const char*, const char*> soldier[] = {
            {"吸血", "击杀敌人后，回复造成伤害一半的战力。"},
            {"封印", "攻击前，清除敌人的全部词条。"},
            {"毒素", "攻击前，给敌人加上同样层数的毒素。"},
            {"飓风", "攻击前，按层数降低敌人的飞行。"},
            {"锁定", "可以攻击隐形的敌人。"},
        };
        const std::pair<const char*, const char*> enemy[] = {
            {"隐形", "只有带“锁定”的部队能攻击它，器械无法对它使用；每回合减1层。"},
            {"飞行", "受到的伤害减半，攻击者承受双倍反击；每回合减1层。"},
            {"毒素", "每层使受到的伤害提高10%，并削弱它的反击。"},
            {"防御", "高于防御值的攻击被削减该值，反击增加该值。"},
            {"圣盾", "抵挡一次会造成伤害的攻击，消耗一层。"},
            {"重生", "死亡时消耗一层并恢复生命。"},
            {"闪烁", "每次战斗消耗一层。"},
        };
        std::vector<CodexStatus> out;
        for (const auto& [name, meaning] : soldier)
            out.push_back({name, ToolManager::get_icon(name), "部队", meaning});
        for (const auto& [name, meaning] : enemy)
            out.push_back({name, ToolManager::get_icon(name), "敌人", meaning});
        return out;
    }();
    return statuses;
}

}  // namespace fief
