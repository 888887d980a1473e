#include <string>

#include "base/GameIO.h"
#include "base/RunState.h"
#include "base/VOVER_Option_Const.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "interface/SwastikaToggle.h"
#include "localisation/Localisation.h"
#include "members/LevelCheck.h"
#include "platform/AchivementManager.h"
#include "save/SaveGameSerialiser.h"
#include "ui/CheatSubMenue.h"
#include "ui/GameMessageLog.h"
#include "ui/GameRestarter.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialManager.h"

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

void Message(const std::string& text) {
    GameMessageLog::NewLogEntry(text, 0, LogMessageType::Default);
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

// Every member of the group, for the buttons that change them all.
template <class Change>
void EachMember(Change change) {
    RunState* run = RunState::Current();
    if (!run) return;
    for (const RunState::MemberRef& member : run->allMemberData)
        if (member) change(*run, *member);
}

std::string Experience(const MemberData& member) {
    return member.abbreviatedName() + " " + std::to_string(member.xp) + "/" +
           std::to_string(LevelCheck::NextTreshhold(member.level)) + " XP";
}

}  // namespace

bool QuitMenue::DeveloperSwitchOn() {
    const RunState* run = RunState::Current();
    return run && run->debugMode.cheats;
}

void QuitMenue::ShowDebug() {
    if (!active || !DeveloperSwitchOn()) return;
    if (debugContainer) debugContainer->SetActive(true);
    if (quitOption) quitOption->SetActive(true);
    // The clock would sit on the panel's buttons; showing the menu again brings it back.
    if (clock) clock->SetActive(false);
}

void QuitMenue::DebugEventMenue() { VOVER_Scene::Load(VOVER_Scene::Menue_EventDebug); }

namespace {
void StartChapter(QuitMenue& menu, GameSystemData::Chapter chapter) {
    if (QuitMenue::applySetsAndStartChapter) QuitMenue::applySetsAndStartChapter(chapter);
    menu.SetVisibility(false);
}
}  // namespace

void QuitMenue::InstaStart() { StartChapter(*this, GameSystemData::Chapter::Chapter1); }
void QuitMenue::GoToChapter2() { StartChapter(*this, GameSystemData::Chapter::Chapter2); }
void QuitMenue::GoToChapter3() { StartChapter(*this, GameSystemData::Chapter::Chapter3); }
void QuitMenue::GoToChapter4() { StartChapter(*this, GameSystemData::Chapter::Chapter4); }
void QuitMenue::GotoDemoOutro() { VOVER_Scene::Load(VOVER_Scene::DEMO_Video_Outro); }
void QuitMenue::GotoSandbox() { VOVER_Scene::Load("Sandbox_QX"); }

void QuitMenue::GotoPerks() {
    if (engine::SceneManager::IsRegistered(VOVER_Scene::Screen_UsablePerks))
        engine::SceneManager::LoadScene(VOVER_Scene::Screen_UsablePerks);
}

void QuitMenue::ShowOutro() { VOVER_Scene::Load(VOVER_Scene::Video_Outro); }

void QuitMenue::EnterArrest() {
    if (!RunState::Current()) return;
    EachMember([](RunState&, MemberData& member) { member.SetIndividualHeat(10); });
    VOVER_Scene::Load(VOVER_Scene::Screen_HeatEvent);
}

void QuitMenue::AllInjured() {
    EachMember([](RunState&, MemberData& member) {
        if (!member.IsMemberInjured()) member.Injure(2);
    });
}

void QuitMenue::AlwaysDisrupt() {
    RunState* run = RunState::Current();
    if (!run) return;
    bool& flag = run->debugMode.MissionsAlwaysDisrupted;
    flag = !flag;
    const std::string value = flag ? "True" : "False";
    Message("All Disrupted: " + value);
    engine::Log::Info("Missions always disrupted: " + value);
}

