#include "ui/MobileCloudSaveManager.h"

#include <memory>
#include <sstream>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/VexaLocalisation.h"
#include "ui/ConfirmWindow.h"
#include "ui/MobileCloudScreenManager.h"

namespace {

using Cloud = Vexa::CloudSaveManager;

MobileCloudScreenManager* Screen() { return MobileCloudScreenManager::Instance.Get(); }

// Every step below is made in a statement of its own before it is awaited: this compiler
// destroys a lambda made inside a co_await twice.

}  // namespace

void MobileCloudSaveManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Log::Error("Multiple MobileCloudSaveManager Found");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<MobileCloudSaveManager>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void MobileCloudSaveManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

engine::Routine MobileCloudSaveManager::Initialize(int selectedSlot, BlockInput blockInput,
                                                   MetaDataAction metaData) {
    auto success = std::make_shared<bool>(true);
    blockInput(true, true);
    metaSavegameRefreshAction = std::move(metaData);
    currentSlot_ = selectedSlot;
    Cloud& cloud = Cloud::Instance();
    if (!cloudManagerInitialized) {
        engine::Routine initialising =
            cloud.InitAsync(kCloudSlots, [this, success](Cloud::Result result) {
                if (result.resultCode != Cloud::ResultCode::SUCCESS) {
                    *success = false;
                    ShowErrorPopup(result);
                } else {
                    cloudManagerInitialized = true;
                }
            });
        co_await std::move(initialising);
    }
    if (!*success) {
        blockInput(false, false);
        co_return;
    }
    engine::Routine askingAccount = cloud.GetAccountStatusAsync(
        [this, success](Cloud::Result result, Cloud::AccountStatus status) {
            if (result.resultCode != Cloud::ResultCode::SUCCESS) {
                *success = false;
                ShowErrorPopup(result);
            } else if (status != Cloud::AccountStatus::AVAILABLE) {
                *success = false;
                ShowErrorPopup(status);
            }
        });
    co_await std::move(askingAccount);
    if (*success) {
        engine::Routine refreshing = RefreshSlots([success](bool ok) { *success = ok; }, false);
        co_await std::move(refreshing);
    }
    blockInput(false, *success);
}

engine::Routine MobileCloudSaveManager::RefreshSlots(std::function<void(bool)> successHandler,
                                                     bool refreshLocal) {
    auto success = std::make_shared<bool>(true);
    if (refreshLocal && Screen()) Screen()->RefreshLocalSlots();
    Cloud& cloud = Cloud::Instance();
    engine::Routine refreshing = cloud.RefreshAsync([this, success](Cloud::Result result) {
        if (result.resultCode != Cloud::ResultCode::SUCCESS) {
            *success = false;
            ShowErrorPopup(result);
        }
    });
    co_await std::move(refreshing);
    if (!*success) {
        if (successHandler) successHandler(false);
        co_return;
    }
    auto meta = std::make_shared<MetaSaveGame>();
    if (Screen()) meta->LocalMetaData = Screen()->GetMetaSaveData();
    if (cloud.SlotExists(currentSlot_)) {
        engine::Routine readingMeta = cloud.GetSlotMetaDataAsync(
            currentSlot_,
            [this, success, meta](Cloud::Result result, int, const std::optional<MetaData>& table) {
                if (result.resultCode != Cloud::ResultCode::SUCCESS) {
                    *success = false;
                    ShowErrorPopup(result);
                } else {
                    meta->CloudMetaData = table;
                }
            });
        co_await std::move(readingMeta);
    }
    if (*success && metaSavegameRefreshAction) metaSavegameRefreshAction(*meta);
    if (successHandler) successHandler(*success);
}

void MobileCloudSaveManager::Upload(BlockInput blockInput) {
    if (transferRunning_) return;
    ShowPopup(LocalisationVexa::T_CLOUD_ConfirmationUpload, [this, blockInput](bool yes) {
        if (!yes) {
            HidePopup();
            return;
        }
        StartCoroutine(UploadInternal(blockInput));
    });
}

