/*
 * Passes cloud save requests to a native library and turns its answers into events. A request
 * returns at once; its answer comes later through OnNativeMessageReceived, which decodes it and
 * raises the matching event. If the native call cannot be made, the request raises that same event
 * itself with a failure, so listeners get an answer either way. The Async variants wrap a request
 * in a routine that ends when its event arrives. Metadata and save data are gzip-compressed on the
 * way out and unpacked on the way in, and Init must come first because it registers the receiver
 * for the answers.
 */
#include "platform/CloudSaveManager.h"

#include <memory>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/Gzip.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/InteropUtil.h"
#include "platform/NativeCalls.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

namespace Vexa {
namespace {

using Result = CloudSaveManager::Result;
using ResultCode = CloudSaveManager::ResultCode;

// The result for failures found on this side, before the native library has taken the request.
const Result kOwnFailure = Result::CreateManagedResult(ResultCode::UNKNOWN_ERROR);

void LogSlot(int slot) {
    engine::Log::Error("Slot id was " + std::to_string(slot) + ". Slot id has to be >= 0");
}

// These two characters divide the metadata text into keys, values and lines, so neither may occur
// inside a key or value.
bool HasInvalidCharacter(const std::string& text) {
    return text.find_first_of("=\n") != std::string::npos;
}

// Subscribes before the request starts, so an answer given during the call itself ends the
// wait without a frame's delay; `mine` picks the answers meant for this request.
template <class... Args>
engine::Routine WaitForAnswer(engine::Event<Args...>& event,
                              std::function<bool(std::decay_t<Args>...)> mine,
                              std::function<void()> start,
                              std::function<void(std::decay_t<Args>...)> handler) {
    using Answer = std::tuple<std::decay_t<Args>...>;
    // Shared by the subscription and the waiting routine. It holds copies of the arguments, since
    // one passed by reference may be gone by the time the routine resumes.
    auto answer = std::make_shared<std::optional<Answer>>();
    const auto id = event.Subscribe([answer, mine](Args... args) {
        // The first fitting answer is kept and later ones are ignored; without a filter, any
        // answer fits.
        if (!answer->has_value() && (!mine || mine(args...))) answer->emplace(args...);
    });
    // Unsubscribing in a destructor also covers a routine that is destroyed while it still waits.
    struct Unsubscribe {
        engine::Event<Args...>& event;
        decltype(id) subscription;
        ~Unsubscribe() { event.Unsubscribe(subscription); }
    } unsubscribe{event, id};
    start();
    if (!answer->has_value()) {
        engine::Wait untilAnswered = engine::WaitUntil([answer] { return answer->has_value(); });
        co_await std::move(untilAnswered);
    }
    // The subscription is still in place here, but as the answer is already set, events raised
    // from inside the handler cannot change it.
    if (handler) std::apply(handler, **answer);
}

}  // namespace

CloudSaveManager& CloudSaveManager::Instance() {
    static CloudSaveManager instance;
    return instance;
}

// Tells the libraries apart by whether they export the server entry.
bool CloudSaveManager::UsesOwnServer() {
    return NativeLibrary::Symbol("CloudSaveManager_setServer", false) != nullptr;
}

// The order matters: the receiver is registered first because its id goes into the native init
// call, and the server details are handed over before that call too.
void CloudSaveManager::Init(int numSlots) {
    if (numSlots <= 0) {
        engine::Log::Error("Number of slots was " + std::to_string(numSlots) +
                           ". The number of slots has to be > 0");
        // Even a refused call raises the event; otherwise InitAsync would wait forever.
        RaiseIfHeard(InitFinished, kOwnFailure);
        return;
    }
    // Another Init discards the earlier slot entries and starts with fresh ones.
    slots.assign(static_cast<std::size_t>(numSlots), CloudSaveSlot{});
    messageReceiverId = NativeMessageHandler::RegisterMessageReceiver(this);
    // Only the desktop library takes a server; a phone's knows its own account.
    using ServerFn = void(const char*, const char*, const char*);
    if (auto* server = NativeLibrary::Entry<ServerFn>("CloudSaveManager_setServer", false)) {
        const std::string address = engine::PlayerPrefs::GetString(kServerAddressKey);
        const std::string user = engine::PlayerPrefs::GetString(kUserKey);
        const std::string passwordFile = engine::PlayerPrefs::GetString(kPasswordFileKey);
        server(address.c_str(), user.c_str(), passwordFile.c_str());
    }
    // True only means that the call was made. Whether init succeeded arrives later as a message.
    if (!CallNative<void(std::int32_t, std::uint32_t)>("CloudSaveManager_init", messageReceiverId,
                                                       static_cast<std::uint32_t>(numSlots)))
        RaiseIfHeard(InitFinished, kOwnFailure);
}

void CloudSaveManager::Refresh() {
    if (!CallNative<void()>("CloudSaveManager_refresh")) RaiseIfHeard(RefreshFinished, kOwnFailure);
}

// A call that cannot be made is reported with a status as well, COULD_NOT_DETERMINE, so listeners
// need no special case.
void CloudSaveManager::GetAccountStatus() {
    if (!CallNative<void()>("CloudSaveManager_getAccountStatus"))
        RaiseIfHeard(AccountStatusReceived, kOwnFailure, AccountStatus::COULD_NOT_DETERMINE);
}

// A negative slot is stopped before the cast, which would turn -1 into 4294967295. The event still
// carries the slot as given, so a SaveSlotAsync waiting for that number ends.
void CloudSaveManager::SaveSlot(int slot) {
    if (slot < 0) LogSlot(slot);
    if (slot < 0 || !CallNative<void(std::uint32_t)>("CloudSaveManager_saveSlot",
                                                     static_cast<std::uint32_t>(slot)))
        RaiseIfHeard(SlotSaved, kOwnFailure, slot);
}

// On failure the event carries no table, which differs from an empty one. The template arguments
// are spelled out because the event takes its table by reference, which would not be deduced from
// the values passed.
void CloudSaveManager::GetSlotMetaData(int slot) {
    if (slot < 0) LogSlot(slot);
    if (slot < 0 || !CallNative<void(std::uint32_t)>("CloudSaveManager_getMetaData",
                                                     static_cast<std::uint32_t>(slot)))
        RaiseIfHeard<Result, int, const std::optional<MetaData>&>(SlotMetaDataReceived, kOwnFailure,
                                                                  slot, std::nullopt);
}

// Follows GetSlotMetaData, with the save's bytes in place of the table.
void CloudSaveManager::GetSlotData(int slot) {
    if (slot < 0) LogSlot(slot);
    if (slot < 0 || !CallNative<void(std::uint32_t)>("CloudSaveManager_getSaveData",
                                                     static_cast<std::uint32_t>(slot)))
        RaiseIfHeard<Result, int, const std::optional<Bytes>&>(SlotDataReceived, kOwnFailure, slot,
                                                               std::nullopt);
}

// Answers directly rather than through an event. False can also mean a negative slot or a library
// without this entry.
bool CloudSaveManager::SlotExists(int slot) {
    if (slot < 0) {
        LogSlot(slot);
        return false;
    }
    using Fn = std::int32_t(std::uint32_t);
    Fn* exists = NativeLibrary::Entry<Fn>("CloudSaveManager_slotExists");
    return exists && exists(static_cast<std::uint32_t>(slot)) != 0;
}

// Writes one "key=value" line per entry in the table's order: week with 3 and then city with
// Berlin give "week=3\ncity=Berlin\n". It checks nothing itself; SetSlotMetaData refuses keys and
// values that would break the format.
std::string CloudSaveManager::MetaDataText(const MetaData& metaData) {
    std::string text;
    for (const auto& [key, value] : metaData) text += key + "=" + value + "\n";
    return text;
}

// Reads back what MetaDataText writes, and is lenient with other text: empty lines are skipped and
// a line without '=' becomes a key with an empty value.
CloudSaveManager::MetaData CloudSaveManager::ParseMetaData(std::string_view text) {
    MetaData table;
    std::size_t start = 0;
    // The bound includes the end of the text. For "a=1\n", of length 4, the second pass starts at
    // 4, finds an empty line and moves start to 5, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t divider = line.find('=');
        // Without a divider the position is npos, and the substring is then the whole line.
        std::string key(line.substr(0, divider));
        std::string value;
        if (divider != std::string_view::npos) {
            const std::string_view rest = line.substr(divider + 1);
            // The value stops at a second '=', so "a=1=2" gives the value 1.
            value = std::string(rest.substr(0, rest.find('=')));
        }
        // The first of several equal keys wins. The search is linear, as the table is a list that
        // keeps the order of the lines.
        bool seen = false;
        for (const auto& entry : table) seen = seen || entry.first == key;
        if (!seen) table.emplace_back(std::move(key), std::move(value));
    }
    return table;
}

