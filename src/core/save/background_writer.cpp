#include "core/save/background_writer.h"

#include "core/save/atomic_file.h"

#include <utility>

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

void BackgroundWriter::write(const std::filesystem::path& path, std::string text) {
    enqueue({path, std::move(text), {}});
}

void BackgroundWriter::write(const std::filesystem::path& path, Render render) {
    enqueue({path, {}, std::move(render)});
}

void BackgroundWriter::enqueue(Job job) {
    Job replaced;  // a superseded job is let go outside the lock
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty() && queue_.back().path == job.path) {
            replaced = std::exchange(queue_.back(), std::move(job));
        } else {
            queue_.push_back(std::move(job));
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
        lock.unlock();
        if (job.render) {
            job.text = job.render();
            job.render = nullptr;
        }
        std::string why;
        const bool ok = atomic_write(job.path, job.text, &why);
        if (on_done_) on_done_(job.path, ok, why);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace fief