void MobileCloudSaveManager::Download(BlockInput blockInput) {
    if (transferRunning_) return;
    ShowPopup(LocalisationVexa::T_CLOUD_ConfirmationDownload, [this, blockInput](bool yes) {
        if (!yes) {
            HidePopup();
            return;
        }
        StartCoroutine(DownloadInternal(blockInput));
    });
}

engine::Routine MobileCloudSaveManager::UploadInternal(BlockInput blockInput) {
    if (transferRunning_) co_return;
    transferRunning_ = true;
    engine::Log::Error("Start upload");
    auto success = std::make_shared<bool>(true);
    blockInput(true, true);
    std::optional<MetaData> meta;
    MobileCloudSavegameContainer container;
    if (Screen()) {
        meta = Screen()->GetMetaSaveData();
        container = Screen()->GetCloudSavegameContainer();
    }
    const std::string bytes = container.Serialize();
    engine::Log::Error(std::string("Serialized ") + (bytes.empty() ? "False" : "True"));
    Cloud& cloud = Cloud::Instance();
    cloud.SetSlotMetaData(currentSlot_, meta.value_or(MetaData{}));
    cloud.SetSlotData(currentSlot_, Cloud::Bytes(bytes.begin(), bytes.end()));
    engine::Routine saving =
        cloud.SaveSlotAsync(currentSlot_, [this, success](Cloud::Result result, int) {
            if (result.resultCode != Cloud::ResultCode::SUCCESS) {
                *success = false;
                ShowErrorPopup(result);
            }
        });
    co_await std::move(saving);
    engine::Routine refreshing = RefreshSlots([success](bool ok) { *success = ok; }, true);
    co_await std::move(refreshing);
    if (Screen()) Screen()->RefreshLocalMetaSavegame();
    transferRunning_ = false;
    blockInput(false, *success);
    HidePopup();
}

engine::Routine MobileCloudSaveManager::DownloadInternal(BlockInput blockInput) {
    if (transferRunning_) co_return;
    transferRunning_ = true;
    auto success = std::make_shared<bool>(true);
    blockInput(true, true);
    Cloud& cloud = Cloud::Instance();
    if (!cloud.SlotExists(currentSlot_)) {
        engine::Log::Error("Remote Slot does not exist");
        transferRunning_ = false;
        blockInput(false, true);
        co_return;
    }
    auto received = std::make_shared<std::optional<Cloud::Bytes>>();
    engine::Routine downloading = cloud.GetSlotDataAsync(
        currentSlot_, [this, success, received](Cloud::Result result, int,
                                                const std::optional<Cloud::Bytes>& data) {
            if (result.resultCode != Cloud::ResultCode::SUCCESS) {
                *success = false;
                ShowErrorPopup(result);
            } else {
                *received = data;
            }
        });
    co_await std::move(downloading);
    if (!*success) {
        transferRunning_ = false;
        blockInput(false, false);
        co_return;
    }
    std::optional<MobileCloudSavegameContainer> container =
        *received ? GenerateCloudSavegame(**received) : std::nullopt;
    // A slot uploaded from a device without saves would replace every save here by none.
    if (container && !container->HoldsASave()) {
        engine::Log::Warning(
            "Save\tThe cloud slot holds no save; the saves on this device are "
            "kept.\n");
        transferRunning_ = false;
        blockInput(false, false);
        co_return;
    }
    // Unreadable data or a damaged save refuses the whole download before any local file is
    // touched, and the player is told rather than left with a screen that did nothing.
    if (!container || !container->GenerateFiles()) {
        transferRunning_ = false;
        ShowErrorPopup(LocalisationVexa::CLOUD_SAVE_REFUSED, "");
        blockInput(false, false);
        co_return;
    }
    engine::Routine refreshing = RefreshSlots([success](bool ok) { *success = ok; }, true);
    co_await std::move(refreshing);
    if (Screen()) Screen()->RefreshLocalMetaSavegame();
    transferRunning_ = false;
    blockInput(false, *success);
    HidePopup();
}