namespace {
// The size is in bytes, and the pointer is valid just for the length of this call because the
// buffer belongs to the caller. False means that the entry is missing or that the library answered
// zero.
bool Hand(const char* entryName, int slot, const std::string& bytes) {
    using Fn = std::int32_t(std::uint32_t, std::uint32_t, const void*);
    Fn* hand = NativeLibrary::Entry<Fn>(entryName);
    return hand && hand(static_cast<std::uint32_t>(slot), static_cast<std::uint32_t>(bytes.size()),
                        bytes.data()) != 0;
}
}  // namespace

// Reports through its return value and raises no event. Every entry is checked before anything is
// handed over, so a bad one leaves the library's metadata untouched. This only gives the library
// the content; saving the slot is asked for separately with SaveSlot.
bool CloudSaveManager::SetSlotMetaData(int slot, const std::optional<MetaData>& metaData) {
    if (slot < 0) {
        LogSlot(slot);
        return false;
    }
    if (!metaData) {
        engine::Log::Error("MetaData can not be null");
        return false;
    }
    for (const auto& [key, value] : *metaData) {
        if (HasInvalidCharacter(key)) {
            engine::Log::Error("Key \"" + key +
                               "\" contains an invalid character. Invalid characters are '=' and "
                               "'\\n'");
            return false;
        }
        // ParseMetaData would read the value "a=b" back as "a", and a line break would begin a new
        // entry.
        if (HasInvalidCharacter(value)) {
            engine::Log::Error("Value \"" + value + "\" (Key: \"" + key +
                               "\") contains an invalid character. Invalid characters are '=' "
                               "and '\\n'");
            return false;
        }
    }
    return Hand("CloudSaveManager_setMetaData", slot,
                engine::Gzip::Compress(MetaDataText(*metaData)));
}

