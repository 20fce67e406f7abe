// The store service: login, play-time compliance, achievements, leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fief {

// Callers reach login, compliance, achievements and scores through an abstract interface, and an
// in-memory implementation stands in for a real store. That one reports success straight away and
// keeps unlocks and scores in lists for reading back.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual bool is_logged_in() const = 0;
    virtual void login(std::function<void(bool ok)> on_result) = 0;
    virtual void logout() = 0;
    virtual void start_compliance(std::function<void(bool ok)> on_result) = 0;
    virtual void unlock_achievement(const std::string& id) = 0;
    virtual void submit_score(const std::string& leaderboard_id, std::int64_t score) = 0;
};

// Keeps what it is told in memory: tests and the driver read it back.
class RecordingStoreService final : public StoreService {
public:
    bool is_logged_in() const override { return logged_in; }
    // The callback runs before login returns, with logged_in already true, so it can read the new
    // state. An empty callback would throw std::bad_function_call.
    void login(std::function<void(bool)> on_result) override {
        logged_in = true;
        on_result(true);
    }
    void logout() override { logged_in = false; }
    // Succeeds at once and leaves logged_in as it was.
    void start_compliance(std::function<void(bool)> on_result) override { on_result(true); }
    void unlock_achievement(const std::string& id) override { achievements.push_back(id); }
    void submit_score(const std::string& board, std::int64_t score) override { scores.push_back({board, score}); }

    bool logged_in = false;
    std::vector<std::string> achievements;
    std::vector<std::pair<std::string, std::int64_t>> scores;
};

}  // namespace fief
