#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/Log.h"
#include "localisation/Localisation.h"
#include "save/SaveGameSerialiser.h"
#include "ui/GameMessageLog.h"
#include "ui/GameRestarter.h"
#include "ui/QuitMenue.h"

namespace {

constexpr std::string_view kSongPrefix = "Marrowvale_";

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (engine::Text* t = label.Get()) t->SetText(std::string(text));
}

// The clip's name as a developer reads it: no file ending and no common prefix.
std::string SongTitle(std::string clip) {
    if (size_t dot = clip.find('.'); dot != std::string::npos) clip.erase(dot);
    for (size_t at = clip.find(kSongPrefix); at != std::string::npos;
         at = clip.find(kSongPrefix, at))
        clip.erase(at, kSongPrefix.size());
    return clip;
}

}  // namespace

void QuitMenue::Button_CreateSave() {
    SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get();
    if (!serialiser) {
        engine::Log::Warning("Save\tNo save game serialiser to create a save with.");
        return;
    }
    // Announced only once the file is on disk, not when it was handed to the writer.
    if (serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents) &&
        serialiser->WaitForPendingWrites())
        GameMessageLog::NewLogEntry("Save created", 0, LogMessageType::Default);
}

void QuitMenue::DeleteSaveGames() { SaveGameSerialiser::DeleateAllSaves(); }

void QuitMenue::SkipSong() {
    if (!chooseNextSong) return;
    const std::string title = SongTitle(chooseNextSong());
    if (!title.empty()) GameMessageLog::NewLogEntry(title, 0, LogMessageType::Default);
}

void QuitMenue::UpdateButtonOptionTexts() {
    // Each label names what its button would switch to.
    const bool english = Localisation::instance &&
                         Localisation::instance->usedLanguage == Localisation::Language::English;
    SetLabel(languageOption, english ? "Deutsch(Auto)" : "English");
    SetLabel(musicButtonText, musicActive ? "Music Off" : "Music On");
    const bool tutorialsOn = GameIO::GetInt(VOVER_Option_Const::Tutorial, 1) > 0;
    SetLabel(tutorialButtonText, tutorialsOn ? "Tutorials Off" : "Tutorials On");
    if (GameRestarter* restarter = GameRestarter::instance.Get())
        SetLabel(autorestartButtonText, restarter->active ? "Auto-Intro Off" : "Auto-Intro On");
    SetLabel(swastikaOptionText, "Swastikas On");
}
