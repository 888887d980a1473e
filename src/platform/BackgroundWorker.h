#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Vexa {

// One thread that runs slow work (a file made durable, a package read) in the order it was
// posted, so the frame never waits on the disk. Each job answers with what is to happen next on
// the main thread; those answers run, in the same order, only when the main thread asks for
// them (RunFinished, once a frame, or Wait). Work already posted always runs, even when the
// worker is destroyed before it got there.
class BackgroundWorker {
public:
    using MainThreadPart = std::function<void()>;
    using Job = std::function<MainThreadPart()>;

    BackgroundWorker();
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Post(Job job);
    // Runs the main-thread parts of the jobs that are done; false when none was waiting.
    bool RunFinished();
    // Blocks until every job posted so far, and every job their main-thread parts post in
    // turn, has run both its parts.
    void Wait();
    // Jobs posted whose main-thread part has not run yet.
    int Pending() const;

private:
    void Work();

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job> queued_;
    std::deque<MainThreadPart> done_;
    int pending_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Vexa
