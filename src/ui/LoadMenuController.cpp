#include "ui/LoadMenuController.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "save/SaveGameSerialiser.h"
#include "ui/MenuScreenController.h"
#include "ui/QuitMenue.h"
#include "ui/UI_Management.h"

void LoadMenuController::Awake() {
    if (!MenuScreenController::instance && cloudButton) cloudButton->SetActive(false);
    CollectSlots();
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    const size_t entries = saves ? saves->SaveGames().size() + saves->unusableSaves.size() : 0;
    if (entries > savegames.size() && topSlotTemplate && !savegames.empty() && savegames.front()) {
        engine::GameObject* parent = savegames.front()->gameObject().Parent();
        while (parent && savegames.size() < entries) {
            SavegameSlot* slot = topSlotTemplate(*parent);
            if (!slot) break;
            savegames.emplace_back(slot);
        }
    }
    for (auto& slot : savegames)
        if (slot) slot->menu = engine::Ref<LoadMenuController>(this);
    Refresh();
}

void LoadMenuController::CollectSlots() {
    std::vector<engine::Ref<SavegameSlot>> found;
    for (SavegameSlot* slot : gameObject().GetComponentsInChildren<SavegameSlot>(true))
        if (!slot->isChild) found.emplace_back(slot);
    savegames = std::move(found);
}

void LoadMenuController::Start() {
    SetCamera();
    UI_Management::Open(this);
    Invoke("SetScrollbarUp", engine::Time::deltaTime());
}

const engine::MethodTable* LoadMenuController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("SetScrollbarUp", &LoadMenuController::SetScrollbarUp)};
    return &table;
}

void LoadMenuController::SetCamera() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return;
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetSortingLayerName("UIForeground");
}

void LoadMenuController::RefreshScrolling(float position, bool initPos) {
    StartCoroutine(ScrollAfterLayout(initPos ? position : 1 - position));
}

engine::Routine LoadMenuController::ScrollAfterLayout(float value) {
    co_await engine::WaitForSeconds(0.05f);
    SetScrollbar(value);
    // The control that asked for the scroll would otherwise keep the selection it now hides.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(nullptr);
}

void LoadMenuController::GetSaveGames(std::vector<SaveGame>& saves,
                                      std::vector<std::string>& fileNames) {
    saves.clear();
    SaveGameSerialiser::GetSaveGames(fileNames, ".json");
    SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get();
    std::vector<std::string> read;
    for (const std::string& name : fileNames) {
        std::optional<SaveGame> save = SaveGameSerialiser::PreLoad(name);
        if (!save) continue;
        if (serialiser && !serialiser->SaveGamesAdded)
            serialiser->AddSaveGameToList(&*save, name, false);
        saves.push_back(std::move(*save));
        read.push_back(name);
    }
    fileNames = std::move(read);
    if (serialiser && !serialiser->SaveGamesAdded) {
        serialiser->SaveGamesAdded = true;
        serialiser->SaveHeaderFile();
    }
}

void LoadMenuController::OnEnable() { Instance = engine::Ref<LoadMenuController>(this); }

void LoadMenuController::OnDisable() {
    if (Instance.Get() == this) Instance = {};
}

void LoadMenuController::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

bool LoadMenuController::IsVisible() const { return gameObject().ActiveSelf(); }

void LoadMenuController::SetVisible(bool show) {
    if (gameObject().ActiveSelf() == show) return;
    if (!show) {
        engine::SceneManager::UnloadSceneAsync(gameObject().scene());
        if (MenuScreenController* main = MenuScreenController::instance.Get()) {
            main->Update_BigButton();
            main->ReactivateButtons();
        }
    }
    gameObject().SetActive(show);
}

void LoadMenuController::Refresh() {
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    if (saves) saves->GetSaveGamesData();
    std::vector<SaveGameHeader> entries =
        saves ? saves->SaveGames() : std::vector<SaveGameHeader>{};
    // Groups whose files are all damaged come last, shown as such, so they can be deleted.
    const size_t usable = entries.size();
    if (saves)
        entries.insert(entries.end(), saves->unusableSaves.begin(), saves->unusableSaves.end());
    size_t entry = 0;
    for (size_t i = 0; i < savegames.size() && entry < entries.size(); ++i) {
        SavegameSlot* slot = savegames[i].Get();
        if (!slot) continue;
        const bool damaged = entry >= usable;
        const SaveGameHeader& header = entries[entry++];
        slot->Initialise(&header,
                         header.saveGameName.empty() ? std::string() : header.saveGameName.front(),
                         static_cast<int>(i));
        if (damaged) slot->MarkDamaged();
        slot->indexInArray = static_cast<int>(i);
    }
    for (size_t i = entries.size(); i < savegames.size() && i < SaveGameSerialiser::SAVE_SLOT_COUNT;
         ++i)
        if (savegames[i]) savegames[i]->InitializeEmpty(static_cast<int>(i));
}

void LoadMenuController::Button_CloseMenu() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    UI_Management::Close(this);
    if (QuitMenue::instance && QuitMenue::instance->GetQuitMenuAllowed() &&
        QuitMenue::SettingsButtonVisible())
        QuitMenue::instance->ToggleMenue();
}

void LoadMenuController::SetScrollbarUp() { SetScrollbar(1); }

void LoadMenuController::SetScrollbar(float value) {
    if (scroolRect) scroolRect->SetValue(value);
}

void LoadMenuController::RefreshArrayIndexes() {
    int index = 0;
    for (auto& slot : savegames)
        if (slot) slot->indexInArray = index++;
}

void LoadMenuController::ClearPlace(const SavegameSlot* slot) {
    for (auto& place : savegames)
        if (place.Get() == slot) place = {};
}
