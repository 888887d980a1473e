#include "ui/TutorialManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/BundleTexts.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "base/VOVER_Option_Const.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/Localisation.h"
#include "save/SaveGame.h"
#include "ui/IngameSettingsButton.h"
#include "ui/TutorialScreen.h"
#include "ui/TutorialTranslator.h"
#include "ui/UserInput.h"

namespace {

using Tutorial = VOVER::Tutorial;

// Only member names count: a number in the ID column is a typo, not a tutorial.
std::optional<Tutorial> ParseKey(std::string_view id) {
    for (const auto& entry : engine::Enum<Tutorial>::Entries())
        if (entry.name == id) return entry.value;
    return std::nullopt;
}

// Each line whose ID names a tutorial; other IDs are logged and skipped, blank lines (a file's
// last line) silently.
template <class F>
void ForEachTutorialLine(const CSVHelper& table, F&& use) {
    for (const CSVHelper::Line line : table) {
        const std::string_view id = line["ID"];
        if (id.empty()) continue;
        if (std::optional<Tutorial> key = ParseKey(id))
            use(*key, line);
        else
            engine::Log::Error("tutorialData.tsvcontains unknown Tutorial ID: " + std::string(id));
    }
}

int Countdown(std::string_view cell) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    auto [ptr, error] = std::from_chars(cell.data(), end, value);
    if (error != std::errc() || ptr != end) return 0;
    return value > 0 ? value - 1 : value;
}

void HideSettingsButton(bool hide) {
    if (IngameSettingsButton* button = IngameSettingsButton::Instance.Get())
        button->HideTemporary(hide);
}

}  // namespace

