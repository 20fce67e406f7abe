// Knowledge draws: the price, the two offers and taking one of them.
#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/progression/knowledge_options.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"

namespace fief {

// A draw offers two catalogue options and the player pays for the one taken. draw checks the price
// without charging it; take charges it, applies the buff and records the option. The recorded
// history sets the next price, so no separate counter is kept. Between the two calls pending_
// holds the offers and closable_ is false.
void KnowledgeOptions::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("buff_name", buff_name);
    v.field("buff_num", buff_num);
    v.field("rate_flag", rate_flag);
}

std::string KnowledgeOptions::text() const {
    return rate_flag ? format("%s+%s%s", buff_name, buff_num, "%") : format("%s+%s", buff_name, buff_num);
}

KnowledgeOptionsPtr create_knowledge_options(std::int64_t id, std::string buff_name, std::int64_t buff_num,
                                             bool rate_flag) {
    auto k = std::make_shared<KnowledgeOptions>();
    k->id = id;
    k->buff_name = std::move(buff_name);
    k->buff_num = buff_num;
    k->rate_flag = rate_flag;
    return k;
}

// 20 for the first option, 80 once three have been taken.
std::int64_t knowledge_price(const GameMainData& run) {
    return 20 * (1 + static_cast<std::int64_t>(run.history_knowledge.size()));
}

std::string knowledge_cost_label(const GameMainData& run) {
    return format("已抽取%s次，当前抽取消耗%s知识", run.history_knowledge.size(), knowledge_price(run));
}

std::string knowledge_history_text(const GameMainData& run) {
    std::string out;
    for (const auto& k : run.history_knowledge)
        if (k) out += k->text() + "\n";
    return out;
}

bool KnowledgeDraw::draw() {
    GameMainData* run = current_run();
    // Refused while offers are open, so they cannot be swapped for a new pair.
    if (!run || offering()) return false;
    const auto& options = ctx().item_manager.knowledge_arr;
    if (run->knowledge() < knowledge_price(*run)) {
        ctx().game.show_error_message("知识不足");
        return false;
    }
    // Two different entries are needed; a catalogue of one could never offer them.
    if (options.size() < 2) return false;
    Random& random = ctx().tool_manager.random;
    // The second index is drawn again until it differs from the first, which can end only because
    // the catalogue holds at least two entries.
    std::size_t first = random.index(options.size());
    std::size_t second = random.index(options.size());
    while (second == first) second = random.index(options.size());
    pending_ = {options[first], options[second]};
    closable_ = false;
    return true;
}

bool KnowledgeDraw::take(int which) {
    GameMainData* run = current_run();
    // The range is tested before pending(which), which indexes a two-element array with which - 1.
    if (!run || which < 1 || which > 2 || !pending(which)) return false;
    KnowledgeOptionsPtr option = pending(which);
    // Charged before the history grows, because the price follows its size: with two options taken
    // this pays 60, while after the push_back it would come to 80.
    run->add_knowledge(-knowledge_price(*run));
    BuffMap buff;
    buff[option->buff_name] = static_cast<double>(option->buff_num);
    ctx().tool_manager.buffUpdate(buff, 1);
    run->history_knowledge.push_back(option);
    pending_ = {};
    closable_ = true;
    return true;
}

// An open history takes the tap first, so leaving from there needs a second tap.
KnowledgeDraw::Backdrop KnowledgeDraw::tap_backdrop() {
    if (history_shown_) {
        history_shown_ = false;
        closable_ = true;
        return Backdrop::history_closed;
    }
    if (closable_) {
        pending_ = {};
        return Backdrop::closed;
    }
    return Backdrop::ignored;
}

}  // namespace fief
