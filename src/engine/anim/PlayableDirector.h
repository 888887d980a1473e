#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

#define ENGINE_PLAY_STATES(X) X(Stopped, 0) X(Paused, 1) X(Playing, 2)
ENGINE_ENUM(PlayState, int, ENGINE_PLAY_STATES)

// What happens at the end of the timeline: Hold keeps playing on the last frame, Loop starts
// over, None stops (raising `stopped`).
#define ENGINE_DIRECTOR_WRAP_MODES(X) X(Hold, 0) X(Loop, 1) X(None, 2)
ENGINE_ENUM(DirectorWrapMode, int, ENGINE_DIRECTOR_WRAP_MODES)

// Plays a TimelineAsset on game time; with play-on-awake it starts on its first frame. Play
// starts (or resumes) at once; the first evaluation, at the current time and with its markers
// included, happens in the next update, and the playhead advances from the update after.
class PlayableDirector : public Behaviour {
public:
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* PlayableAsset() const { return asset_.get(); }

    void SetGenericBinding(std::string_view track, GameObject* object);
    GameObject* GetGenericBinding(std::string_view track) const;

    void Play();
    void Pause();
    // Ends playback, rewinds to 0 and raises `stopped`; nothing when already stopped.
    void Stop();

    PlayState State() const { return state_; }
    double Time() const { return time_; }
    void SetTime(double time) { time_ = time; }
    double Duration() const { return asset_ ? asset_->Duration() : 0; }
    DirectorWrapMode ExtrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    Event<PlayableDirector&> stopped;

protected:
    void Start() override;
    void Update() override;

private:
    void Evaluate(double from, double to, bool includeFrom);
    void ApplyActivation(double at);
    void FireSignals(double from, double to, bool includeFrom);
    void FeedSubtitles(double at);
    GameObject* Bound(const std::string& track) const;

    std::shared_ptr<const TimelineAsset> asset_;
    std::map<std::string, Ref<GameObject>, std::less<>> bindings_;
    PlayState state_ = PlayState::Stopped;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    double time_ = 0;
    bool evaluationPending_ = false;
    bool playOnAwake_ = true;
};

}  // namespace engine
