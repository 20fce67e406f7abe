// The intensify screen's rules: packs, the draw with its pending list, the
// choice and its price, and the daily rewarded video.
#include <algorithm>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/meta/intensify.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "core/util/format.h"

#ifndef FIEF_INTENSIFY_AD_PLACEMENT
// A build can define its own placement; this one applies only when none is given.
#define FIEF_INTENSIFY_AD_PLACEMENT "fiefdom_intensify_reward"
#endif

namespace fief {

namespace {

// The texts of the intensify screen.
constexpr const char* gemstone_line_text = "当前拥有宝石：%s，%s宝石一次";
constexpr const char* not_enough_text = "宝石不足";
constexpr const char* all_drawn_text = "已抽取全部强化";
constexpr const char* got_upgrade_text = "恭喜你获得\n%s";
constexpr const char* video_question_text = "是否观看广告来获得10颗宝石（当日剩余%s次）";
constexpr const char* video_failed_text = "加载广告失败%s";
constexpr const char* got_gemstones_text = "恭喜你获得%s颗宝石";

// The key's presence in need_save_dic means that a draw waits for a choice.
constexpr const char* pending_key = "extract_intensify";
constexpr const char* video_key_prefix = "DATE_TIME_";
constexpr std::int64_t videos_per_day = 5;
constexpr std::int64_t video_gemstones = 10;
constexpr std::size_t draw_size = 4;

const std::vector<IntensifyCompilationsPtr>& packs() { return ctx().item_manager.intensify_compilations_arr; }

bool owned(std::int64_t id) { return ctx().game.intensify_id_dic().contains(id); }

// Finds the price by pack id, independent of the pack on screen. An id that no pack has gives 0.
std::int64_t pack_price(std::int64_t pack_id) {
    for (const auto& p : packs())
        if (p && p->id == pack_id) return p->extract_price;
    return 0;
}

}  // namespace

// A written description wins over the generated text. Otherwise a buff_num of 5 reads "+5%" after
// the name with rate_flag set, and "+5" without it.
std::string Intensify::label() const {
    if (!desc.empty()) return desc;
    return rate_flag ? format("%s+%s%s", buff_name, buff_num, "%") : format("%s+%s", buff_name, buff_num);
}

std::string video_count_key() { return video_key_prefix + ctx().clock.today(); }

// Nothing and an empty list mean different things: the first says no draw is waiting, the second
// that one is stored but none of its entries can be used. draw() treats the two differently.
std::optional<std::vector<IntensifyPtr>> pending_draw() {
    const auto& dic = ctx().game.need_save_dic();
    auto it = dic.find(pending_key);
    if (it == dic.end()) return std::nullopt;
    // The list names catalogue upgrades; entries the catalogue no longer has are skipped.
    std::vector<IntensifyPtr> list;
    if (it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            auto id = e.find("id");
            if (id == e.end() || !id->is_number_integer()) continue;
            auto& cat = ctx().item_manager.intensify_dic;
            if (auto c = cat.find(id->get<std::int64_t>()); c != cat.end()) list.push_back(c->second);
        }
    }
    return list;
}

IntensifyPage::IntensifyPage() {
    auto& dic = ctx().game.need_save_dic();
    const std::string today = video_count_key();
    for (auto it = dic.begin(); it != dic.end();) {
        if (it.key().rfind(video_key_prefix, 0) == 0 && it.key() != today) {
            // erase returns the next position, so the iterator moves on by itself only in the
            // other branch.
            it = dic.erase(it);
        } else {
            ++it;
        }
    }
    video_button_visible = videos_today() < videos_per_day;
    show_pack(0);
}

const IntensifyCompilationsPtr& IntensifyPage::pack() const {
    // The function returns a reference, so the null pointer for an empty catalogue needs a
    // lifetime beyond the call.
    static const IntensifyCompilationsPtr none;
    return pack_index < packs().size() ? packs()[pack_index] : none;
}

// An index past the end wraps round: 7 with three packs shows pack 1. The get_flag marks are set
// on the catalogue's shared records, so they are refreshed from the owned ids at each showing.
void IntensifyPage::show_pack(std::size_t index) {
    pack_index = packs().empty() ? 0 : index % packs().size();
    if (const auto& p = pack())
        for (const auto& up : p->intensify_arr) up->get_flag = owned(up->id);
}

void IntensifyPage::next_pack() {
    if (!packs().empty()) show_pack((pack_index + 1) % packs().size());
}

void IntensifyPage::previous_pack() {
    // The size is added before 1 is taken off because the index is unsigned: from 0 with three
    // packs, (0 + 3 - 1) % 3 gives 2.
    if (!packs().empty()) show_pack((pack_index + packs().size() - 1) % packs().size());
}

std::string IntensifyPage::gemstone_line() const {
    return format(gemstone_line_text, ctx().game.gemstone(), pack() ? pack()->extract_price : 0);
}

