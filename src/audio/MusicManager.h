#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#define MUSIC_MANAGER_TYPE_VALUES(X) X(NONE, 0) X(Swing, 1) X(Moody, 2)

// The background music: songs of two moods drawn by the chapter's chances while the recently
// played ones wait, a radio report in the weeks that have one, and fades between the scenes'
// volume presets. Lives below the sound manager; the static switches do nothing without it.
class MusicManager : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(MusicType, int, MUSIC_MANAGER_TYPE_VALUES)
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    struct MusicList {
        std::string folderName;
        MusicType type = MusicType::NONE;
        std::vector<ClipPtr> pieces;
        // Recently played indexes into pieces, newest first; -1 is a free slot.
        std::vector<int> lastChoosen;
        // A memory of `length` free slots: an index slot holding 0 would keep the first song
        // from being drawn until it had been played.
        void SetMemory(int length) { lastChoosen.assign(length > 0 ? length : 0, -1); }
    };
    struct MusicDistribution {
        int swingChance = 0;
        int moodyChance = 0;
    };
    struct WeekSpecificFile {
        std::string editorName = "Ch1 W1";
        int turn = 0;
        ClipPtr radioFile;
    };

    static inline engine::Ref<MusicManager> instance;

    MusicType defaultMusic = MusicType::Swing;
    MusicDistribution musicChapter1, musicChapter2, musicChapter3, musicChapter4;
    std::vector<WeekSpecificFile> radioChapter1, radioChapter2, radioChapter3, radioChapter4;
    bool radioActive = false;
    std::vector<MusicList> music;
    std::vector<engine::Ref<engine::AudioSource>> musicSources;
    engine::Ref<engine::AudioSource> currentMain;
    float volumeUpMaxSeconds = 5;
    float volumeDownMaxSeconds = 5;
    float hqVolume = 1;
    float membereventVolume = 0.25f;
    float cityMapVolume = 0.5f;
    float missionresultVolume = 0;
    float maxVolume = 1;
    bool startNextRandom = false;
    MusicType currentMainMusicType = MusicType::Swing;

    static void TurnMusic_On();
    static void TurnMusic_Off();
    static void TurnMusic_InstantOff();
    static void TurnMusic_VolumeSoft(float maxVolume);
    static void Set_MaxVolume(float maxVolume);
    static void CheckForRadioReportAndPlay();

    // Null when there is nothing to play.
    ClipPtr ChooseNextSong();
    MusicType ChooseNextMusicType();
    ClipPtr ChooseNextSong(MusicType nextSongType);
    // A new fade ends the one still running, so two fades never fight over the volume.
    void ChangeVolume(engine::Ref<engine::AudioSource> source, float targetVolume,
                      float maxTimeNeeded);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    const MusicDistribution& ChancesOf(int chapter) const;
    const std::vector<WeekSpecificFile>& RadioOf(int chapter) const;

    engine::Coroutine runningFade_;
};
