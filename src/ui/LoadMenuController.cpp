#include "ui/LoadMenuController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "save/SaveGameSerialiser.h"
#include "ui/MenuScreenController.h"
#include "ui/MobileCloudScreenManager.h"
#include "ui/QuitMenue.h"
#include "ui/UI_Management.h"

void LoadMenuController::Awake() {
    if (!MenuScreenController::instance && cloudButton) cloudButton->SetActive(false);
    CollectSlots();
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

const SaveGameHeader* LoadMenuController::PlaceHeader(size_t place) const {
    if (place >= places_.size()) return nullptr;
    const Place& p = places_[place];
    return p.gone || p.damaged ? nullptr : &p.header;
}

void LoadMenuController::Button_Cloud() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    if (MobileCloudScreenManager* cloud = MobileCloudScreenManager::Instance.Get())
        if (!cloud->IsOpen()) cloud->ShowScreen(this);
}

size_t LoadMenuController::Places() const {
    return std::max(places_.size(), static_cast<size_t>(SaveGameSerialiser::SAVE_SLOT_COUNT));
}

void LoadMenuController::Refresh() {
    places_.clear();
    if (SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get()) {
        // An entry naming no save, as a hand-edited index may hold, has nothing to show.
        for (const SaveGameHeader& header : saves->SaveGames()) {
            if (!header.saveGameName.empty())
                places_.push_back(Place{header});
            else
                engine::Log::Warning("Save\tThe index names no save of " + header.GroupName +
                                     "; the group is not listed.");
        }
        // Groups the start's rebuild found damaged come last, shown as such, so they can be
        // deleted.
        for (const SaveGameHeader& header : saves->unusableSaves) {
            places_.push_back(Place{header});
            places_.back().checked = places_.back().damaged = true;
        }
    }
    std::erase_if(savegames, [](const engine::Ref<SavegameSlot>& slot) { return !slot; });
    const size_t wanted = std::min(Places(), kKeptSlots);
    if (topSlotTemplate && !savegames.empty()) {
        engine::GameObject* parent = savegames.front()->gameObject().Parent();
        while (parent && savegames.size() < wanted) {
            SavegameSlot* slot = topSlotTemplate(*parent);
            if (!slot) break;
            slot->menu = engine::Ref<LoadMenuController>(this);
            savegames.emplace_back(slot);
        }
    }
    for (auto& slot : savegames) slot->indexInArray = -1;
    ShowFrom(0);
}

size_t LoadMenuController::FirstInView() const {
    const engine::RectTransform* content = list ? list->Content() : nullptr;
    const float scrolled = content ? content->AnchoredPosition().y : 0;
    return scrolled <= 0 ? 0 : static_cast<size_t>(scrolled / kRowStep);
}

void LoadMenuController::Update() {
    if (unfolded_) return;
    const size_t first = FirstInView();
    const size_t from = first > 0 ? first - 1 : 0;
    if (from != shownFrom_) ShowFrom(from);
}

void LoadMenuController::ShowFrom(size_t first) {
    std::erase_if(savegames, [](const engine::Ref<SavegameSlot>& slot) { return !slot; });
    const size_t kept = std::min(savegames.size(), Places());
    first = std::min(first, Places() - kept);
    // A slot whose place stays in reach keeps it, so the control the keys are on never changes
    // its group under them; the others go to the places that come into reach.
    std::vector<bool> bound(kept, false);
    std::vector<SavegameSlot*> spare;
    for (auto& ref : savegames) {
        SavegameSlot& slot = *ref;
        const long place = slot.indexInArray;
        const long offset = place - static_cast<long>(first);
        if (place >= 0 && offset >= 0 && offset < static_cast<long>(kept) &&
            !bound[static_cast<size_t>(offset)]) {
            bound[static_cast<size_t>(offset)] = true;
            continue;
        }
        KeepState(slot);
        spare.push_back(&slot);
    }
    auto next = spare.begin();
    for (size_t k = 0; k < kept && next != spare.end(); ++k)
        if (!bound[k]) Bind(**next++, first + k);
    std::stable_sort(savegames.begin(), savegames.end(), [](const auto& a, const auto& b) {
        return static_cast<unsigned>(a->indexInArray) < static_cast<unsigned>(b->indexInArray);
    });
    for (size_t i = 0; i < savegames.size(); ++i)
        savegames[i]->transform().SetSiblingIndex(static_cast<int>(i));
    shownFrom_ = first;
    Pad();
}

