// Permanent upgrades, the expansion packs they are drawn from, and the
// intensify screen's rules: the draw, the choice and the daily rewarded video.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace fief {

struct Intensify : Record {
    std::int64_t id = 0;
    std::int64_t expansion_id = 0;
    std::string desc;
    std::string buff_name;
    std::int64_t buff_num = 0;
    bool rate_flag = false;
    bool get_flag = false;
    bool big_prize_flag = false;

    std::string class_name() const override { return "Intensify"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("expansion_id", expansion_id);
        v.field("desc", desc);
        v.field("buff_name", buff_name);
        v.field("buff_num", buff_num);
        v.field("rate_flag", rate_flag);
        v.field("get_flag", get_flag);
        v.field("big_prize_flag", big_prize_flag);
    }
    // The item view's label: `desc`, else "buff+amount" with "%" for a rate.
    std::string label() const;
};
using IntensifyPtr = std::shared_ptr<Intensify>;

struct IntensifyCompilations : Record {
    std::int64_t id = 0;
    std::string expansion_name;
    std::int64_t extract_price = 0;
    std::vector<IntensifyPtr> intensify_arr;

    std::string class_name() const override { return "IntensifyCompilations"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("expansion_name", expansion_name);
        v.field("extract_price", extract_price);
        visit_record(v, "intensify_arr", intensify_arr);
    }
};
using IntensifyCompilationsPtr = std::shared_ptr<IntensifyCompilations>;

// The intensify screen's core half. It holds only what the screen shows (the
// pack index and the pick panel); everything that lasts is in the meta values.
class IntensifyPage {
public:
    // Opening the screen: pack 1, stale video-count keys dropped.
    IntensifyPage();
    IntensifyPage(const IntensifyPage&) = delete;
    IntensifyPage& operator=(const IntensifyPage&) = delete;

    // ---- packs ----
    std::size_t pack_index = 0;
    const IntensifyCompilationsPtr& pack() const;
    void next_pack();
    void previous_pack();
    void show_pack(std::size_t index);
    // "当前拥有宝石：%s，%s宝石一次"
    std::string gemstone_line() const;

    // ---- draw and choice ----
    // The draw button; the pick panel opens with the drawn (or pending) upgrades.
    void draw();
    bool pick_panel_open = false;
    std::vector<IntensifyPtr> pick_list;
    // Chooses the upgrade at `index` of the pick panel; false when there is none.
    bool choose(std::size_t index);

    // ---- rewarded video ----
    bool video_button_visible = true;
    // Today's videos and what is left of the five.
    std::int64_t videos_today() const;
    // The video button: asks first, then requests the video.
    void video_button();
    // A result code of the advertising service.
    void on_ad_result(const std::string& code);

private:
    // One requested video. The advertising callback holds it weakly, so a result
    // that arrives after the screen closed changes nothing.
    struct AdWatch {
        IntensifyPage* page = nullptr;
        std::int64_t started_ms = 0;  // the request, until playback reports its start
        std::int64_t required_ms = 30000;
        bool waiting = false;
    };
    std::shared_ptr<AdWatch> watch_ = std::make_shared<AdWatch>(AdWatch{this});
};

// Key of today's video count in need_save_dic: "DATE_TIME_" + the local date.
std::string video_count_key();
// The pending draw, or nothing when no draw waits for a choice.
std::optional<std::vector<IntensifyPtr>> pending_draw();

}  // namespace fief
