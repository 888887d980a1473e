#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/VOVER_Const.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "scenes/PersistentInterface.h"
#include "ui/QuitMenue.h"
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

using MusicType = MusicManager::MusicType;
using Clip = engine::AudioClip;

// How many recent songs of a mood wait before they can come again; each mood has four.
constexpr int kSongMemory = 2;
constexpr int kRandomAmbienceSources = 2;

// A report's file name says where it belongs: "Radio_Ch<chapter>_W<week>_<topic>".
bool ReadRadioName(std::string_view name, int& chapter, int& week) {
    if (!name.starts_with("Radio_Ch")) return false;
    const std::string rest(name.substr(8));
    char separator = 0;
    return std::sscanf(rest.c_str(), "%d_W%d%c", &chapter, &week, &separator) == 3 &&
           separator == '_' && chapter >= 1 && chapter <= 4 && week >= 1;
}

MusicManager::MusicList SongList(MusicType type, std::string_view folder) {
    MusicManager::MusicList list;
    list.folderName = std::string(folder);
    list.type = type;
    for (auto& clip : engine::Resources::LoadAll<Clip>(folder)) list.pieces.push_back(clip);
    list.SetMemory(kSongMemory);
    return list;
}

void CreateMusicPlayer(engine::GameObject& parent,
                       const std::shared_ptr<engine::AudioMixer>& mixer) {
    engine::GameObject* object = engine::GameObject::Create("Music", &parent);
    object->SetActive(false);
    QuietSource(*object, mixer->FindGroup("MusicCode"));
    auto* player = object->AddComponent<MusicManager>();
    player->music = {SongList(MusicType::Swing, "Music/Swing"),
                     SongList(MusicType::Moody, "Music/Moody")};
    player->musicChapter1 = {70, 30};
    player->musicChapter2 = {50, 50};
    player->musicChapter3 = {30, 70};
    player->musicChapter4 = {20, 80};
    player->missionresultVolume = 0.35f;
    std::vector<MusicManager::WeekSpecificFile>* byChapter[] = {
        &player->radioChapter1, &player->radioChapter2, &player->radioChapter3,
        &player->radioChapter4};
    for (auto& clip : engine::Resources::LoadAll<Clip>("Music/Radio")) {
        int chapter = 0;
        int week = 0;
        if (!ReadRadioName(clip->Name(), chapter, week)) {
            engine::Log::Warning(
                "Music\tRadio report " + clip->Name() +
                " is not named Radio_Ch<chapter>_W<week>_<topic>; it is left out.");
            continue;
        }
        MusicManager::WeekSpecificFile file;
        file.editorName = "Ch" + std::to_string(chapter) + " W" + std::to_string(week);
        file.turn = week;
        file.radioFile = clip;
        byChapter[chapter - 1]->push_back(std::move(file));
    }
    object->SetActive(true);
}

void CreateAmbiencePlayer(engine::GameObject& parent,
                          const std::shared_ptr<engine::AudioMixer>& mixer) {
    engine::GameObject* object = engine::GameObject::Create("Ambience", &parent);
    object->SetActive(false);
    const auto group = mixer->FindGroup("Ambient");
    for (size_t i = 0; i < engine::Enum<AmbientManager::Ambient>::Count(); ++i)
        QuietSource(*object, group)->SetLoop(true);
    engine::GameObject* random = engine::GameObject::Create("RandomSounds", object);
    for (int i = 0; i < kRandomAmbienceSources; ++i) QuietSource(*random, group);
    object->AddComponent<AmbientManager>()->defaultClip =
        engine::Resources::Load<Clip>("Ambience/Ambience_Default");
    object->SetActive(true);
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
    // The interface sources must be child 1; the music and ambience players hang below
    // child 0.
    engine::GameObject* players = engine::GameObject::Create("Players", object);
    CreateMusicPlayer(*players, mixer);
    CreateAmbiencePlayer(*players, mixer);
    engine::GameObject* uiSources = engine::GameObject::Create("UISources", object);
    for (int i = 0; i < kUISources; ++i) QuietSource(*uiSources, mixer->FindGroup("UI"));
    object->AddComponent<SoundManager>()->audioMixer = mixer;
    object->SetActive(true);
    QuitMenue::chooseNextSong = [] {
        MusicManager* player = MusicManager::instance.Get();
        const auto clip = player ? player->ChooseNextSong() : nullptr;
        return clip ? clip->Name() : std::string();
    };
}

void CreateInterfaceShell(engine::Scene scene) {
    CreateScreenManager(scene);
    CreateSoundManager(scene);
    CreateConfirmWindow(scene);
    CreateMessageLog(scene);
    CreateTooltip(scene);
}