// Absent data is refused, but an empty byte list is accepted and compressed like any other.
bool CloudSaveManager::SetSlotData(int slot, const std::optional<Bytes>& saveData) {
    if (slot < 0) {
        LogSlot(slot);
        return false;
    }
    if (!saveData) {
        engine::Log::Error("SaveData can not be null");
        return false;
    }
    // A view of the caller's bytes, without a copy; the compressed string is what goes to the
    // library.
    const std::string_view bytes(reinterpret_cast<const char*>(saveData->data()), saveData->size());
    return Hand("CloudSaveManager_setSaveData", slot, engine::Gzip::Compress(bytes));
}

// An init answer carries no slot or request number, so there is no filter and the first one to
// arrive ends the wait.
engine::Routine CloudSaveManager::InitAsync(int numSlots, InitFinishedHandler handler) {
    return WaitForAnswer<Result>(
        InitFinished, nullptr, [this, numSlots] { Init(numSlots); }, std::move(handler));
}

engine::Routine CloudSaveManager::RefreshAsync(RefreshFinishedHandler handler) {
    return WaitForAnswer<Result>(
        RefreshFinished, nullptr, [this] { Refresh(); }, std::move(handler));
}

engine::Routine CloudSaveManager::GetAccountStatusAsync(AccountStatusReceivedHandler handler) {
    return WaitForAnswer<Result, AccountStatus>(
        AccountStatusReceived, nullptr, [this] { GetAccountStatus(); }, std::move(handler));
}

// Answers for other slots are passed over, so saves of different slots can be awaited side by
// side. Two waits for the same slot both end with the first answer for it.
engine::Routine CloudSaveManager::SaveSlotAsync(int slot, SlotSavedHandler handler) {
    return WaitForAnswer<Result, int>(
        SlotSaved, [slot](Result, int answered) { return answered == slot; },
        [this, slot] { SaveSlot(slot); }, std::move(handler));
}

// The filter takes its table by value because WaitForAnswer strips references from the argument
// types. The handler must expect an absent table.
engine::Routine CloudSaveManager::GetSlotMetaDataAsync(int slot,
                                                       SlotMetaDataReceivedHandler handler) {
    return WaitForAnswer<Result, int, const std::optional<MetaData>&>(
        SlotMetaDataReceived,
        [slot](Result, int answered, std::optional<MetaData>) { return answered == slot; },
        [this, slot] { GetSlotMetaData(slot); }, std::move(handler));
}

// Matched by slot in the same way; the handler gets no bytes when the request failed or the data
// could not be unpacked.
engine::Routine CloudSaveManager::GetSlotDataAsync(int slot, SlotDataReceivedHandler handler) {
    return WaitForAnswer<Result, int, const std::optional<Bytes>&>(
        SlotDataReceived,
        [slot](Result, int answered, std::optional<Bytes>) { return answered == slot; },
        [this, slot] { GetSlotData(slot); }, std::move(handler));
}

