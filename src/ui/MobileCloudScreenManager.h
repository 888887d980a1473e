#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/MobileCloudSaveManager.h"
#include "ui/MobileCloudSaveSlotUI.h"

class LoadMenuController;

// The cloud screen over the load menu: the first four local groups beside the four the cloud
// slot describes, with upload and download. While a transfer runs a spinner turns and the
// screen's buttons and the load menu's close button do nothing.
class MobileCloudScreenManager : public engine::Behaviour {
public:
    using MetaData = Vexa::CloudSaveManager::MetaData;
    static constexpr int kRows = 4;

    static inline engine::Ref<MobileCloudScreenManager> Instance;
    static MobileCloudScreenManager* instance() { return Instance.Get(); }

    engine::Ref<engine::GameObject> loadingSpinner;
    std::array<engine::Ref<MobileCloudSaveSlotUI>, kRows> localSlots, cloudSlots;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> uploadButton, downloadButton;
    bool localIsEmpty = false;
    bool cloudIsEmpty = false;

    MobileCloudSaveManager* Manager();
    bool BlockInput() const { return blockInput_; }
    bool IsOpen() const { return isOpen_; }

    void ShowScreen(LoadMenuController* loadController);
    void HideScreen();
    void ActivateCanvasGroup(bool activate);
    void BlockAction(bool block, bool success);
    void MetaSavegameHandler(const MobileCloudSaveManager::MetaSaveGame& meta);
    static std::optional<MetaData> GetMetaSavegameForSlot(int slot,
                                                          const std::optional<MetaData>& table);
    std::optional<MetaData> GetMetaSaveData() const;
    MobileCloudSavegameContainer GetCloudSavegameContainer() const;
    void RefreshLocalMetaSavegame();
    void RefreshLocalSlots();
    void Button_Upload();
    void Button_Download();
    void OnError() {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<LoadMenuController> loadMenuController_;
    engine::Ref<MobileCloudSaveManager> manager_;
    bool blockInput_ = false;
    bool isOpen_ = false;
};
