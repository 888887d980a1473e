#include "audio/MusicManager.h"

#include <algorithm>

#include "audio/VolumeFade.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace {

using Chapter = GameSystemData::Chapter;

int CurrentChapter() {
    const RunState* run = RunState::Current();
    return run ? static_cast<int>(run->Chapter()) : -1;
}

}  // namespace

void MusicManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent))
        return;
    currentMainMusicType = defaultMusic;
    VOVER_Scene::LeavingRun.Subscribe(this, [] { TurnMusic_Off(); });
}

void MusicManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void MusicManager::Start() {
    musicSources.clear();
    for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
        musicSources.emplace_back(source);
    currentMain = musicSources.empty() ? engine::Ref<engine::AudioSource>() : musicSources.front();
    TurnMusic_InstantOff();
}

void MusicManager::FixedUpdate() {
    if (!radioActive || !currentMain || currentMain->IsPlaying()) return;
    if (currentMain->Time() > 0) {
        currentMain->UnPause();
    } else {
        ChooseNextSong();
    }
}

void MusicManager::TurnMusic_On() {
    MusicManager* manager = instance.Get();
    if (!manager) return;
    manager->ChangeVolume(manager->currentMain, manager->maxVolume, manager->volumeUpMaxSeconds);
    manager->radioActive = true;
}

void MusicManager::TurnMusic_Off() {
    MusicManager* manager = instance.Get();
    if (!manager) return;
    manager->ChangeVolume(manager->currentMain, 0, manager->volumeDownMaxSeconds);
    manager->radioActive = false;
}

void MusicManager::TurnMusic_InstantOff() {
    MusicManager* manager = instance.Get();
    if (!manager) return;
    if (manager->runningFade_) manager->StopCoroutine(manager->runningFade_);
    manager->runningFade_ = {};
    if (manager->currentMain) manager->currentMain->SetVolume(0);
    manager->radioActive = false;
}

void MusicManager::TurnMusic_VolumeSoft(float requested) {
    MusicManager* manager = instance.Get();
    if (!manager) return;
    Set_MaxVolume(requested);
    if (!manager->radioActive || !manager->currentMain) return;
    const bool upwards = manager->currentMain->Volume() < requested;
    manager->ChangeVolume(manager->currentMain, manager->maxVolume,
                          upwards ? manager->volumeUpMaxSeconds : manager->volumeDownMaxSeconds);
}

void MusicManager::Set_MaxVolume(float requested) {
    if (MusicManager* manager = instance.Get())
        manager->maxVolume = std::clamp(requested, 0.f, 1.f);
}

const MusicManager::MusicDistribution& MusicManager::ChancesOf(int chapter) const {
    static const MusicDistribution none;
    switch (chapter) {
        case static_cast<int>(Chapter::Chapter1):
            return musicChapter1;
        case static_cast<int>(Chapter::Chapter2):
            return musicChapter2;
        case static_cast<int>(Chapter::Chapter3):
            return musicChapter3;
        case static_cast<int>(Chapter::Chapter4):
            return musicChapter4;
        default:
            return none;
    }
}

const std::vector<MusicManager::WeekSpecificFile>& MusicManager::RadioOf(int chapter) const {
    switch (chapter) {
        case static_cast<int>(Chapter::Chapter2):
            return radioChapter2;
        case static_cast<int>(Chapter::Chapter3):
            return radioChapter3;
        case static_cast<int>(Chapter::Chapter4):
            return radioChapter4;
        default:
            return radioChapter1;
    }
}

