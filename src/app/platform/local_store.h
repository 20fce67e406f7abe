// The store service on the desktop: always logged in, no play-time limit, and
// achievements and best clears kept in a file in the user data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/ports/store_service.h"

namespace fief::app {

class LocalStoreService final : public StoreService {
  public:
    explicit LocalStoreService(std::filesystem::path file);

    bool is_logged_in() const override { return true; }
    void login(std::function<void(bool)> on_result) override { on_result(true); }
    void logout() override {}
    void start_compliance(std::function<void(bool)> on_result) override { on_result(true); }
    void unlock_achievement(const std::string& id) override;
    // Leaderboards rank clears by bouts: the smallest score is kept.
    void submit_score(const std::string& leaderboard_id, std::int64_t score) override;

    const std::vector<std::string>& achievements() const { return achievements_; }
    const std::map<std::string, std::int64_t>& best_scores() const { return best_; }

  private:
    void read();
    void write() const;
    std::filesystem::path file_;
    std::vector<std::string> achievements_;
    std::map<std::string, std::int64_t> best_;
};

}  // namespace fief::app
