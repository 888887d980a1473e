#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// The main thread's CPU time per presented frame, and that time as a share of the 16.7 ms a
// 60 Hz display leaves a frame: a share above 1 is a dropped frame.
class FrameMeter {
public:
    static constexpr double kBudgetMs = 1000.0 / 60.0;

    void Start() {
        frames_ = 0;
        start_ = ThreadCpuMs();
    }
    void Frame() { ++frames_; }
    long Frames() const { return frames_; }
    void Report(benchmark::State& state) const {
        const double perFrame = frames_ > 0 ? (ThreadCpuMs() - start_) / frames_ : 0;
        state.counters["cpu_ms_per_frame"] = perFrame;
        state.counters["of_16.7ms"] = perFrame / kBudgetMs;
        state.counters["frames"] = static_cast<double>(frames_);
    }

    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    }

private:
    long frames_ = 0;
    double start_ = 0;
};
