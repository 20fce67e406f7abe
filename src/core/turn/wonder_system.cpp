// Wonders in a run: the question, the answer, the contribution and the records.
#include "core/turn/wonder_system.h"

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/run/game_main_data.h"
#include "core/save/save_game_manager.h"
#include "core/turn/main_controller.h"
#include "core/util/format.h"

namespace fief {

const char* const spectacle_help_text =
    "1、奇观需要建设成功后需要下一回合才会永久生效\n2、奇观误国，当有解锁并未建设的奇观时，选择一个未建设完成"
    "的奇观，"
    "从第50回合开始，每5回合会咨询是否将当前所有资源投入奇观的建设，如果选是，清空资源，并按照清空的资源数增"
    "加奇观建设进度";

namespace {

// Game never holds a null wonder map: its setters replace null with an empty one.
SpectacleMap& permanent() {
    return *ctx().game.spectacle_id_dic();
}

// The permanent record that a run's chosen wonder designates.
SpectaclePtr permanent_of(const SpectaclePtr& chosen) {
    // The run may hold a different object with the same id, for instance one chosen earlier, so
    // progress is booked on the map's record when it has one and on the run's own otherwise.
    if (!chosen) return nullptr;
    if (SpectaclePtr* p = permanent().find(chosen->id); p && *p) return *p;
    return chosen;
}

// Without a main controller scene nothing is emitted.
void resume_bout() {
    if (auto* main = ctx().game.scene_as<MainController>()) main->game_start.emit();
}

}  // namespace

std::int64_t spectacle_contribution(const GameMainData& run) {
    std::int64_t value = run.cereal() + run.wood() + run.stone() + 3 * run.gold() + 5 * run.meat() +
                         5 * run.advanced_wood() + 5 * run.advanced_stone() + 3 * run.metal();
    // Multiplying before dividing keeps the percentage in integers, and the fraction is dropped:
    // 100 wood and 10 gold weigh 130, and a buff of 25 gives 130 * 125 / 100 = 162.
    return value * (100 + run.spectacle_buff) / 100;
}

// Every path ends in resume_bout, since the waiting bout continues on that signal. A no, a missing
// run or wonder, and both refusals return before any store is touched.
void spectacle_create(bool yes) {
    GameMainData* run = current_run();
    SpectaclePtr s = run ? permanent_of(run->now_spectacle) : nullptr;
    if (!yes || !s) return resume_bout();
    Game& game = ctx().game;
    if (!s->unlock) {
        game.show_error_message("当前奇观未解锁");
        return resume_bout();
    }
    if (s->completed) {
        game.show_error_message("当前奇观已建成，无需再建设");
        return resume_bout();
    }
    // The contribution must be read before the stores are zeroed below. Progress beyond the need
    // is kept in the record, not refunded.
    s->now_source_num += spectacle_contribution(*run);
    if (s->now_source_num >= s->needed_source_num) {
        s->completed = true;
        game.show_error_message(format("你已建设奇观【%s】", s->spectacle_name));
        ctx().store.unlock_achievement("achievement_wonder");
    }
    run->set_cereal(0);
    run->set_wood(0);
    run->set_stone(0);
    run->set_gold(0);
    run->set_meat(0);
    run->set_advanced_wood(0);
    run->set_advanced_stone(0);
    run->set_metal(0);
    // Saved once progress and emptied stores agree, and before the resumed bout can change the
    // run.
    ctx().save_game_manager.save_game_data();
    ctx().save_game_manager.save_game();
    resume_bout();
}

// ---- wonder screen ----

SpectacleBrowser::SpectacleBrowser() {
    SpectacleMap& records = permanent();
    size_ = records.size();
    GameMainData* run = current_run();
    const std::int64_t start = run && run->now_spectacle ? run->now_spectacle->id : 1;
    // If no record has the starting id, index_ stays 0, the first record.
    for (std::size_t i = 0; i < size_; ++i)
        if (records.at_index(i).first == start) index_ = i;
}

SpectaclePtr SpectacleBrowser::shown() const {
    // Checked against the live map, because size_ is only the count taken at construction.
    SpectacleMap& records = permanent();
    return index_ < records.size() ? records.at_index(index_).second : nullptr;
}

void SpectacleBrowser::previous() {
    if (size_ > 0) index_ = index_ == 0 ? size_ - 1 : index_ - 1;
}

void SpectacleBrowser::next() {
    // Wraps around: with 3 records, index 2 goes to 0.
    if (size_ > 0) index_ = (index_ + 1) % size_;
}

void SpectacleBrowser::select() {
    GameMainData* run = current_run();
    if (run && shown()) run->now_spectacle = shown();
}

std::string SpectacleBrowser::progress_text() const {
    const SpectaclePtr& s = shown();
    return s ? format("%s/%s", s->now_source_num, s->needed_source_num) : std::string{};
}

}  // namespace fief
