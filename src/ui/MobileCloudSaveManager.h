#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "localisation/LocalisationVexa.h"
#include "platform/CloudSaveManager.h"
#include "ui/MobileCloudSavegameContainer.h"

// Copies the load menu's saves to the one cloud slot and back, a step at a time with the
// platform's cloud service, and tells the player in a pop-up what went wrong.
class MobileCloudSaveManager : public engine::Behaviour {
public:
    using Cloud = Vexa::CloudSaveManager;
    using MetaData = Cloud::MetaData;
    struct MetaSaveGame {
        std::optional<MetaData> LocalMetaData;
        std::optional<MetaData> CloudMetaData;
    };
    using BlockInput = std::function<void(bool block, bool success)>;
    using MetaDataAction = std::function<void(const MetaSaveGame&)>;

    static inline engine::Ref<MobileCloudSaveManager> Instance;
    static inline bool cloudManagerInitialized = false;
    static constexpr int kCloudSlots = 4;

    MetaDataAction metaSavegameRefreshAction;
    int CurrentSlot() const { return currentSlot_; }
    // A transfer's sequence is running; a second one is refused until it ends.
    bool TransferRunning() const { return transferRunning_; }

    engine::Routine Initialize(int selectedSlot, BlockInput blockInput, MetaDataAction metaData);
    engine::Routine RefreshSlots(std::function<void(bool)> successHandler, bool refreshLocal);
    void Upload(BlockInput blockInput);
    void Download(BlockInput blockInput);

    static std::optional<MobileCloudSavegameContainer> GenerateCloudSavegame(
        const Cloud::Bytes& bytes);

    void ShowErrorPopup(const Cloud::Result& result);
    void ShowErrorPopup(Cloud::AccountStatus status);
    void ShowErrorPopup(LocalisationVexa key, const std::string& errorCode);
    void ShowPopup(LocalisationVexa key, std::function<void(bool)> answer);
    void ShowPopupFinal(std::string text, std::function<void(bool)> answer, bool withNoOption);
    void HidePopup();

    static LocalisationVexa ErrorKey(Cloud::ResultCode code);
    static std::string ErrorCode(const Cloud::Result& result);
    static std::string Text(LocalisationVexa key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine UploadInternal(BlockInput blockInput);
    engine::Routine DownloadInternal(BlockInput blockInput);
    int currentSlot_ = 0;
    bool transferRunning_ = false;
};