void TutorialManager::Awake() {
    if (TutorialManager* other = instance.Get(); other && other != this) {
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<TutorialManager>(this);
    claimed_ = true;
    SaveGame::readTutorialStates = &TutorialManager::GetTutorialStates;
    SaveGame::writeTutorialStates = &TutorialManager::SetTutorialStates;
    UserInput::hooks.tutorialScreenBack = [] {
        TutorialManager* manager = instance.Get();
        TutorialScreen* screen = manager ? manager->tutorialScreen.Get() : nullptr;
        if (!screen) return false;
        if (screen->IsVisible()) screen->CloseScreen();
        return true;
    };
    if (GameIO::HasKey(VOVER_Option_Const::Tutorial))
        activeStored_ = GameIO::GetInt(VOVER_Option_Const::Tutorial, 1) > 0;
}

void TutorialManager::OnEnable() {
    if (!claimed_) return;
    language_ = GlobalEvent::Change_NewLanguage_specified.Subscribe(
        this, &TutorialManager::UpdateLoca_triggered);
    ListenToScreen(true);
}

void TutorialManager::OnDisable() {
    GlobalEvent::Change_NewLanguage_specified.Unsubscribe(language_);
    language_ = 0;
    ListenToScreen(false);
}

void TutorialManager::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void TutorialManager::ListenToScreen(bool listen) {
    if (TutorialScreen* old = listenedScreen_.Get(); old && screenClosed_)
        old->ScreenClosed.Unsubscribe(screenClosed_);
    screenClosed_ = 0;
    listenedScreen_ = {};
    if (!listen) return;
    if (TutorialScreen* screen = tutorialScreen.Get()) {
        screenClosed_ = screen->ScreenClosed.Subscribe(this, &TutorialManager::EndedScreen);
        listenedScreen_ = tutorialScreen;
    }
}

void TutorialManager::SetActive(bool value) {
    activeStored_ = value;
    GameIO::SetInt(VOVER_Option_Const::Tutorial, value ? 1 : 0);
}

void TutorialManager::SetTutorialsOn(bool on) {
    if (TutorialManager* manager = instance.Get())
        manager->SetActive(on);
    else
        GameIO::SetInt(VOVER_Option_Const::Tutorial, on ? 1 : 0);
}

bool TutorialManager::TutorialsOn() {
    if (TutorialManager* manager = instance.Get()) return manager->Active();
    return GameIO::GetInt(VOVER_Option_Const::Tutorial, 1) > 0;
}

TutorialManager::Values TutorialManager::Find(Tutorial key) const {
    auto it = std::find_if(tutorials.begin(), tutorials.end(),
                           [key](const Values& v) { return v->tutorialKey == key; });
    return it == tutorials.end() ? nullptr : *it;
}

void TutorialManager::Initialise(keys::Language language) {
    tutorials.clear();
    // A new run starts with nothing seen, or the first run's tutorials would stay marked.
    seenSets.clear();
    const CSVHelper table = TableReader::Data(VOVER_File::Data_Tutorial, "\t");
    ForEachTutorialLine(table, [&](Tutorial key, const CSVHelper::Line& line) {
        auto record = std::make_shared<TutorialValues>();
        record->tutorialKey = key;
        record->showCountdown = Countdown(line["TriggerAtCall"]);
        tutorials.push_back(std::move(record));
    });
    // The consequences follow every first disruption; a record of their own lets them be seen
    // once like the rest, and saved, even when the table forgot them.
    if (!tutorials.empty() && !Find(Tutorial::Consequences)) {
        auto record = std::make_shared<TutorialValues>();
        record->tutorialKey = Tutorial::Consequences;
        tutorials.push_back(std::move(record));
    }
    UpdateLoca(language);
}

void TutorialManager::UpdateLoca(keys::Language newLanguage) {
    if (tutorials.empty()) return;
    if (newLanguage == currentLanguage && !tutorials.front()->localisedText.empty()) return;
    BundleTexts* loader = BundleTexts::Current();
    const std::string asset = "TutorialText_" + keys::Abbreviation(newLanguage);
    const CSVHelper table =
        CSVHelper::CreateFromString(loader ? loader->GetContentOfFile_Loca(asset) : "", "\t");
    ForEachTutorialLine(table, [&](Tutorial key, const CSVHelper::Line&) {
        if (Values record = Find(key)) {
            record->localisedText = TutorialTranslator::GetTutorialDesc(key);
            record->title = TutorialTranslator::GetTutorialTitle(key);
        }
    });
    currentLanguage = newLanguage;
}

void TutorialManager::Initialise() {
    TutorialManager* manager = instance.Get();
    if (!manager) {
        engine::Log::Warning("No instance of Tutorialmanager present.");
        return;
    }
    manager->Initialise(Localisation::instance ? Localisation::CurrentLanguage()
                                               : manager->currentLanguage);
}

bool TutorialManager::GetTutorialValues(Tutorial tutorialKey, Values& result) {
    result = nullptr;
    TutorialManager* manager = instance.Get();
    if (!manager) return false;
    if (manager->tutorials.empty()) Initialise();
    result = manager->Find(tutorialKey);
    return result != nullptr;
}

bool TutorialManager::Call(Tutorial tutorialKey) {
    TutorialManager* manager = instance.Get();
    if (!manager || !manager->activeStored_) return false;
    Values record;
    if (!GetTutorialValues(tutorialKey, record)) {
        engine::Log::Error("Called Tutorial(" + engine::Enum<Tutorial>::Name(tutorialKey) +
                           ") without Entry in used data table.");
    } else if (record->showCountdown >= 0) {
        if (record->showCountdown == 0) {
            // Queued without a screen, the tutorial could never close and every caller
            // waiting for the end would wait forever.
            if (!manager->tutorialScreen) {
                engine::Log::Error("Tutorial\t" + engine::Enum<Tutorial>::Name(tutorialKey) +
                                   ": no tutorial screen to show it on");
                return !manager->tutorialQueue.empty();
            }
            manager->tutorialQueue.push_back(record);
            manager->seenSets.insert(tutorialKey);
            if (manager->tutorialQueue.size() == 1) manager->ShowFirstOfQueue();
        }
        --record->showCountdown;
    }
    return !manager->tutorialQueue.empty();
}

void TutorialManager::ShowFirstOfQueue() {
    if (tutorialQueue.empty()) return;
    HideSettingsButton(true);
    showing = true;
    engine::Log::Info("Tutorial\t" +
                      engine::Enum<Tutorial>::Name(tutorialQueue.front()->tutorialKey));
    CityMapController::UpdateMenueVisible();
    if (TutorialScreen* screen = tutorialScreen.Get()) screen->ShowScreen(*tutorialQueue.front());
}

void TutorialManager::EndedScreen() {
    if (!tutorialQueue.empty()) tutorialQueue.erase(tutorialQueue.begin());
    if (!tutorialQueue.empty()) {
        // The settings button stays hidden between queued tutorials.
        ShowFirstOfQueue();
        return;
    }
    showing = false;
    TutorialsEnded.Raise();
    CityMapController::UpdateMenueVisible();
    HideSettingsButton(false);
}

std::vector<int> TutorialManager::GetTutorialStates() {
    std::vector<int> states;
    if (TutorialManager* manager = instance.Get())
        for (const Values& record : manager->tutorials) states.push_back(record->showCountdown);
    return states;
}

void TutorialManager::SetTutorialStates(const std::vector<int>& states) {
    TutorialManager* manager = instance.Get();
    if (states.empty() || !manager) return;
    if (manager->tutorials.empty()) Initialise();
    manager->seenSets.clear();
    const size_t count = std::min(states.size(), manager->tutorials.size());
    for (size_t i = 0; i < count; ++i) {
        manager->tutorials[i]->showCountdown = states[i];
        if (states[i] < 0) manager->seenSets.insert(manager->tutorials[i]->tutorialKey);
    }
}

bool TutorialManager::NotShownYet(Tutorial tutorialKey) {
    TutorialManager* manager = instance.Get();
    return !manager || !manager->seenSets.contains(tutorialKey);
}

void TutorialManager::ShowDark(bool visible) {
    TutorialManager* manager = instance.Get();
    if (manager && manager->darkeningPanel) manager->darkeningPanel->SetActive(visible);
}

bool TutorialManager::Showing() {
    TutorialManager* manager = instance.Get();
    return manager && manager->showing;
}

bool TutorialManager::GetTutorialAdditionals(Tutorial tutorial, TutorialAdditionals& result) const {
    auto it = std::find_if(additionalMaterial.begin(), additionalMaterial.end(),
                           [tutorial](const TutorialAdditionals& a) { return a.key == tutorial; });
    if (it == additionalMaterial.end()) {
        result = {};
        return false;
    }
    result = *it;
    return true;
}

void TutorialManager::TutorialNotShown(Tutorial tutorial) {
    seenSets.erase(tutorial);
    if (Values record = Find(tutorial)) record->showCountdown = 0;
}