void MusicManager::CheckForRadioReportAndPlay() {
    MusicManager* manager = instance.Get();
    if (!manager) return;
    const RunState* run = RunState::Current();
    const WeekSpecificFile* report = nullptr;
    if (run) {
        for (const WeekSpecificFile& file : manager->RadioOf(static_cast<int>(run->Chapter())))
            if (file.turn == run->week && file.radioFile) {
                report = &file;
                break;
            }
    }
    if (report && manager->currentMain) {
        manager->currentMain->SetClip(report->radioFile);
        manager->currentMain->SetTime(0);
        manager->currentMain->Play();
        manager->startNextRandom = true;
    } else if (manager->startNextRandom && manager->currentMain) {
        manager->currentMain->Stop();
    }
    TurnMusic_VolumeSoft(manager->hqVolume);
    TurnMusic_On();
}

MusicManager::ClipPtr MusicManager::ChooseNextSong() {
    const MusicType type = ChooseNextMusicType();
    currentMainMusicType = type;
    ClipPtr clip = ChooseNextSong(type);
    if (!clip || !currentMain) return clip;
    engine::Log::Info("Start playing " + clip->Name());
    currentMain->SetClip(clip);
    const auto length = static_cast<float>(clip->Length());
    currentMain->SetTime(std::clamp(currentMain->Time(), 0.f, 0.99f * length));
    currentMain->Play();
    if (startNextRandom) {
        currentMain->SetTime(engine::Random::Range(0.2f * length, 0.8f * length));
        startNextRandom = false;
    }
    return clip;
}

MusicManager::MusicType MusicManager::ChooseNextMusicType() {
    const MusicDistribution& chances = ChancesOf(CurrentChapter());
    const int swing = chances.swingChance;
    const int moody = chances.moodyChance;
    MusicType type;
    if (swing + moody <= 0) {
        type = static_cast<MusicType>(
            engine::Random::Range(1, static_cast<int>(engine::Enum<MusicType>::Count())));
    } else {
        type =
            engine::Random::Range(0, swing + moody) < swing ? MusicType::Swing : MusicType::Moody;
    }
    if (type != currentMainMusicType)
        engine::Log::Info("Switching Music Type to:" + engine::Enum<MusicType>::Name(type));
    return type;
}

MusicManager::ClipPtr MusicManager::ChooseNextSong(MusicType nextSongType) {
    if (music.empty()) {
        engine::Log::Warning("Music\tNo song lists; nothing plays.");
        return nullptr;
    }
    auto list = std::find_if(music.begin(), music.end(),
                             [&](const MusicList& l) { return l.type == nextSongType; });
    MusicList& songs = list != music.end() ? *list : music.front();
    const int count = static_cast<int>(songs.pieces.size());
    if (count == 0) {
        engine::Log::Warning("Music\tThe song list " + engine::Enum<MusicType>::Name(songs.type) +
                             " is empty; nothing plays.");
        return nullptr;
    }
    auto blocked = [&](int index) {
        return std::find(songs.lastChoosen.begin(), songs.lastChoosen.end(), index) !=
               songs.lastChoosen.end();
    };
    std::vector<int> free;
    for (int i = 0; i < count; ++i)
        if (!blocked(i)) free.push_back(i);
    int index = 0;
    if (!free.empty()) {
        index = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    } else {
        // Every song waits: the one heard longest ago plays again rather than none at all.
        engine::Log::Warning("Music\tThe song list " + engine::Enum<MusicType>::Name(songs.type) +
                             " has no more songs than its memory; the oldest one repeats.");
        for (int recent : songs.lastChoosen)
            if (recent >= 0 && recent < count) index = recent;
    }
    if (!songs.lastChoosen.empty()) {
        std::rotate(songs.lastChoosen.rbegin(), songs.lastChoosen.rbegin() + 1,
                    songs.lastChoosen.rend());
        songs.lastChoosen.front() = index;
    }
    return songs.pieces[static_cast<size_t>(index)];
}

void MusicManager::ChangeVolume(engine::Ref<engine::AudioSource> source, float targetVolume,
                                float maxTimeNeeded) {
    if (!source || !IsActiveAndEnabled()) return;
    if (runningFade_) StopCoroutine(runningFade_);
    runningFade_ = StartCoroutine(FadeVolume(std::move(source), targetVolume, maxTimeNeeded));
}
