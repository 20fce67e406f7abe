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

#include "core/save/atomic_file.h"

namespace fief {

class BackgroundWriter {
public:
    // Runs on the worker thread after every write: the path, whether it reached the
    // disk, and why not.
    using Done = std::function<void(const std::filesystem::path&, bool ok, const std::string& why)>;
    explicit BackgroundWriter(Done on_done = {});
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void write(const std::filesystem::path& path, std::string text, OldVersion old = OldVersion::dropped);
    // Waits until every queued write has reached the disk.
    void flush();

private:
    void run();

    struct Job {
        std::filesystem::path path;
        std::string text;
        OldVersion old;
    };
    Done on_done_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace fief
