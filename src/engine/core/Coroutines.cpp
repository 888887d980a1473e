#include "engine/core/Coroutines.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Schedule {
    std::vector<std::shared_ptr<CoroutineState>> running;
    std::vector<std::shared_ptr<CoroutineState>> endOfFrame;
    bool inEndOfFrame = false;
    bool needsCompaction = false;
    bool locked = false;
};

Schedule& Q() {
    static Schedule q;
    return q;
}

bool Ready(const CoroutineState& s) {
    if (s.suspendedFrame >= Time::frameCount()) return false;
    switch (s.wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return Time::timeAsDouble() >= s.due;
        case Wait::Kind::SecondsRealtime:
            return Time::realtimeAsDouble() >= s.due;
        case Wait::Kind::EndOfFrame:
            return false;
        case Wait::Kind::Until:
            return !s.wait.predicate || s.wait.predicate();
        case Wait::Kind::While:
            return !s.wait.predicate || !s.wait.predicate();
        case Wait::Kind::Operation:
            return !s.wait.operation || s.wait.operation->IsDone();
        case Wait::Kind::Coroutine: {
            auto other = s.wait.coroutine.lock();
            return !other || other->done || other->stopped;
        }
    }
    return true;
}

bool Over(const std::shared_ptr<CoroutineState>& s) { return s->done || s->stopped; }

void Compact() {
    Schedule& q = Q();
    if (!q.needsCompaction || q.locked) return;
    q.locked = true;
    q.needsCompaction = false;
    // A routine that stopped itself is still on the call stack; it is collected later.
    auto keep = std::stable_partition(q.running.begin(), q.running.end(),
                                      [](const auto& s) { return !Over(s) || s->running; });
    std::vector<std::shared_ptr<CoroutineState>> finished(std::make_move_iterator(keep),
                                                          std::make_move_iterator(q.running.end()));
    q.running.erase(keep, q.running.end());
    std::erase_if(q.endOfFrame, [](const auto& s) { return Over(s) && !s->running; });
    // Destroying frames runs destructors of their locals, which may stop other coroutines.
    for (auto& s : finished) s->root = Routine();
    q.locked = false;
    if (q.needsCompaction) Compact();
}

}  // namespace

void CoroutineScheduler::Finish(CoroutineState& s) {
    if (s.owner && !s.ownerAlive.expired() && s.owner->coroutineCount_ > 0)
        --s.owner->coroutineCount_;
    s.owner = nullptr;
    Q().needsCompaction = true;
}

void CoroutineScheduler::Resume(CoroutineState& s) {
    s.running = true;
    s.top.resume();
    s.running = false;
    if (s.done || s.stopped) Finish(s);
}

void CoroutineScheduler::Suspended(CoroutineState& s) {
    s.suspendedFrame = Time::frameCount();
    switch (s.wait.kind) {
        case Wait::Kind::Seconds:
            s.due = Time::timeAsDouble() + s.wait.seconds;
            break;
        case Wait::Kind::SecondsRealtime:
            s.due = Time::realtimeAsDouble() + s.wait.seconds;
            break;
        case Wait::Kind::EndOfFrame: {
            Schedule& q = Q();
            // Asked for during the end-of-frame step itself: that means the next frame's end.
            s.endOfFrameTarget = Time::frameCount() + (q.inEndOfFrame ? 1 : 0);
            for (auto& p : q.running)
                if (p.get() == &s) q.endOfFrame.push_back(p);
            break;
        }
        default:
            break;
    }
}

Coroutine CoroutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.gameObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   owner.gameObject().Name() + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<CoroutineState>();
    state->owner = &owner;
    state->ownerAlive = owner.LivenessToken();
    Routine::Handle h = routine.Release();
    h.promise().state = state.get();
    state->top = h;
    state->root = Routine::Adopt(h);
    ++owner.coroutineCount_;
    Q().running.push_back(state);
    state->suspendedFrame = Time::frameCount();
    Resume(*state);
    Compact();
    return Coroutine(state);
}

void CoroutineScheduler::Stop(const Coroutine& coroutine) {
    auto s = coroutine.State().lock();
    if (!s || Over(s)) return;
    s->stopped = true;
    if (!s->running) Finish(*s);
    if (!s->running) Compact();
}

void CoroutineScheduler::StopAll(Behaviour& owner) {
    if (owner.coroutineCount_ == 0) return;
    bool any = false;
    for (auto& s : Q().running) {
        if (s->owner != &owner || Over(s)) continue;
        s->stopped = true;
        any = true;
        if (!s->running) Finish(*s);
    }
    owner.coroutineCount_ = 0;
    if (any) Compact();
}

void CoroutineScheduler::RunFrameStep() {
    Schedule& q = Q();
    q.locked = true;
    // Coroutines started during this step wait for the next frame (their suspendedFrame is now).
    for (size_t i = 0; i < q.running.size(); ++i) {
        std::shared_ptr<CoroutineState> s = q.running[i];
        if (Over(s)) continue;
        if (s->ownerAlive.expired()) {
            s->stopped = true;
            Finish(*s);
            continue;
        }
        if (Ready(*s)) Resume(*s);
    }
    q.locked = false;
    Compact();
}

void CoroutineScheduler::RunEndOfFrame() {
    Schedule& q = Q();
    if (q.endOfFrame.empty()) return;
    q.inEndOfFrame = true;
    q.locked = true;
    const int frame = Time::frameCount();
    std::vector<std::shared_ptr<CoroutineState>> waiting;
    waiting.swap(q.endOfFrame);
    for (auto& s : waiting) {
        if (Over(s) || s->wait.kind != Wait::Kind::EndOfFrame) continue;
        if (s->endOfFrameTarget > frame) {
            q.endOfFrame.push_back(s);
            continue;
        }
        if (s->ownerAlive.expired()) {
            s->stopped = true;
            Finish(*s);
            continue;
        }
        Resume(*s);
    }
    q.inEndOfFrame = false;
    q.locked = false;
    Compact();
}

std::optional<double> CoroutineScheduler::NextDueGameTime() {
    std::optional<double> due;
    for (auto& s : Q().running)
        if (!Over(s) && s->wait.kind == Wait::Kind::Seconds && (!due || s->due < *due))
            due = s->due;
    return due;
}

std::optional<double> CoroutineScheduler::NextDueRealtime() {
    std::optional<double> due;
    for (auto& s : Q().running)
        if (!Over(s) && s->wait.kind == Wait::Kind::SecondsRealtime && (!due || s->due < *due))
            due = s->due;
    return due;
}

bool CoroutineScheduler::AnyWaitsFrameByFrame() {
    return std::any_of(Q().running.begin(), Q().running.end(), [](const auto& s) {
        return !Over(s) && s->wait.kind != Wait::Kind::Seconds &&
               s->wait.kind != Wait::Kind::SecondsRealtime;
    });
}

size_t CoroutineScheduler::RunningCount() {
    return static_cast<size_t>(std::count_if(Q().running.begin(), Q().running.end(),
                                             [](const auto& s) { return !Over(s); }));
}

void CoroutineScheduler::Clear() {
    Schedule& q = Q();
    for (auto& s : q.running) s->stopped = true;
    q.needsCompaction = true;
    Compact();
    q.running.clear();
    q.endOfFrame.clear();
}

}  // namespace engine
