#include <memory>

#include "audio/SoundManager.h"
#include "base/VOVER_Const.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "scenes/PersistentInterface.h"
#include "ui/UI_Management.h"

namespace {

constexpr int kUISources = 4;

// Master carries everything; the music mute sits below the user's music level so the two
// never overwrite each other.
std::shared_ptr<engine::AudioMixer> MakeMixer() {
    auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    auto music = mixer->AddGroup("Music");
    mixer->AddGroup("MusicCode", music);
    mixer->AddGroup("Ambient");
    mixer->AddGroup("SFX");
    mixer->AddGroup("UI");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_Master_User), "Master");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_Music_User), "Music");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_Music_Code), "MusicCode");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_Ambient_User), "Ambient");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_SFX_User), "SFX");
    mixer->ExposeVolume(std::string(VOVER_Const::Volume_UI_User), "UI");
    return mixer;
}

engine::AudioSource* QuietSource(engine::GameObject& object,
                                 const std::shared_ptr<engine::AudioMixerGroup>& group) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetOutputAudioMixerGroup(group);
    return source;
}

}  // namespace

void CreateScreenManager(engine::Scene scene) {
    engine::GameObject::Create("UI_Management", scene)->AddComponent<UI_Management>();
}

void CreateSoundManager(engine::Scene scene) {
    engine::StudioSystem::AddBus("bus:/MU");
    auto mixer = MakeMixer();
    engine::GameObject* object = engine::GameObject::Create("SoundManager", scene);
    // The manager reads its mixer when it wakes, so it is set while the object sleeps.
    object->SetActive(false);
    QuietSource(*object, mixer->FindGroup("SFX"));
    // Child 0 is where the music and ambience players will hang; the interface sources must
    // be child 1.
    engine::GameObject::Create("Players", object);
    engine::GameObject* uiSources = engine::GameObject::Create("UISources", object);
    for (int i = 0; i < kUISources; ++i) QuietSource(*uiSources, mixer->FindGroup("UI"));
    object->AddComponent<SoundManager>()->audioMixer = mixer;
    object->SetActive(true);
}

void CreateInterfaceShell(engine::Scene scene) {
    CreateScreenManager(scene);
    CreateSoundManager(scene);
    CreateConfirmWindow(scene);
    CreateMessageLog(scene);
}
