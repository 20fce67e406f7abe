// An AdService driven from outside: it keeps the latest request, and the driver
// or a test delivers result codes to it one by one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ports/ad_service.h"

namespace fief {

class ScriptedAdService final : public AdService {
public:
    struct Request {
        std::string placement_id;
        int count = 0;
    };

    void show_video(const std::string& placement_id, int count,
                    std::function<void(const std::string&)> on_result) override {
        requests.push_back({placement_id, count});
        on_result_ = std::move(on_result);
    }
    // Hands a code to the latest request; false when no video was requested.
    bool deliver(const std::string& code) {
        if (!on_result_) return false;
        auto cb = on_result_;  // the callback may request another video
        cb(code);
        return true;
    }
    bool has_request() const { return static_cast<bool>(on_result_); }

    std::vector<Request> requests;

private:
    std::function<void(const std::string&)> on_result_;
};

}  // namespace fief
