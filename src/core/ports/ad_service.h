// Rewarded-video advertising. Result codes: "200" started, "206", "202"
// finished (reward earned), codes beginning with "500" failed.
#pragma once

#include <functional>
#include <string>

namespace fief {

class AdService {
public:
    virtual ~AdService() = default;
    // Shows a video for the placement; results arrive through the callback, maybe later.
    virtual void show_video(const std::string& placement_id, int count,
                            std::function<void(const std::string& code)> on_result) = 0;
};

// Reports a failure at once: for runs where no video can ever play.
class NoAdService final : public AdService {
public:
    void show_video(const std::string&, int, std::function<void(const std::string&)> on_result) override {
        on_result("500 no advertising service");
    }
};

}  // namespace fief