// The price is only checked here; choose() takes it once an upgrade is picked.
void IntensifyPage::draw() {
    Game& game = ctx().game;
    const auto& p = pack();
    if (!p) return;
    if (game.gemstone() < p->extract_price) {
        game.show_error_message(not_enough_text);
        return;
    }
    // A waiting draw is shown again instead of drawing anew, so reopening the screen cannot change
    // the offer.
    if (auto pending = pending_draw()) {
        // With no usable entry left there is nothing to pick and choose() could never clear the
        // key, so it is dropped here. This press draws nothing; the next one can draw afresh.
        if (pending->empty()) {
            game.need_save_dic().erase(pending_key);
            return;
        }
        pick_list = std::move(*pending);
        pick_panel_open = true;
        return;
    }

    std::vector<IntensifyPtr> open;
    for (const auto& up : p->intensify_arr)
        if (!owned(up->id)) open.push_back(up);
    if (open.empty()) {
        game.show_error_message(all_drawn_text);
        return;
    }
    // With four or fewer upgrades left, all of them are offered and no random numbers are used.
    if (open.size() > draw_size) {
        // A partial shuffle: four distinct upgrades, each equally likely.
        Random& random = ctx().tool_manager.random;
        for (std::size_t i = 0; i < draw_size; ++i) {
            // Swaps only with places from i onwards, so upgrades already drawn stay put: with six
            // open, the first pick has six candidates and the fourth has three.
            std::size_t j = i + random.index(open.size() - i);
            std::swap(open[i], open[j]);
        }
        open.resize(draw_size);
    }

    nlohmann::json list = nlohmann::json::array();
    for (const auto& up : open) list.push_back(nlohmann::json(to_json(*up)));
    game.need_save_dic()[pending_key] = std::move(list);
    // Saved before the panel opens, so the offer outlasts the program. Of the stored entries,
    // pending_draw reads back only the id.
    ctx().save_game_manager.save_game_data();
    pick_list = std::move(open);
    pick_panel_open = true;
}

// A refusal leaves the panel and the pending draw as they were, so the player can choose later.
// The price is that of the upgrade's own pack, which may differ from the one on screen.
bool IntensifyPage::choose(std::size_t index) {
    if (!pick_panel_open || index >= pick_list.size()) return false;
    Game& game = ctx().game;
    IntensifyPtr up = pick_list[index];
    std::int64_t price = pack_price(up->expansion_id);
    // Gemstones never go below zero, whatever pack was shown when the draw was repeated.
    if (game.gemstone() < price) {
        game.show_error_message(not_enough_text);
        return false;
    }
    game.intensify_id_dic()[up->id] = 1;
    game.add_gemstone(-price);
    game.need_save_dic().erase(pending_key);
    // Comes after the new ownership, the payment and the removal of the pending draw, so that the
    // saved state holds all three.
    ctx().save_game_manager.save_game_data();
    game.show_error_message(format(got_upgrade_text, up->buff_name));
    pick_list.clear();
    pick_panel_open = false;
    // Showing the same pack again refreshes get_flag for the upgrade just gained.
    show_pack(pack_index);
    return true;
}

std::int64_t IntensifyPage::videos_today() const {
    const auto& dic = ctx().game.need_save_dic();
    auto it = dic.find(video_count_key());
    return it != dic.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

void IntensifyPage::video_button() {
    Game& game = ctx().game;
    // Only the page owns the watch, so a successful lock also means that the page its raw pointer
    // names still exists.
    std::weak_ptr<AdWatch> weak = watch_;
    game.ask(format(video_question_text, videos_per_day - videos_today()), [weak](bool yes) {
        auto watch = weak.lock();
        if (!yes || !watch) return;
        *watch = AdWatch{watch->page};
        // A provisional start that a "200" replaces. Without one, the default 30000 ms run from
        // this request.
        watch->started_ms = ctx().clock.now_ms();
        watch->waiting = true;
        ctx().ads.show_video(FIEF_INTENSIFY_AD_PLACEMENT, 1, [weak](const std::string& code) {
            if (auto w = weak.lock()) w->page->on_ad_result(code);
        });
    });
}

// Requested at 0 ms with "200" at 2000 ms, the video pays for a "202" after 27000 ms. A "206"
// shortens the wait to 12000 ms but keeps the start.
void IntensifyPage::on_ad_result(const std::string& code) {
    Game& game = ctx().game;
    AdWatch& w = *watch_;
    if (code.rfind("500", 0) == 0) {
        w.waiting = false;  // a failed video earns nothing, whatever arrives after
        game.show_message_box(format(video_failed_text, code), "");
    } else if (code == "200") {
        w.started_ms = ctx().clock.now_ms();
        w.required_ms = 25000;
    } else if (code == "206") {
        w.required_ms = 12000;
    } else if (code == "202") {
        // One reward per requested video, however often the service reports the end.
        if (!w.waiting || ctx().clock.now_ms() - w.started_ms <= w.required_ms) return;
        // Cleared before paying, so a repeated "202" stops at the check above.
        w.waiting = false;
        auto& dic = game.need_save_dic();
        // Uses the date when the result arrives, so a video that runs past midnight counts for the
        // new day.
        const std::string key = video_count_key();
        std::int64_t count = videos_today() + 1;
        dic[key] = count;
        if (count >= videos_per_day) video_button_visible = false;
        // The count is entered first because add_gemstone writes the meta save, and there is no
        // separate save here.
        game.add_gemstone(video_gemstones);
        game.show_error_message(format(got_gemstones_text, video_gemstones));
    }
}

}  // namespace fief
