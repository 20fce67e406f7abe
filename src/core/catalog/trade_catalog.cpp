// Catalogues of orders, shop goods and bounties, from their data files. A row with
// a missing or mistyped member is skipped with one error line; the rest load.
#include <string>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/run/limits.h"

namespace fief {

namespace {

// Upper bound for counts in a row: keeps a damaged file from queueing without bound.
constexpr std::int64_t max_row_count = limits::modules_per_action;

// Reads typed members of one row. Each check returns true to go on, or logs the reason and returns
// false, so callers join checks with || and skip the row at the first failure; that is what keeps
// it to one error line per row. It holds a reference to the row and must not outlive it.
class RowReader {
  public:
    RowReader(const nlohmann::json& row, std::string file) : row_(row), file_(std::move(file)) {}

    // Stricter than a plain number check: 5.0 is refused because JSON parses it as a real. On
    // failure, or when an optional member is absent, out keeps its value.
    bool integer(const char* key, std::int64_t& out, bool required = true) {
        auto it = row_.find(key);
        // missing() logs and returns false, so an absent member passes when optional and rejects
        // the row when required.
        if (it == row_.end()) return !required || missing(key);
        if (!it->is_number_integer()) return bad(key);
        out = it->get<std::int64_t>();
        return true;
    }
    // Accepts integers too, so 3 is read as 3.0.
    bool real(const char* key, double& out, bool required = true) {
        auto it = row_.find(key);
        if (it == row_.end()) return !required || missing(key);
        if (!it->is_number()) return bad(key);
        out = it->get<double>();
        return true;
    }
    bool text(const char* key, std::string& out, bool required = true) {
        auto it = row_.find(key);
        if (it == row_.end()) return !required || missing(key);
        if (!it->is_string()) return bad(key);
        out = it->get<std::string>();
        return true;
    }
    // Always optional: an absent flag keeps the record's default. Only true and false are
    // accepted, not 0 or 1.
    bool flag(const char* key, bool& out) {
        auto it = row_.find(key);
        if (it == row_.end()) return true;
        if (!it->is_boolean()) return bad(key);
        out = it->get<bool>();
        return true;
    }
    // A member set to null counts as present, so the typed read that follows rejects the row.
    bool has(const char* key) const { return row_.contains(key); }
    // Both ends are allowed. A task_level of 6 against 1..5 logs "task_level out of range 1..5".
    bool in_range(const char* key, std::int64_t v, std::int64_t lo, std::int64_t hi) {
        if (v >= lo && v <= hi) return true;
        return reject(std::string(key) + " out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // One error line for the row; always false so a check can return it.
    bool reject(const std::string& why) {
        // The id is printed as JSON whatever its type, so a row with a mistyped id can still be
        // found in the file; "?" marks a row without one.
        std::string id = "?";
        if (auto it = row_.find("id"); it != row_.end()) id = it->dump();
        ctx().error_log.error(file_ + ": row " + id + " skipped: " + why);
        return false;
    }

  private:
    bool missing(const char* key) { return reject(std::string("missing ") + key); }
    bool bad(const char* key) { return reject(std::string("bad ") + key); }
    const nlohmann::json& row_;
    std::string file_;
};

}  // namespace

void ItemManager::load_all_task_data() {
    // Both maps are emptied together because they share the same records; with old entries left in
    // order_dic, a reload would reject the same rows as duplicates.
    order_dic.clear();
    order_level_dic.clear();
    const std::string file = "任务表.json";
    for (const auto& row : load_rows(file)) {
        RowReader r(row, file);
        auto o = std::make_shared<Order>();
        if (!r.integer("id", o->id) || !r.integer("task_level", o->level) ||
            !r.text("task_name", o->task_name) || !r.text("task_need_one", o->task_need_one) ||
            !r.integer("task_need_one_level", o->task_need_one_level) ||
            !r.integer("task_need_one_num", o->task_need_one_num) ||
            !r.integer("task_reward_gold_level", o->task_reward_gold_level) ||
            !r.integer("task_reward_gold_num", o->task_reward_gold_num) ||
            !r.integer("task_reward_exp", o->task_reward_exp))
            continue;
        // The second need is optional as a group: once its name is present, its level and number
        // are required as well.
        if (r.has("task_need_two")) {
            if (!r.text("task_need_two", o->task_need_two) ||
                !r.integer("task_need_two_level", o->task_need_two_level) ||
                !r.integer("task_need_two_num", o->task_need_two_num))
                continue;
            // An empty name means no second need, so its level and number must exist but may hold
            // values such as 0.
            if (!o->task_need_two.empty() &&
                (!r.in_range("task_need_two_level", o->task_need_two_level, 1, 99) ||
                 !r.in_range("task_need_two_num", o->task_need_two_num, 1, max_row_count)))
                continue;
        }
        // Checked before the order enters either map, so every stored order is within these
        // limits. A gold number or experience of 0 is allowed, while a needed number must be at
        // least 1.
        if (!r.in_range("task_level", o->level, 1, 5) ||
            !r.in_range("task_need_one_level", o->task_need_one_level, 1, 99) ||
            !r.in_range("task_need_one_num", o->task_need_one_num, 1, max_row_count) ||
            !r.in_range("task_reward_gold_level", o->task_reward_gold_level, 1, 99) ||
            !r.in_range("task_reward_gold_num", o->task_reward_gold_num, 0, max_row_count) ||
            !r.in_range("task_reward_exp", o->task_reward_exp, 0, 1'000'000'000))
            continue;
        // The first row with an id wins; later ones are logged and skipped.
        if (order_dic.contains(o->id)) {
            r.reject("duplicate id");
            continue;
        }
        order_dic[o->id] = o;
        // Orders of one level keep their file order. A level without a valid order has no key
        // here.
        order_level_dic[o->level].push_back(o);
    }
}

void ItemManager::load_all_shop_data() {
    shop_data_dic.clear();
    prop.fill();
    const std::string file = "商品表.json";
    for (const auto& row : load_rows(file)) {
        RowReader r(row, file);
        auto g = std::make_shared<ShopData>();
        // Only only_one and prop_object may be absent; both then keep the record's defaults.
        if (!r.integer("id", g->item_no) || !r.integer("shop_no", g->shop_no) ||
            !r.text("data_name", g->data_name) || !r.integer("rarity", g->rarity) ||
            !r.integer("price", g->price) || !r.integer("type", g->type) ||
            !r.integer("min_difficulty", g->min_difficulty) || !r.flag("only_one", g->only_one) ||
            !r.text("prop_object", g->prop_object, false))
            continue;
        // A buff needs its amount: with buff_name present, a missing buff_num rejects the row.
        // Unlike the price, the amount may be a fraction.
        if (r.has("buff_name") && (!r.text("buff_name", g->buff_name) || !r.real("buff_num", g->buff_num)))
            continue;
        if (!r.in_range("shop_no", g->shop_no, 0, 2) || !r.in_range("price", g->price, 0, 1'000'000'000))
            continue;
        // The kind of goods decides which name must be known, so an unknown one is reported at
        // load and not at purchase. Goods that are not buffs may lack prop_object as far as the
        // reader is concerned; the empty name is judged here.
        if (g->is_buff_goods()) {
            if (!ToolManager::is_known_buff(g->buff_name)) {
                r.reject("unknown buff_name " + g->buff_name);
                continue;
            }
        } else if (!Prop::is_known_name(g->prop_object)) {
            r.reject("unknown prop_object " + g->prop_object);
            continue;
        }
        if (shop_data_dic.contains(g->item_no)) {
            r.reject("duplicate id");
            continue;
        }
        // Keyed by item number, so walking the map follows the ids and not the order of the file.
        shop_data_dic[g->item_no] = g;
    }
}

void ItemManager::load_all_money_reward_data() {
    money_reward_level_dic.clear();
    const std::string file = "悬赏表.json";
    for (const auto& row : load_rows(file)) {
        RowReader r(row, file);
        auto b = std::make_shared<MoneyReward>();
        // Every member is required here, including the strength, which has no range check below.
        if (!r.integer("id", b->id) || !r.text("money_reward_name", b->money_reward_name) ||
            !r.integer("money_reward_level", b->money_reward_level) ||
            !r.integer("money_reward_strength", b->money_reward_strength) ||
            !r.integer("money_reward_num", b->money_reward_num) ||
            !r.text("task_object_one", b->task_object_one) || !r.integer("task_num_one", b->task_num_one) ||
            !r.integer("task_num_level", b->task_num_level))
            continue;
        if (!r.in_range("money_reward_level", b->money_reward_level, 1, 9) ||
            !r.in_range("task_num_one", b->task_num_one, 1, max_row_count) ||
            !r.in_range("task_num_level", b->task_num_level, 1, 99) ||
            !r.in_range("money_reward_num", b->money_reward_num, 0, 1'000'000'000))
            continue;
        // The level is the only key, and bounties of one level keep their file order. The list is
        // created by the first valid bounty, so a level without one has no key.
        money_reward_level_dic[b->money_reward_level].push_back(b);
    }
}

}  // namespace fief