namespace {

// Gives nothing both for a missing blob and for one that cannot be unpacked, but only the second
// is logged, as an answer may rightly come without data.
std::optional<std::string> Inflated(const NativeData& blob, const char* what) {
    if (!blob) return std::nullopt;
    const std::string_view packed(reinterpret_cast<const char*>(blob->data()), blob->size());
    std::optional<std::string> text = engine::Gzip::Decompress(packed);
    if (!text) engine::Log::Error(std::string("Cloud\tThe ") + what + " from the cloud is damaged");
    return text;
}

}  // namespace

// The arguments come in a fixed order: result code, native code, native domain and, for answers
// about a slot or the account, the slot or status. Malformed messages return a failure with its
// reason and raise no event.
MessageOutcome CloudSaveManager::OnNativeMessageReceived(int callbackMethod, const std::string&,
                                                         const NativeArguments& arguments,
                                                         const NativeData& binaryData) {
    const std::size_t count = InteropUtil::Count(arguments);
    if (count < 2) return MessageOutcome::Fail("a cloud answer needs its result and native code");
    const auto code = InteropUtil::ParseInteger(InteropUtil::At(arguments, 0));
    const auto native = InteropUtil::ParseInteger(InteropUtil::At(arguments, 1));
    if (!code || !native) return MessageOutcome::Fail("a cloud answer's codes are not numbers");
    // A number outside the known range is ignored without an error. The upper bound is the last
    // callback handled here, so a new one with a higher number needs this bound moved as well as a
    // case below.
    if (callbackMethod < 0 || callbackMethod > CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED) return {};
    if (count < 3) return MessageOutcome::Fail("a cloud answer needs its native domain");
    Result result{static_cast<ResultCode>(*code), static_cast<std::int32_t>(*native),
                  (*arguments)[2]};
    // Init and refresh concern no single slot, so their answers are complete with three arguments.
    const bool needsFourth = callbackMethod != CALLBACK_FIRE_ON_INIT_FINISHED &&
                             callbackMethod != CALLBACK_FIRE_ON_REFRESH_FINISHED;
    std::optional<std::int64_t> fourth;
    if (needsFourth) {
        fourth =
            count >= 4 ? InteropUtil::ParseInteger(InteropUtil::At(arguments, 3)) : std::nullopt;
        if (!fourth) return MessageOutcome::Fail("a cloud answer lacks its slot or status");
    }
    // Holds the account status instead of a slot for the account answer, and an unused 0 for init
    // and refresh.
    const int slot = fourth ? static_cast<int>(*fourth) : 0;
    switch (callbackMethod) {
        case CALLBACK_FIRE_ON_INIT_FINISHED:
            RaiseIfHeard(InitFinished, result);
            break;
        case CALLBACK_FIRE_ON_ACCOUNT_STATUS_RECEIVED:
            RaiseIfHeard(AccountStatusReceived, result, static_cast<AccountStatus>(slot));
            break;
        case CALLBACK_FIRE_ON_REFRESH_FINISHED:
            RaiseIfHeard(RefreshFinished, result);
            break;
        case CALLBACK_FIRE_ON_SLOT_SAVED:
            RaiseIfHeard(SlotSaved, result, slot);
            break;
        case CALLBACK_FIRE_ON_SLOT_DELETED:
            RaiseIfHeard(SlotDeleted, result, slot);
            break;
        case CALLBACK_FIRE_ON_SLOT_METADATA_RECEIVED: {
            // Stays empty if the blob is missing or damaged, while the library's result is passed
            // on unchanged. Listeners therefore have to check the table itself, even when the
            // result reports success.
            std::optional<MetaData> table;
            if (std::optional<std::string> text = Inflated(binaryData, "slot's metadata"))
                table = ParseMetaData(*text);
            RaiseIfHeard<Result, int, const std::optional<MetaData>&>(SlotMetaDataReceived, result,
                                                                      slot, table);
            break;
        }
        case CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED: {
            // As with the metadata, absent bytes can accompany a good result; bytes that are
            // present are already unpacked.
            std::optional<Bytes> data;
            if (std::optional<std::string> bytes = Inflated(binaryData, "slot's data"))
                data.emplace(bytes->begin(), bytes->end());
            RaiseIfHeard<Result, int, const std::optional<Bytes>&>(SlotDataReceived, result, slot,
                                                                   data);
            break;
        }
        default:
            break;
    }
    return {};
}

}  // namespace Vexa
