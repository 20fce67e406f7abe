// One knowledge option that a draw can offer, and the draw itself: the price by
// options taken, the two offers, taking one, the history.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/run/side_records.h"

namespace fief {

class GameMainData;

// Price of the next option: 20 knowledge per option already taken in the run, plus 20.
std::int64_t knowledge_price(const GameMainData& run);
// "已抽取%s次，当前抽取消耗%s知识".
std::string knowledge_cost_label(const GameMainData& run);
// Every option taken, in order, one per line.
std::string knowledge_history_text(const GameMainData& run);

// The state of one visit of the knowledge screen over the current run. Nothing
// of it is saved: a visit that closes with options pending pays nothing.
class KnowledgeDraw {
  public:
    enum class Backdrop { history_closed, closed, ignored };

    // Offers two different options when the run holds the price; else "知识不足".
    bool draw();
    // Takes pending option 1 or 2: pays, applies its buff, records it.
    bool take(int which);
    void show_history() { history_shown_ = true; }
    // A tap outside the panels: closes the history, else the screen when nothing is pending.
    Backdrop tap_backdrop();

    bool offering() const { return pending_[0] != nullptr; }
    bool closable() const { return closable_; }
    bool history_shown() const { return history_shown_; }
    const KnowledgeOptionsPtr& pending(int which) const {
        return pending_[static_cast<std::size_t>(which - 1)];
    }

  private:
    std::array<KnowledgeOptionsPtr, 2> pending_;
    bool closable_ = true;
    bool history_shown_ = false;
};

}  // namespace fief
