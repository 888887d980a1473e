#include "ui/StartMenueGameProfile.h"

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/io/Files.h"
#include "engine/io/TextTools.h"
#include "localisation/LocalisationUI.h"
#include "save/SaveGameSerialiser.h"
#include "ui/ConfirmWindow.h"

namespace {

// The day the game begins, shown on a profile that has not started yet.
constexpr int kStartDay = 1, kStartMonth = 2, kStartYear = 1933;

}  // namespace

std::string StartMenueGameProfile::LatestSave(int profileID) {
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    if (saves && profileID == SaveGameSerialiser::CurrentProfile())
        if (std::string name = saves->ContinueFileName(); !name.empty()) return name;
    // The index read at start knows only the groups of the profile then in play; any other
    // profile's files carry their creation stamps in their names.
    std::string newest, newestKey;
    const std::string folder = SaveGameSerialiser::SlotFolderPath(profileID);
    for (const std::string& path : engine::Files::ListFiles(folder, ".yaml")) {
        std::string name = path.substr(path.rfind('/') + 1);
        if (!SaveGameSerialiser::IsPlainFileName(name)) continue;
        std::string key = SaveGameSerialiser::SortKey(path);
        if (newest.empty() || key > newestKey) newest = std::move(name), newestKey = std::move(key);
    }
    return newest;
}

void StartMenueGameProfile::Awake() { usedLanguage = Localisation::CurrentLanguage(); }

void StartMenueGameProfile::OnEnable() {
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &StartMenueGameProfile::UpdateTexts);
    if (Localisation::CurrentLanguage() != usedLanguage) UpdateTexts();
}

void StartMenueGameProfile::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
}

void StartMenueGameProfile::OnDestroy() {
    if (answerSubscription_) ConfirmWindow::QuestionAnswer.Unsubscribe(answerSubscription_);
}

void StartMenueGameProfile::Initialise(int profile) {
    profileID = profile;
    const std::string latest = LatestSave(profileID);
    hasSaveGame = !latest.empty();
    if (deleteProfile) deleteProfile->SetInteractable(hasSaveGame);
    if (openSaveMenue) openSaveMenue->SetInteractable(hasSaveGame);
    if (hasSaveGame) {
        const auto written =
            engine::Files::LastWriteTime(SaveGameSerialiser::SlotFolderPath(profileID) + latest);
        lastSaved = written.value_or(std::chrono::system_clock::time_point{});
    }
    UpdateTexts();
}

void StartMenueGameProfile::UpdateTexts() {
    usedLanguage = Localisation::CurrentLanguage();
    const LocalisationUI& ui = Localisation::ui();
    using Start = LocalisationUI::Start;
    if (loadButtonText)
        loadButtonText->SetText(ui.StartText(hasSaveGame ? Start::LoadGame : Start::NewGame));
    if (saveDateText)
        saveDateText->SetText(
            hasSaveGame ? engine::TextTools::FormatLocalTime(lastSaved, "yyyy-MM-dd  HH : mm")
                        : std::string());
    // With a save the card keeps the in-game date it was given; without one the game has not
    // begun, so it shows the day it begins in the player's own way of writing dates.
    if (roundText && !hasSaveGame)
        roundText->SetText(Localisation::FormatDate(kStartDay, kStartMonth, kStartYear));
}

void StartMenueGameProfile::Button_LoadOrStartGame() {
    if (RunState* run = RunState::Current()) run->SetProfileID(profileID);
    if (!hasSaveGame) {
        VOVER_Scene::Load("CharacterCreationMenu");
        return;
    }
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    const std::string latest = LatestSave(profileID);
    hasSaveGame = saves && !latest.empty() && saves->Load(latest);
}

void StartMenueGameProfile::Button_ClearProfile() {
    if (!ConfirmWindow::Instantiate(ConfirmWindow::Type::DeleteProfile, "")) return;
    if (deleteProfile) deleteProfile->SetInteractable(false);
    if (answerSubscription_) ConfirmWindow::QuestionAnswer.Unsubscribe(answerSubscription_);
    answerSubscription_ =
        ConfirmWindow::QuestionAnswer.Subscribe(this, &StartMenueGameProfile::KillProfile);
}

void StartMenueGameProfile::KillProfile(bool confirmed) {
    ConfirmWindow::QuestionAnswer.Unsubscribe(answerSubscription_);
    answerSubscription_ = 0;
    if (!confirmed) {
        if (deleteProfile) deleteProfile->SetInteractable(hasSaveGame);
        return;
    }
    if (RunState* run = RunState::Current()) run->SetProfileID(profileID);
    hasSaveGame = false;
    UpdateTexts();
}
