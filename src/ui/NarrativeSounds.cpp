#include "ui/NarrativeSounds.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/io/Yaml.h"
#include "narrative/SoundEffectManager.h"
#include "narrative/VOVER_AudioTagCommander.h"

namespace {

std::shared_ptr<const engine::AudioClip> Clip(const std::string& path) {
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) engine::Log::Error("Audio\tThe narrative sound " + path + " is missing");
    return clip;
}

// The scene's sounds follow the player's effects volume: they go out through the sound
// manager's effects group when there is one.
engine::AudioSource* Source(engine::GameObject& parent, const char* name) {
    auto* source = engine::GameObject::Create(name, &parent)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (engine::AudioSource* effects = sounds->sfxAudioSource.Get())
            source->SetOutputAudioMixerGroup(effects->OutputAudioMixerGroup());
    return source;
}

}  // namespace

NarrativeSounds* NarrativeSounds::Attach(engine::GameObject& root, InkController& runner) {
    engine::GameObject* object = engine::GameObject::Create("NarrativeSounds", &root);
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    auto* effects = object->AddComponent<SoundEffectManager>();
    effects->audioSourceAtmo = Source(*object, "Atmo");
    effects->audioSourceEffect = Source(*object, "Effect");
    effects->audioSourceMusic = Source(*object, "Music");
    List list;
    auto text = engine::Resources::Load<engine::TextAsset>(kListPath);
    if (!text || !engine::Yaml::Read(text->Text(), list))
        engine::Log::Error(std::string("Audio\tThe narrative sound list ") + kListPath +
                           " does not read; the scenes stay silent.");
    for (const std::string& path : list.clips) effects->audioClips.push_back(Clip(path));
    for (const Region& region : list.regions) {
        SoundEffectManager::Region loops;
        for (const Loop& loop : region.loops)
            loops.athmoLoops.push_back({Clip(loop.clip), loop.volume});
        effects->atmoRegions.push_back(std::move(loops));
    }

    if (!engine::StudioSystem::GetEvent(kScoreEvent)) {
        auto bank = engine::Resources::Load<engine::TextAsset>(kBankPath);
        if (bank) engine::StudioSystem::LoadBank(bank->Text(), kBankPath);
    }
    engine::GameObject* scoreObject = engine::GameObject::Create("Score", object);
    auto* emitter = scoreObject->AddComponent<engine::StudioEventEmitter>();
    emitter->SetEvent(kScoreEvent);
    auto* commander = scoreObject->AddComponent<VOVER_AudioTagCommander>();
    commander->myEmitter = emitter;
    runner.audioTagCommander = commander;
    runner.soundEffectManager = effects;
    auto* sounds = object->AddComponent<NarrativeSounds>();
    sounds->score = emitter;
    object->SetActive(active);
    return sounds;
}

void NarrativeSounds::OnEnable() {
    if (auto* emitter = score.Get(); emitter && engine::StudioSystem::GetEvent(kScoreEvent))
        emitter->Play();
}

void NarrativeSounds::OnDisable() {
    if (auto* emitter = score.Get()) emitter->Stop();
}
