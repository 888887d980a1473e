/*
 * Runs the cloud screen: fills the local and cloud rows and hands uploads and downloads to the
 * save manager. ShowScreen keeps the load menu and starts the manager's Initialize, whose
 * callbacks return to BlockAction for the spinner and the input lock, and to MetaSavegameHandler
 * for the rows. Local data is drawn from the load menu's places, as metadata by GetMetaSaveData
 * and as records by GetCloudSavegameContainer, so both need the menu that HideScreen lets go.
 */
#include "ui/MobileCloudScreenManager.h"

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/LoadMenuController.h"

void MobileCloudScreenManager::Awake() {
    // The first screen keeps its registration and a later one removes itself. OnDestroy compares
    // with this for the same reason: a removed duplicate must not clear the first one's entry.
    if (Instance && Instance.Get() != this) {
        engine::Log::Error("Multiple MobileCloudScreenManager Found");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<MobileCloudScreenManager>(this);
    if (!canvasGroup)
        canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    ActivateCanvasGroup(false);
    for (auto& row : localSlots)
        if (row) row->FillEmpty();
    for (auto& row : cloudSlots)
        if (row) row->FillEmpty();
    if (loadingSpinner) loadingSpinner->SetActive(false);
}

void MobileCloudScreenManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void MobileCloudScreenManager::Update() {
    if (!loadingSpinner || !loadingSpinner->ActiveSelf()) return;
    // Unscaled time keeps the spinner turning while the game's time is stopped. At 240 a second, a
    // frame of 1/60 s turns it by 4.
    if (auto* rect = loadingSpinner->GetComponent<engine::RectTransform>())
        rect->SetLocalRotation(rect->LocalRotation() - 240 * engine::Time::unscaledDeltaTime());
}

// Can return null, so callers test the result; an empty reference is looked up again on the next
// call.
MobileCloudSaveManager* MobileCloudScreenManager::Manager() {
    if (!manager_) manager_ = MobileCloudSaveManager::Instance;
    return manager_.Get();
}

void MobileCloudScreenManager::ShowScreen(LoadMenuController* loadController) {
    loadMenuController_ = engine::Ref<LoadMenuController>(loadController);
    isOpen_ = true;
    ActivateCanvasGroup(true);
    MobileCloudSaveManager* manager = Manager();
    if (!manager) {
        engine::Log::Error("Menu\tThe cloud screen opened without its save manager.\n");
        return;
    }
    // The callbacks hold a reference and test it, because a bare this could be called after the
    // screen is gone.
    engine::Ref<MobileCloudScreenManager> self(this);
    StartCoroutine(manager->Initialize(
        0,
        [self](bool block, bool success) {
            if (self) self->BlockAction(block, success);
        },
        [self](const MobileCloudSaveManager::MetaSaveGame& meta) {
            if (self) self->MetaSavegameHandler(meta);
        }));
}

// The input lock is left as it is, since only BlockAction changes it.
void MobileCloudScreenManager::HideScreen() {
    loadMenuController_ = {};
    isOpen_ = false;
    ActivateCanvasGroup(false);
}

void MobileCloudScreenManager::ActivateCanvasGroup(bool activate) {
    if (!canvasGroup) return;
    // Transparency alone would leave an unseen screen that still catches clicks meant for the menu
    // below, so all three settings change together.
    canvasGroup->SetAlpha(activate ? 1 : 0);
    canvasGroup->SetInteractable(activate);
    canvasGroup->SetBlocksRaycasts(activate);
}

void MobileCloudScreenManager::BlockAction(bool block, bool) {
    if (loadingSpinner) loadingSpinner->SetActive(block);
    blockInput_ = block;
}

// A missing table clears its rows, because Fill empties a row before it looks at the data.
void MobileCloudScreenManager::MetaSavegameHandler(
    const MobileCloudSaveManager::MetaSaveGame& meta) {
    for (int i = 0; i < kRows; ++i) {
        if (localSlots[i]) localSlots[i]->Fill(GetMetaSavegameForSlot(i, meta.LocalMetaData));
        if (cloudSlots[i]) cloudSlots[i]->Fill(GetMetaSavegameForSlot(i, meta.CloudMetaData));
    }
}

std::optional<MobileCloudScreenManager::MetaData> MobileCloudScreenManager::GetMetaSavegameForSlot(
    int slot, const std::optional<MetaData>& table) {
    if (!table) return std::nullopt;
    // For slot 2 the prefix is "SLOT_2", and "SLOT_2_GROUP_NAME" loses its first 7 characters to
    // become "GROUP_NAME". The 7 fits one-digit slots, which covers the screen's rows.
    // "SLOT_12_GROUP_NAME" also contains "SLOT_1", but is cut to "_GROUP_NAME", a key that Fill
    // ignores.
    const std::string prefix =
        std::string(MobileCloudSavegame::META_SLOT_PREFIX) + std::to_string(slot);
    MetaData found;
    for (const auto& [key, value] : *table)
        if (key.find(prefix) != std::string::npos && key.size() > 7)
            found.emplace_back(key.substr(7), value);
    if (found.empty()) return std::nullopt;
    return found;
}

// None means there is no menu; a menu with only empty places gives an empty table. Keys carry the
// place's own index, so with places 0 and 2 filled the table has SLOT_0_ and SLOT_2_ entries and
// nothing for 1.
std::optional<MobileCloudScreenManager::MetaData> MobileCloudScreenManager::GetMetaSaveData()
    const {
    const LoadMenuController* menu = loadMenuController_.Get();
    if (!menu) return std::nullopt;
    MetaData table;
    for (size_t i = 0; i < menu->Places(); ++i) {
        const std::optional<MetaData> entries =
            MobileCloudSavegame(menu->PlaceHeader(i)).GetMetaSavegame();
        if (!entries) continue;
        for (const auto& [key, value] : *entries)
            table.emplace_back(std::string(MobileCloudSavegame::META_SLOT_PREFIX) +
                                   std::to_string(i) + MobileCloudSavegame::META_KEY_DIVIDER + key,
                               value);
    }
    return table;
}

// Empty places are added too, so a record's position stays its place index. The records hold only
// index data here; the saves are read when the container is serialised.
MobileCloudSavegameContainer MobileCloudScreenManager::GetCloudSavegameContainer() const {
    MobileCloudSavegameContainer container;
    if (const LoadMenuController* menu = loadMenuController_.Get())
        for (size_t i = 0; i < menu->Places(); ++i)
            container.cloudSavegames.emplace_back(menu->PlaceHeader(i));
    return container;
}

void MobileCloudScreenManager::RefreshLocalMetaSavegame() {
    const std::optional<MetaData> local = GetMetaSaveData();
    for (int i = 0; i < kRows; ++i)
        if (localSlots[i]) localSlots[i]->Fill(GetMetaSavegameForSlot(i, local));
}

void MobileCloudScreenManager::RefreshLocalSlots() {
    if (LoadMenuController* menu = loadMenuController_.Get()) menu->Refresh();
}

void MobileCloudScreenManager::Button_Upload() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    // The lock is tested after the click sound, so a refused press is still heard.
    if (blockInput_) return;
    if (MobileCloudSaveManager* manager = Manager()) {
        engine::Ref<MobileCloudScreenManager> self(this);
        manager->Upload([self](bool block, bool success) {
            if (self) self->BlockAction(block, success);
        });
    }
}

void MobileCloudScreenManager::Button_Download() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    // Besides the lock, a cloud slot marked empty stops the download before the manager is asked.
    if (blockInput_ || cloudIsEmpty) return;
    if (MobileCloudSaveManager* manager = Manager()) {
        engine::Ref<MobileCloudScreenManager> self(this);
        manager->Download([self](bool block, bool success) {
            if (self) self->BlockAction(block, success);
        });
    }
}
