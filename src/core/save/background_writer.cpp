/*
 * Queues file writes and performs them one at a time on a worker thread. Callers and worker share
 * the queue and two flags under one mutex; wake_ signals new work or stopping, idle_ that all work
 * is done.
 */
#include "core/save/background_writer.h"

#include "core/save/atomic_file.h"

namespace fief {

BackgroundWriter::BackgroundWriter(Done on_done) : on_done_(std::move(on_done)), worker_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();  // the queue is drained first: nothing queued is lost at exit
}

void BackgroundWriter::write(const std::filesystem::path& path, std::string text, OldVersion old) {
    {
        std::lock_guard lock(mutex_);
        // Only the last job is compared: queued A, B, A stays three writes, so order across paths
        // holds.
        if (!queue_.empty() && queue_.back().path == path) {
            queue_.back().text = std::move(text);
            queue_.back().old = old;
        } else {
            queue_.push_back({path, std::move(text), old});
        }
    }
    wake_.notify_one();
}

void BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) {
            if (stop_) return;
            continue;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The disk work runs unlocked so that write() need not wait for it; busy_ keeps flush()
        // waiting, through the callback too.
        lock.unlock();
        std::string why;
        const bool ok = atomic_write(job.path, job.text, &why, job.old);
        if (on_done_) on_done_(job.path, ok, why);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace fief
