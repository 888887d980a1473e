#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/NativeMessage.h"

namespace Vexa {

struct CloudSaveSlot {};

// Numbered save slots in the player's cloud storage, by way of the platform library: each slot
// holds a small text table and the data bytes, both gzip-compressed on their way out. Answers
// come back as messages and leave as events, on the main thread.
class CloudSaveManager : public INativeMessageReceiver {
public:
    enum class ResultCode : std::int32_t {
        SUCCESS = 0,
        UNKNOWN_ERROR = 1,
        CANCELLED = 2,
        NOT_AUTHENTICATED = 100,
        ACCOUNT_RESTRICTED = 101,
        PERMISSION_FAILURE = 102,
        CONFLICT = 200,
        QUOTA_EXCEEDED = 201,
        NETWORK_FAILURE = 300,
        NETWORK_UNAVAILABLE = 301,
        SERVER_ERROR = 302,
        SERVICE_UNAVAILABLE = 303,
    };
    enum class AccountStatus : std::int32_t {
        COULD_NOT_DETERMINE = 0,
        AVAILABLE = 1,
        RESTRICTED = 2,
        NO_ACCOUNT = 3,
    };
    enum CallbackMethod {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_ACCOUNT_STATUS_RECEIVED = 1,
        CALLBACK_FIRE_ON_REFRESH_FINISHED = 2,
        CALLBACK_FIRE_ON_SLOT_SAVED = 3,
        CALLBACK_FIRE_ON_SLOT_DELETED = 4,
        CALLBACK_FIRE_ON_SLOT_METADATA_RECEIVED = 5,
        CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED = 6,
    };

    struct Result {
        ResultCode resultCode = ResultCode::SUCCESS;
        std::int32_t NativeCode = 0;
        std::optional<std::string> NativeDomain;
        static Result CreateManagedResult(ResultCode code) { return {code, 0, std::nullopt}; }
        bool operator==(const Result&) const = default;
    };

    // Entries in the order they were added; keys are unique.
    using MetaData = std::vector<std::pair<std::string, std::string>>;
    using Bytes = std::vector<std::uint8_t>;

    using InitFinishedHandler = std::function<void(Result)>;
    using AccountStatusReceivedHandler = std::function<void(Result, AccountStatus)>;
    using RefreshFinishedHandler = std::function<void(Result)>;
    using SlotSavedHandler = std::function<void(Result, int)>;
    using SlotMetaDataReceivedHandler =
        std::function<void(Result, int, const std::optional<MetaData>&)>;
    using SlotDataReceivedHandler = std::function<void(Result, int, const std::optional<Bytes>&)>;

    // Where the server and the user come from in the stored settings; the password never
    // passes through the game, only the name of the file that holds it.
    static constexpr const char* kServerAddressKey = "Cloud_ServerAddress";
    static constexpr const char* kUserKey = "Cloud_User";
    static constexpr const char* kPasswordFileKey = "Cloud_PasswordFile";

    static CloudSaveManager& Instance();
    // The desktop's library keeps the slots on a server the player names rather than on an
    // account of the platform's; without one there is simply no server set up.
    static bool UsesOwnServer();

    engine::Event<Result> InitFinished;
    engine::Event<Result, AccountStatus> AccountStatusReceived;
    engine::Event<Result> RefreshFinished;
    engine::Event<Result, int> SlotSaved;
    engine::Event<Result, int> SlotDeleted;
    engine::Event<Result, int, const std::optional<MetaData>&> SlotMetaDataReceived;
    engine::Event<Result, int, const std::optional<Bytes>&> SlotDataReceived;

    void Init(int numSlots);
    void Refresh();
    void GetAccountStatus();
    void SaveSlot(int slot);
    void GetSlotMetaData(int slot);
    void GetSlotData(int slot);
    bool SlotExists(int slot);
    bool SetSlotMetaData(int slot, const std::optional<MetaData>& metaData);
    bool SetSlotData(int slot, const std::optional<Bytes>& saveData);

    engine::Routine InitAsync(int numSlots, InitFinishedHandler handler);
    engine::Routine RefreshAsync(RefreshFinishedHandler handler);
    engine::Routine GetAccountStatusAsync(AccountStatusReceivedHandler handler);
    engine::Routine SaveSlotAsync(int slot, SlotSavedHandler handler);
    engine::Routine GetSlotMetaDataAsync(int slot, SlotMetaDataReceivedHandler handler);
    engine::Routine GetSlotDataAsync(int slot, SlotDataReceivedHandler handler);

    // The metadata's text form: "key=value\n" per entry.
    static std::string MetaDataText(const MetaData& metaData);
    static MetaData ParseMetaData(std::string_view text);

    const std::vector<CloudSaveSlot>& Slots() const { return slots; }
    int ReceiverIdentifier() const { return messageReceiverId; }

    MessageOutcome OnNativeMessageReceived(int callbackMethod, const std::string& moduleIdentifier,
                                           const NativeArguments& messageArguments,
                                           const NativeData& binaryData) override;

private:
    CloudSaveManager() = default;
    int messageReceiverId = 0;
    std::vector<CloudSaveSlot> slots;
};

}  // namespace Vexa
