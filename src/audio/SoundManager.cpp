#include "audio/SoundManager.h"

#include <cctype>

#include "base/VOVER_Const.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace {

constexpr std::string_view kUIResources[] = {
    // The first two are crosswise to their names on purpose: the map plays Calendar_Hover
    // for the calendar click and Calendar_Click when the turn ends.
    "UI/Calendar_Hover",     "UI/CalendarClick",    "UI/DropCharacterItem",
    "UI/GrabCharacterItem",  "UI/Failure",          "UI/HasBeenSeen",
    "UI/MouseClickNew_OS",   "UI/NewMissionUnlock", "UI/Notification_In",
    "UI/Notification_Out",   "UI/ReadTheNews",      "UI/Success",
    "UI/HoverOverCharacter", "UI/Denied",
};
constexpr std::string_view kSFXResources[] = {
    "sfx_door_knocking", "sfx_phone",    "sfx_marching_drum_rataplan_sho",
    "sfx_typewriter",    "sfx_arrested", "sfx_moraleDown",
    "sfx_NewRound",
};
constexpr int kCounterTicks = 10;

SoundManager::ClipPtr LoadClip(std::string_view name) {
    return engine::Resources::Load<engine::AudioClip>(name);
}

}  // namespace

const engine::MethodTable* SoundManager::GetMethods() const {
    static const engine::MethodTable table{{"Play", [](engine::Behaviour& b, const std::any& arg) {
                                                const int* value = std::any_cast<int>(&arg);
                                                static_cast<SoundManager&>(b).Play(value ? *value
                                                                                         : 0);
                                            }}};
    return &table;
}

void SoundManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    LoadClips();
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    if (audioMixer) audioMixer->GetFloat(VOVER_Const::Volume_Music_Code, defaultMusicLevel);
}

void SoundManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void SoundManager::Start() {
    if (instance.Get() != this) return;
    if (!sfxAudioSource)
        sfxAudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    uiAudioSources.clear();
    if (transform().ChildCount() > 1)
        for (engine::AudioSource* source :
             transform().GetChild(1)->gameObject().GetComponents<engine::AudioSource>())
            uiAudioSources.emplace_back(source);
    athmo = engine::Ref<AmbientManager>(GetComponentInChildren<AmbientManager>(true));
    music = engine::Ref<MusicManager>(GetComponentInChildren<MusicManager>(true));
    musicBus = engine::StudioSystem::GetBus("bus:/MU");
    // Each stored level goes to its own channel only: applying the stored SFX level through
    // SetVolume_User would also overwrite the player's stored interface level at every start.
    for (AudioMixerChannel channel : engine::Enum<AudioMixerChannel>::Values())
        if (channel != AudioMixerChannel::NONE) CheckPreference(channel);
}

void SoundManager::LoadClips() {
    uiAudioClips.assign(engine::Enum<UI>::Count(), nullptr);
    for (UI value : engine::Enum<UI>::Values())
        uiAudioClips[static_cast<size_t>(value)] =
            LoadClip(kUIResources[static_cast<size_t>(value)]);
    sfxAudioClips.assign(engine::Enum<SFX>::Count(), nullptr);
    for (SFX value : engine::Enum<SFX>::Values())
        sfxAudioClips[static_cast<size_t>(value)] =
            LoadClip(kSFXResources[static_cast<size_t>(value)]);

    countAudioClips.clear();
    for (int n = 1; n <= kCounterTicks; ++n) {
        const std::string name = (n < 10 ? "UI/Counter_0" : "UI/Counter_") + std::to_string(n);
        if (ClipPtr clip = LoadClip(name)) {
            countAudioClips.push_back(std::move(clip));
        } else if (missingSoundWarnings) {
            engine::Log::Warning("Couldn't find " + name);
        }
    }
    if (missingSoundWarnings) {
        for (UI value : engine::Enum<UI>::Values())
            if (!uiAudioClips[static_cast<size_t>(value)])
                engine::Log::Warning("UI Sound missing: " + engine::Enum<UI>::Name(value));
        for (SFX value : engine::Enum<SFX>::Values())
            if (!sfxAudioClips[static_cast<size_t>(value)])
                engine::Log::Warning("SFX missing: " + engine::Enum<SFX>::Name(value));
    }
    LoadActionClips();
}

std::string SoundManager::ActionClipName(std::string_view typeName) {
    std::string name;
    bool startOfPart = true;
    for (char c : typeName) {
        if (c == '_') {
            startOfPart = true;
            continue;
        }
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name += startOfPart ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower)))
                            : lower;
        startOfPart = false;
    }
    return name;
}

std::string_view SoundManager::ActionClipFallback(std::string_view typeName) {
    if (typeName.find("STEAL") != std::string_view::npos) return "StealRandomItem";
    if (typeName.find("SMUGGLE") != std::string_view::npos) return "Smuggle";
    if (typeName.find("BUY") != std::string_view::npos) return "BuyRandomItem";
    return "none";
}

void SoundManager::LoadActionClips() {
    actionSoundClips.clear();
    for (ActionType type : engine::Enum<ActionType>::Values()) {
        if (type == ActionType::NONE) continue;
        const std::string typeName = engine::Enum<ActionType>::Name(type);
        const std::string clipName = ActionClipName(typeName);
        if (ClipPtr clip = LoadClip("ActionTypes/" + clipName)) {
            actionSoundClips[type] = std::move(clip);
            continue;
        }
        const std::string_view fallback = ActionClipFallback(typeName);
        if (ClipPtr clip = LoadClip("ActionTypes/" + std::string(fallback))) {
            actionSoundClips[type] = std::move(clip);
            if (missingSoundWarnings)
                engine::Log::Warning("SOUNDFILE not found: " + clipName + " (" + typeName +
                                     "), used instead: " + std::string(fallback));
        } else if (missingSoundWarnings) {
            engine::Log::Warning("SOUNDFILE not found: " + clipName + " (" + typeName + ")");
        }
    }
}
