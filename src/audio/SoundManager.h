#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "base/actions/ActionType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StudioBus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// clang-format off
#define SOUND_MANAGER_UI_VALUES(X)                                                                 \
    X(Calendar_Click, 0)                                                                           \
    X(Calendar_Hover, 1) X(Character_Drop, 2) X(Character_Grab, 3) X(Failure, 4) X(HasBeenSeen, 5) \
        X(MouseClick, 6) X(NewMissionUnlock, 7) X(Notification_In, 8) X(Notification_Out, 9)       \
            X(ReadNews, 10) X(Success, 11) X(Character_Hover, 12) X(DENIED, 13)
// clang-format on
// clang-format off
#define SOUND_MANAGER_SFX_VALUES(X) \
    X(KnockDoor, 0)                 \
    X(Phone, 1) X(RataPlan, 2) X(TypeWriter, 3) X(Arrested, 4) X(MoraleDown, 5) X(NewRound, 6)
// clang-format on
// clang-format off
#define SOUND_MANAGER_CHANNEL_VALUES(X) \
    X(NONE, 0) X(Ambient, 1) X(Master, 2) X(Music, 3) X(SFX, 4) X(UI, 5)
// clang-format on

// The long-lived player of interface sounds, effects, counter ticks and action sounds, and the
// owner of the user volumes: each channel is an exposed mixer parameter in dB and a stored
// setting 0..100 of the same name. Everything is reached through the static operations, which
// do nothing without a manager.
class SoundManager : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(UI, int, SOUND_MANAGER_UI_VALUES)
    ENGINE_NESTED_ENUM(SFX, int, SOUND_MANAGER_SFX_VALUES)
    ENGINE_NESTED_ENUM(AudioMixerChannel, int, SOUND_MANAGER_CHANNEL_VALUES)
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;
    using ActionType = keys::ActionType;

    static inline engine::Ref<SoundManager> instance;
    static inline std::shared_ptr<engine::StudioBus> musicBus;
    static inline float masterVolume01 = 1;
    static inline float musicVolume01 = 1;

    bool missingSoundWarnings = true;
    std::vector<ClipPtr> sfxAudioClips;
    std::vector<ClipPtr> uiAudioClips;
    std::vector<ClipPtr> countAudioClips;
    std::map<ActionType, ClipPtr> actionSoundClips;
    engine::Ref<AmbientManager> athmo;
    engine::Ref<MusicManager> music;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> uiAudioSources;
    int nextUIsource = 0;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    float defaultMusicLevel = 0;

    static void Play(UI sound);
    // For bindings on scene controls that carry the sound as a number.
    void Play(int iSound);
    static void Play(SFX sound);
    static void Play(ActionType sound);
    static void PlayDelayed(UI sound, float miniDelay);
    static void PlayContinous(SFX sound);
    static void StopSFXContinous();
    static void PlayCount(int value);
    static void PlayUIOnce(const ClipPtr& clip);
    static void PlaySFXOnce(const ClipPtr& clip);
    static void PlaySFXContinous(const ClipPtr& clip);
    // Music to the city map's preset (true) or the headquarters' (false).
    static void SwapFromHQToMap(bool towardsMap);
    void ModifyContinousSoundPitch(float pitchValue);
    // Resumable fades the caller starts on one of its own behaviours; a time of 0 or less
    // jumps to the end.
    static engine::Routine FadeInAudioSource(engine::Ref<engine::AudioSource> source,
                                             float fadeTime);
    static engine::Routine FadeOutAudioSource(engine::Ref<engine::AudioSource> source,
                                              float fadeTime);
    static void useMusicChannel(bool unmuted);

    static std::string GetChannelName_User(AudioMixerChannel channel);
    static void SetVolume_User(AudioMixerChannel channel, float percentage01);
    static float GetVolumeUser(AudioMixerChannel channel);
    static void CheckPreference(AudioMixerChannel channel);
    static void Update_FMod(bool onlyMaster);
    static void SetFMod_VO();

    // "BUY_RANDOM_ITEM" -> "BuyRandomItem", the clip's name under "ActionTypes/".
    static std::string ActionClipName(std::string_view typeName);
    // The shared clip an action type without its own falls back to.
    static std::string_view ActionClipFallback(std::string_view typeName);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadClips();
    void LoadActionClips();
    engine::AudioSource* NextUISource();
    // Sets the parameter and the stored setting of one channel, nothing else.
    bool WriteVolume(AudioMixerChannel channel, float level);
    engine::Routine PlayAfter(UI sound, float delay);
};
