#include "platform/BackgroundWorker.h"

#include <utility>

namespace Vexa {

BackgroundWorker::BackgroundWorker() : thread_([this] { Work(); }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWorker::Post(Job job) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        queued_.push_back(std::move(job));
        ++pending_;
    }
    wake_.notify_one();
}

void BackgroundWorker::Work() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || !queued_.empty(); });
        // Stopping drains the queue first: a posted job is a save the player was promised.
        if (queued_.empty()) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        running_ = true;
        guard.unlock();
        MainThreadPart next = job ? job() : MainThreadPart();
        guard.lock();
        running_ = false;
        done_.push_back(next ? std::move(next) : MainThreadPart([] {}));
        finished_.notify_all();
    }
}

bool BackgroundWorker::RunFinished() {
    bool ran = false;
    // One at a time, and counted off before it runs: a main-thread part may itself wait for
    // the rest (a load right after a save) without waiting for itself.
    for (;;) {
        MainThreadPart part;
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (done_.empty()) return ran;
            part = std::move(done_.front());
            done_.pop_front();
            --pending_;
        }
        part();
        ran = true;
    }
}

void BackgroundWorker::Wait() {
    for (;;) {
        {
            std::unique_lock<std::mutex> guard(lock_);
            if (pending_ == 0) return;
            finished_.wait(guard, [this] { return !done_.empty(); });
        }
        RunFinished();
    }
}

int BackgroundWorker::Pending() const {
    std::lock_guard<std::mutex> guard(lock_);
    return pending_;
}

}  // namespace Vexa
