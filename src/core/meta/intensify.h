// Permanent upgrades, the expansion packs they are drawn from, and the
// intensify screen's rules: the draw, the choice and the daily rewarded video.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/run/side_records.h"

namespace fief {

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
