#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "save/SaveGameSerialiser.h"

// How long one autosave holds the main thread, in wall time, the disk's waits included: the
// call itself, and the longest frame among those stepped until the save is reported (with the
// writer thread, the frame that deletes the older save, prunes and writes the index). The
// iteration's time is the longer of the two, the longest the player waits for one frame.
class AutosaveHold {
public:
    using WallClock = std::chrono::steady_clock;

    AutosaveHold() {
        heard_ = SaveGameSerialiser::Saved.Subscribe([this] { saved_ = true; });
    }
    ~AutosaveHold() { SaveGameSerialiser::Saved.Unsubscribe(heard_); }

    void Measure(benchmark::State& state, const std::function<void()>& frame) {
        SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get();
        if (!serialiser) {
            state.SkipWithError("no save game serialiser");
            return;
        }
        saved_ = false;
        const WallClock::time_point start = WallClock::now();
        const bool made = serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents);
        const double call = Ms(WallClock::now() - start);
        double longestFrame = 0;
        for (int frames = 0; made && !saved_ && frames < 100000; ++frames) {
            const WallClock::time_point before = WallClock::now();
            frame();
            longestFrame = std::max(longestFrame, Ms(WallClock::now() - before));
        }
        if (!saved_) state.SkipWithError("the save was never reported");
        call_ += call;
        frame_ += longestFrame;
        ++count_;
        state.SetIterationTime(std::max(call, longestFrame) / 1000.0);
    }

    void Report(benchmark::State& state) const {
        if (count_ == 0) return;
        state.counters["save_call_ms"] = call_ / count_;
        state.counters["longest_frame_after_ms"] = frame_ / count_;
    }

private:
    static double Ms(WallClock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    engine::SubscriptionId heard_ = 0;
    bool saved_ = false;
    double call_ = 0;
    double frame_ = 0;
    long count_ = 0;
};