void QuitMenue::ToggleTutorial() {
    TutorialManager::SetTutorialsOn(!TutorialManager::TutorialsOn());
    UpdateButtonOptionTexts();
    Message("Tutorials " + OnOff(TutorialManager::TutorialsOn()));
}

void QuitMenue::ToggleAutoStart() {
    GameRestarter* restarter = GameRestarter::instance.Get();
    if (!restarter) {
        Message("No Demo, no Auto-Restart.");
        return;
    }
    restarter->active = !restarter->active;
    UpdateButtonOptionTexts();
    Message("Auto-Restart " + OnOff(restarter->active));
}

void QuitMenue::ToggleSwastikas() {
    SwastikaToggle::SetNoSwastikas(true);
    UpdateButtonOptionTexts();
    Message("Swastikas off");
}

void QuitMenue::Change_Language() {
    engine::GameObject* languages = languageSubMenue.Get();
    if (!languages) return;
    const bool show = !languages->ActiveSelf();
    languages->SetActive(show);
    if (show)
        if (CheatSubMenue* cheats = cheatSubMenue.Get()) cheats->Show(false);
}

void QuitMenue::SwapLanguage() {
    const bool english = Localisation::CurrentLanguage() == Localisation::Language::English;
    Localisation::ChangeLanguage(english ? Localisation::Language::German
                                         : Localisation::Language::English);
    UpdateButtonOptionTexts();
}

namespace {
void CheatList(QuitMenue& menu, CheatSubMenue::Type type) {
    CheatSubMenue* cheats = menu.cheatSubMenue.Get();
    if (!cheats) return;
    if (cheats->Visible()) {
        cheats->Show(false);
        return;
    }
    cheats->GenerateButtons(type);
    cheats->Show(true);
    if (engine::GameObject* languages = menu.languageSubMenue.Get()) languages->SetActive(false);
}
}  // namespace

void QuitMenue::Cheat_Items() { CheatList(*this, CheatSubMenue::Type::Item); }
void QuitMenue::Cheat_Perks() { CheatList(*this, CheatSubMenue::Type::Perk); }
void QuitMenue::Cheat_Achivements() { CheatList(*this, CheatSubMenue::Type::Achievement); }

void QuitMenue::Cheat_Energy() {
    EachMember([](RunState& run, MemberData& member) { run.ChangeEnergy(member, 100); });
}

void QuitMenue::Cheat_Morale() {
    if (RunState* run = RunState::Current())
        run->ChangeMoraleValue(10, true, RunState::moraleChangeReason::NONE);
}

void QuitMenue::Cheat_LowMorale() {
    if (RunState* run = RunState::Current())
        run->ChangeMoraleValue(-1000, true, RunState::moraleChangeReason::NONE);
}

void QuitMenue::Cheat_OneHeat() {
    EachMember([](RunState&, MemberData& member) {
        member.SetIndividualHeat(member.GetIndividualHeat() + 1);
        Message(member.surName + " Heat: " + std::to_string(member.GetIndividualHeat()));
    });
}

void QuitMenue::Cheat_NoHeat() {
    EachMember([](RunState&, MemberData& member) { member.SetIndividualHeat(0); });
}

void QuitMenue::Cheat_ShowExperience() {
    EachMember([](RunState&, MemberData& member) { Message(Experience(member)); });
}

void QuitMenue::Cheat_Experience() {
    EachMember([](RunState&, MemberData& member) {
        member.ChangeXPValue(1000);
        Message(Experience(member));
    });
}

void QuitMenue::Cheat_Supporter() {
    RunState* run = RunState::Current();
    if (!run) return;
    run->ChangeSpecificItemData(ItemData::ItemKey::SUPPORTER, 10, true, true,
                                RunState::supporterChangeReason::NONE);
    CityMapController::Update_ActionMarker();
}

void QuitMenue::UnlockAllAchievements() { AchivementManager::UnlockAllAchivements(); }

void QuitMenue::LockAllAchievements() { AchivementManager::ClearAllAchivements(); }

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
