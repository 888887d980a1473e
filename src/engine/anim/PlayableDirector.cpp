#include "engine/anim/PlayableDirector.h"

#include "engine/anim/SubtitleReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    asset_ = std::move(asset);
}

void PlayableDirector::SetGenericBinding(std::string_view track, GameObject* object) {
    bindings_[std::string(track)] = Ref<GameObject>(object);
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view track) const {
    auto it = bindings_.find(track);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

GameObject* PlayableDirector::Bound(const std::string& track) const {
    return GetGenericBinding(track);
}

void PlayableDirector::Start() {
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::Play() {
    if (!asset_ || state_ == PlayState::Playing) return;
    if (state_ == PlayState::Stopped) evaluationPending_ = true;
    state_ = PlayState::Playing;
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    state_ = PlayState::Stopped;
    time_ = 0;
    evaluationPending_ = false;
    stopped.Raise(*this);
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    if (evaluationPending_) {
        evaluationPending_ = false;
        Evaluate(time_, time_, true);
        return;
    }
    Ref<PlayableDirector> self(this);
    double duration = Duration();
    double from = time_;
    double to = from + Time::deltaTime();
    if (to < duration) {
        time_ = to;
        Evaluate(from, to, false);
        return;
    }
    switch (wrapMode_) {
        case DirectorWrapMode::Hold:
            time_ = duration;
            Evaluate(from, duration, false);
            break;
        case DirectorWrapMode::Loop:
            FireSignals(from, duration, false);
            if (!self || state_ != PlayState::Playing) return;
            time_ = duration > 0 ? to - duration : 0;
            Evaluate(0, time_, true);
            break;
        case DirectorWrapMode::None:
            FireSignals(from, duration, false);
            if (self) Stop();
            break;
    }
}

void PlayableDirector::Evaluate(double from, double to, bool includeFrom) {
    Ref<PlayableDirector> self(this);
    ApplyActivation(to);
    if (!self) return;
    FireSignals(from, to, includeFrom);
    if (!self || state_ != PlayState::Playing) return;
    FeedSubtitles(to);
}

void PlayableDirector::ApplyActivation(double at) {
    for (const ActivationTrack& track : asset_->activationTracks) {
        GameObject* object = Bound(track.name);
        if (!object) continue;
        bool inside = false;
        for (const ActivationClip& c : track.clips)
            inside |= at >= c.start && at < c.start + c.duration;
        if (object->ActiveSelf() != inside) object->SetActive(inside);
    }
}

void PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
    std::shared_ptr<const TimelineAsset> keep = asset_;
    Ref<PlayableDirector> self(this);
    for (const SignalTrack& track : keep->signalTracks) {
        for (const SignalMarker& m : track.markers) {
            bool passed = (includeFrom ? m.time >= from : m.time > from) && m.time <= to;
            if (!passed) continue;
            GameObject* target = Bound(track.name);
            Ref<GameObject> receiver(target ? target : &gameObject());
            receiver->SendMessage(m.method);
            if (!self || state_ != PlayState::Playing || asset_ != keep) return;
        }
    }
}

void PlayableDirector::FeedSubtitles(double at) {
    std::shared_ptr<const TimelineAsset> keep = asset_;
    Ref<PlayableDirector> self(this);
    for (const SubtitleTrack& track : keep->subtitleTracks) {
        for (const SubtitleClip& clip : track.clips) {
            if (at < clip.start || at >= clip.start + clip.duration) continue;
            GameObject* bound = Bound(track.name);
            auto* receiver = bound ? bound->GetComponent<SubtitleReceiver>() : nullptr;
            if (!receiver) continue;
            receiver->OnSubtitleFrame(clip, *this);
            if (!self || asset_ != keep) return;
        }
    }
}

}  // namespace engine