std::optional<MobileCloudSavegameContainer> MobileCloudSaveManager::GenerateCloudSavegame(
    const Cloud::Bytes& bytes) {
    return MobileCloudSavegameContainer::Read(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

LocalisationVexa MobileCloudSaveManager::ErrorKey(Cloud::ResultCode code) {
    switch (code) {
        case Cloud::ResultCode::NOT_AUTHENTICATED:
            return LocalisationVexa::T_CLOUD_NotAuthenticatedAndroid;
        case Cloud::ResultCode::ACCOUNT_RESTRICTED:
            return LocalisationVexa::T_CLOUD_AccountRestricted;
        case Cloud::ResultCode::PERMISSION_FAILURE:
            return LocalisationVexa::T_CLOUD_PermissionFailure;
        case Cloud::ResultCode::CONFLICT:
            return LocalisationVexa::T_CLOUD_Conflict;
        case Cloud::ResultCode::QUOTA_EXCEEDED:
            return LocalisationVexa::T_CLOUD_QuotaExceeded;
        case Cloud::ResultCode::NETWORK_FAILURE:
            return LocalisationVexa::T_CLOUD_NetworkFailure;
        case Cloud::ResultCode::NETWORK_UNAVAILABLE:
            return LocalisationVexa::T_CLOUD_NetworkUnavailable;
        case Cloud::ResultCode::SERVER_ERROR:
            return LocalisationVexa::T_CLOUD_ServerError;
        case Cloud::ResultCode::SERVICE_UNAVAILABLE:
            return LocalisationVexa::T_CLOUD_ServiceUnavailable;
        default:
            return LocalisationVexa::T_CLOUD_UnknownError;
    }
}

std::string MobileCloudSaveManager::ErrorCode(const Cloud::Result& result) {
    std::ostringstream hex;
    hex << std::uppercase << std::hex << static_cast<std::uint32_t>(result.NativeCode);
    return "ERROR: 0x" + hex.str();
}

std::string MobileCloudSaveManager::Text(LocalisationVexa key) {
    if (const VexaLocalisation* texts = VexaLocalisation::Instance())
        return texts->GetText(engine::Enum<LocalisationVexa>::Name(key), true);
    return VexaLocalisation::TextOf(key);
}

void MobileCloudSaveManager::ShowErrorPopup(const Cloud::Result& result) {
    ShowErrorPopup(ErrorKey(result.resultCode), ErrorCode(result));
}

void MobileCloudSaveManager::ShowErrorPopup(Cloud::AccountStatus status) {
    const LocalisationVexa key =
        status == Cloud::AccountStatus::RESTRICTED ? LocalisationVexa::T_CLOUD_AccountRestricted
        : status == Cloud::AccountStatus::NO_ACCOUNT
            ? (Cloud::UsesOwnServer() ? LocalisationVexa::CLOUD_NO_SERVER
                                      : LocalisationVexa::T_CLOUD_NotAuthenticatedAndroid)
            : LocalisationVexa::T_CLOUD_UnknownError;
    ShowErrorPopup(key, "");
}

void MobileCloudSaveManager::ShowErrorPopup(LocalisationVexa key, const std::string& errorCode) {
    ShowPopupFinal(
        Text(key) + "\n" + errorCode, [this](bool) { HidePopup(); }, false);
}

void MobileCloudSaveManager::ShowPopup(LocalisationVexa key, std::function<void(bool)> answer) {
    ShowPopupFinal(Text(key), std::move(answer), true);
}

void MobileCloudSaveManager::ShowPopupFinal(std::string text, std::function<void(bool)> answer,
                                            bool withNoOption) {
    ConfirmWindow::InstantiateVexa(std::move(text), std::move(answer), withNoOption);
}

void MobileCloudSaveManager::HidePopup() {
    if (MobileCloudScreenManager* screen = Screen()) screen->HideScreen();
}
