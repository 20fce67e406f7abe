// Writes files on a worker thread, so a slow disk never stalls the game thread.
// Writes to one path keep their order; a newer text for a path that is still
// waiting replaces the older one (only the latest run save matters).
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace fief {

class BackgroundWriter {
public:
    // `on_failure` runs on the worker thread with the path that could not be written.
    explicit BackgroundWriter(std::function<void(const std::filesystem::path&)> on_failure = {});
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void write(const std::filesystem::path& path, std::string text);
    // Waits until every queued write has reached the disk.
    void flush();

private:
    void run();

    struct Job {
        std::filesystem::path path;
        std::string text;
    };
    std::function<void(const std::filesystem::path&)> on_failure_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace fief