void LoadMenuController::Pad() {
    engine::RectTransform* content = list ? list->Content() : nullptr;
    auto* column = content ? content->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!column) return;
    // The rows without a slot stand as padding above and below the slots, so the list keeps
    // its whole height and the bar its place.
    const size_t kept = std::min(savegames.size(), Places());
    engine::RectOffset padding = column->Padding();
    padding.top = unfolded_ ? 0 : static_cast<float>(shownFrom_) * kRowStep;
    padding.bottom = unfolded_ ? 0 : static_cast<float>(Places() - shownFrom_ - kept) * kRowStep;
    column->SetPadding(padding);
}

void LoadMenuController::Bind(SavegameSlot& slot, size_t index) {
    slot.indexInArray = static_cast<int>(index);
    slot.menu = engine::Ref<LoadMenuController>(this);
    if (index >= places_.size() || places_[index].gone) {
        slot.InitializeEmpty(static_cast<int>(index));
        return;
    }
    Place& place = places_[index];
    Check(place);
    const auto& names = place.header.saveGameName;
    slot.Initialise(&place.header, names.empty() ? std::string() : names.front(),
                    static_cast<int>(index));
    if (place.damaged) {
        slot.MarkDamaged();
        return;
    }
    for (auto& child : slot.childSavegames)
        if (child && std::find(place.damagedFiles.begin(), place.damagedFiles.end(),
                               child->SlotFileName()) != place.damagedFiles.end())
            child->MarkDamaged();
}

void LoadMenuController::KeepState(const SavegameSlot& slot) {
    if (slot.indexInArray < 0 || static_cast<size_t>(slot.indexInArray) >= places_.size()) return;
    Place& place = places_[static_cast<size_t>(slot.indexInArray)];
    if (slot.IsEmpty())
        place.gone = true;
    else if (const SaveGameHeader* header = slot.MyHeader())
        place.header = *header;
}

void LoadMenuController::Check(Place& place) {
    if (place.checked) return;
    place.checked = true;
    std::vector<std::string> readable;
    for (const std::string& name : place.header.saveGameName)
        (SaveGameSerialiser::PreLoad(name) ? readable : place.damagedFiles).push_back(name);
    if (place.damagedFiles.empty()) return;
    engine::Log::Warning("Save	" + std::to_string(place.damagedFiles.size()) + " of " +
                         std::to_string(place.header.saveGameName.size()) + " saves of " +
                         place.header.GroupName + " cannot be read.");
    if (!readable.empty()) {
        // The newest readable save leads the group; the damaged ones stay to be deleted.
        readable.insert(readable.end(), place.damagedFiles.begin(), place.damagedFiles.end());
        place.header.saveGameName = std::move(readable);
        return;
    }
    place.damaged = true;
    // Deleting a damaged group looks for it among the damaged ones.
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    if (!saves) return;
    auto& listed = saves->SaveGames();
    auto entry = std::find_if(listed.begin(), listed.end(), [&](const SaveGameHeader& e) {
        return e.GroupName == place.header.GroupName && e.GameMode == place.header.GameMode;
    });
    if (entry == listed.end()) return;
    saves->unusableSaves.push_back(*entry);
    listed.erase(entry);
}

void LoadMenuController::ShowUnfolded(const SavegameSlot& slot, bool unfolded) {
    unfolded_ = unfolded ? &slot : nullptr;
    Pad();
    const float places = static_cast<float>(Places());
    SetScrollbar(unfolded ? 0.99f : 1 - static_cast<float>(slot.indexInArray) / places);
}

void LoadMenuController::Button_CloseMenu() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    if (MobileCloudScreenManager* cloud = MobileCloudScreenManager::Instance.Get()) {
        if (cloud->BlockInput()) return;
        if (cloud->IsOpen()) cloud->HideScreen();
    }
    UI_Management::Close(this);
    if (QuitMenue::instance && QuitMenue::instance->GetQuitMenuAllowed() &&
        QuitMenue::SettingsButtonVisible())
        QuitMenue::instance->ToggleMenue();
}

void LoadMenuController::SetScrollbarUp() { SetScrollbar(1); }

void LoadMenuController::SetScrollbar(float value) {
    if (scroolRect) scroolRect->SetValue(value);
}

void LoadMenuController::ClearPlace(const SavegameSlot* slot) {
    if (slot && slot->indexInArray >= 0 && static_cast<size_t>(slot->indexInArray) < places_.size())
        places_[static_cast<size_t>(slot->indexInArray)].gone = true;
}
