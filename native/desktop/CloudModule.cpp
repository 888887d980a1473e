#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>

#include "Internal.h"
#include "WebDav.h"

// The cloud slots live on a WebDAV server the player runs or rents. Each slot is one file
// holding its metadata and data with a digest, written beside its place and moved over it,
// so a cut upload leaves the old slot whole; the ETag read last guards against overwriting
// what another device wrote since.
namespace vexa_desktop {
namespace {

enum Method : int32_t {
    kInitFinished = 0,
    kAccountStatus = 1,
    kRefreshFinished = 2,
    kSlotSaved = 3,
    kMetaData = 5,
    kSaveData = 6,
};
enum AccountStatus : int32_t { kCouldNotDetermine = 0, kAvailable = 1, kNoAccount = 3 };

constexpr std::string_view kModule = "cloud";
constexpr std::uint64_t kMaxData = 64ull << 20;
constexpr std::uint64_t kMaxMeta = 1ull << 20;
constexpr std::string_view kMagic = "VEXA-CLOUD-SLOT 1\n";
constexpr int32_t kNativePasswordFile = 4;

struct Slot {
    std::optional<std::string> meta;
    std::optional<std::string> data;
    bool known = false;               // the server's state was read since the start
    std::optional<std::string> etag;  // none: no file on the server
};

struct CloudState {
    std::mutex lock;
    int32_t receiver = -1;
    std::vector<Slot> slots;
    std::string address, user, passwordFile;
};

CloudState& Cloud() {
    static CloudState state;
    return state;
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Config {
    enum Kind { None, Refused, Failed, Ready } kind = None;
    CloudResult failure;
    WebDavServer server;
};

std::optional<std::string> ReadPassword(const std::string& path, CloudResult& failure) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        Report("The cloud password file " + path + " is missing.");
        failure = OwnFailure(CloudCode::NotAuthenticated, kNativePasswordFile);
        return std::nullopt;
    }
    if ((info.st_mode & 077) != 0 || info.st_uid != getuid()) {
        Report("The cloud password file " + path +
               " may be read by others; make it yours and readable by you alone (chmod 600).");
        failure = OwnFailure(CloudCode::PermissionFailure, kNativePasswordFile);
        return std::nullopt;
    }
    std::string text;
    if (!ReadWhole(path, text)) {
        Report("The cloud password file " + path + " cannot be read.");
        failure = OwnFailure(CloudCode::NotAuthenticated, kNativePasswordFile);
        return std::nullopt;
    }
    text = text.substr(0, text.find_first_of("\r\n"));
    return text;
}

Config Resolve() {
    std::string address, user, passwordFile;
    {
        std::lock_guard guard(Cloud().lock);
        address = Cloud().address;
        user = Cloud().user;
        passwordFile = Cloud().passwordFile;
    }
    if (address.empty()) address = FromEnvironment("GAME_CLOUD_ADDRESS");
    if (user.empty()) user = FromEnvironment("GAME_CLOUD_USER");
    if (passwordFile.empty()) passwordFile = FromEnvironment("GAME_CLOUD_PASSWORD_FILE");
    if (passwordFile.empty()) passwordFile = PersistentFolder() + "/platform/cloud-password";
    Config config;
    if (address.empty()) return config;
    if (HasCredentials(address)) {
        Report(
            "The cloud address holds a user name or password; it is not used. Give the user "
            "in the settings and keep the password in its own file.");
        config.kind = Config::Refused;
        return config;
    }
    if (Origin(address).empty()) {
        Report("The cloud address must begin with https:// or http://; it is not used.");
        config.kind = Config::Refused;
        return config;
    }
    config.server.base = address.back() == '/' ? address : address + "/";
    config.server.user = user;
    if (!user.empty()) {
        std::optional<std::string> password = ReadPassword(passwordFile, config.failure);
        if (!password) {
            config.kind = Config::Failed;
            return config;
        }
        config.server.password = std::move(*password);
    }
    if (const long stall = std::atol(FromEnvironment("GAME_CLOUD_STALL_SECONDS").c_str());
        stall > 0)
        config.server.stallSeconds = config.server.connectSeconds = stall;
    config.server.maxBody = kMaxData + kMaxMeta + 256;
    config.kind = Config::Ready;
    return config;
}

std::vector<std::string> Arguments(const CloudResult& result) {
    return {std::to_string(static_cast<int32_t>(result.code)), std::to_string(result.nativeCode),
            result.nativeDomain};
}

void Answer(int32_t method, const CloudResult& result, std::optional<int32_t> fourth = {},
            const std::string& blob = {}) {
    int32_t receiver;
    {
        std::lock_guard guard(Cloud().lock);
        receiver = Cloud().receiver;
    }
    std::vector<std::string> arguments = Arguments(result);
    if (fourth) arguments.push_back(std::to_string(*fourth));
    Send(receiver, method, kModule, arguments, std::vector<std::uint8_t>(blob.begin(), blob.end()));
}

std::string SlotFile(uint32_t slot) { return "slot_" + std::to_string(slot) + ".vexa"; }

std::string Hex(std::uint64_t value) {
    std::ostringstream out;
    out.width(16);
    out.fill('0');
    out << std::hex << value;
    return out.str();
}

std::uint64_t Digest(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Pack(const std::string& meta, const std::string& data) {
    const std::string payload = meta + data;
    return std::string(kMagic) + "meta " + std::to_string(meta.size()) + "\ndata " +
           std::to_string(data.size()) + "\nfnv1a " + Hex(Digest(payload)) + "\n\n" + payload;
}

bool Unpack(const std::string& file, std::string& meta, std::string& data) {
    if (file.compare(0, kMagic.size(), kMagic) != 0) return false;
    std::istringstream head(file.substr(kMagic.size(), 128));
    std::string metaWord, dataWord, digestWord, digest;
    std::uint64_t metaSize = 0, dataSize = 0;
    if (!(head >> metaWord >> metaSize >> dataWord >> dataSize >> digestWord >> digest) ||
        metaWord != "meta" || dataWord != "data" || digestWord != "fnv1a")
        return false;
    const std::size_t start = file.find("\n\n", kMagic.size());
    if (start == std::string::npos || file.size() - start - 2 != metaSize + dataSize) return false;
    const std::string_view payload(file.data() + start + 2, metaSize + dataSize);
    if (Hex(Digest(payload)) != digest) return false;
    meta.assign(payload.substr(0, metaSize));
    data.assign(payload.substr(metaSize));
    return true;
}

bool SlotInRange(uint32_t slot) {
    std::lock_guard guard(Cloud().lock);
    return slot < Cloud().slots.size();
}

// Every operation but the account check needs a usable server.
std::optional<WebDavServer> Server(CloudResult& failure) {
    Config config = Resolve();
    if (config.kind == Config::Ready) return config.server;
    failure = config.kind == Config::Failed
                  ? config.failure
                  : OwnFailure(CloudCode::NotAuthenticated, kNativeNotConfigured);
    return std::nullopt;
}

void AccountStatusNow() {
    Config config = Resolve();
    if (config.kind == Config::None || config.kind == Config::Refused)
        return Answer(kAccountStatus, {}, kNoAccount);
    if (config.kind == Config::Failed)
        return Answer(kAccountStatus, config.failure, kCouldNotDetermine);
    WebDavReply reply = Request(config.server, "PROPFIND", "", {{"Depth", "0"}});
    if (reply.status == 404) reply = Request(config.server, "MKCOL", "");
    Answer(kAccountStatus, reply.result, reply.result.ok() ? kAvailable : kCouldNotDetermine);
}

void RefreshNow() {
    CloudResult failure;
    const std::optional<WebDavServer> server = Server(failure);
    if (!server) return Answer(kRefreshFinished, failure);
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:propfind xmlns:D=\"DAV:\"><D:prop>"
        "<D:getetag/></D:prop></D:propfind>";
    WebDavReply reply = Request(*server, "PROPFIND", "",
                                {{"Depth", "1"}, {"Content-Type", "application/xml"}}, body);
    std::map<std::string, std::string> etags;
    if (reply.status == 404) {
        reply = Request(*server, "MKCOL", "");
    } else if (reply.result.ok()) {
        etags = ListedEtags(reply.body);
    }
    if (reply.result.ok()) {
        std::lock_guard guard(Cloud().lock);
        for (uint32_t i = 0; i < Cloud().slots.size(); ++i) {
            Slot& slot = Cloud().slots[i];
            slot.known = true;
            const auto found = etags.find(SlotFile(i));
            slot.etag = found == etags.end() ? std::nullopt : std::optional(found->second);
        }
    }
    Answer(kRefreshFinished, reply.result);
}

void ReadNow(uint32_t slot, bool wantMeta) {
    const int32_t method = wantMeta ? kMetaData : kSaveData;
    const auto fourth = static_cast<int32_t>(slot);
    if (!SlotInRange(slot)) return Answer(method, OwnFailure(CloudCode::UnknownError, 1), fourth);
    CloudResult failure;
    const std::optional<WebDavServer> server = Server(failure);
    if (!server) return Answer(method, failure, fourth);
    WebDavReply reply = Request(*server, "GET", SlotFile(slot));
    if (!reply.result.ok()) return Answer(method, reply.result, fourth);
    std::string meta, data;
    if (!Unpack(reply.body, meta, data)) {
        Report("The cloud slot " + std::to_string(slot) +
               " on the server is damaged; it is not read.");
        return Answer(method, OwnFailure(CloudCode::UnknownError, kNativeDamaged), fourth);
    }
    {
        std::lock_guard guard(Cloud().lock);
        if (slot < Cloud().slots.size()) {
            Cloud().slots[slot].known = true;
            Cloud().slots[slot].etag = reply.etag;
        }
    }
    Answer(method, {}, fourth, wantMeta ? meta : data);
}

std::string TemporaryName(uint32_t slot) {
    std::random_device random;
    return "." + SlotFile(slot) + "." + Hex((std::uint64_t{random()} << 32) | random()) + ".part";
}

CloudResult SaveNow(uint32_t slot) {
    std::optional<std::string> meta, data, readEtag;
    bool known = false;
    {
        std::lock_guard guard(Cloud().lock);
        if (slot >= Cloud().slots.size()) return OwnFailure(CloudCode::UnknownError, 1);
        const Slot& s = Cloud().slots[slot];
        meta = s.meta;
        data = s.data;
        known = s.known;
        readEtag = s.etag;
    }
    if (!data) {
        Report("The cloud slot " + std::to_string(slot) + " has no data to save.");
        return OwnFailure(CloudCode::UnknownError, 1);
    }
    CloudResult failure;
    const std::optional<WebDavServer> server = Server(failure);
    if (!server) return failure;
    const std::string name = SlotFile(slot);
    if (known) {
        const WebDavReply head = Request(*server, "HEAD", name);
        if (!head.result.ok() && head.status != 404) return head.result;
        const std::optional<std::string> current =
            head.status == 404 ? std::nullopt : std::optional(head.etag);
        if (current != readEtag) {
            Report("The cloud slot " + std::to_string(slot) +
                   " was changed by another device since it was read; it is not overwritten.");
            return OwnFailure(CloudCode::Conflict, kNativeChanged);
        }
    }
    const std::string temporary = TemporaryName(slot);
    WebDavReply put = Request(*server, "PUT", temporary, {}, Pack(meta.value_or(""), *data));
    if (!put.result.ok()) {
        Request(*server, "DELETE", temporary);
        return put.result;
    }
    std::map<std::string, std::string> headers{{"Destination", server->base + name}};
    // A slot that was empty when read must still be empty; the server checks that itself.
    headers["Overwrite"] = known && !readEtag ? "F" : "T";
    if (known && readEtag) headers["If-Match"] = *readEtag;
    WebDavReply move = Request(*server, "MOVE", temporary, headers);
    if (!move.result.ok()) {
        Request(*server, "DELETE", temporary);
        return move.result;
    }
    const WebDavReply after = Request(*server, "HEAD", name);
    std::lock_guard guard(Cloud().lock);
    if (slot < Cloud().slots.size()) {
        Slot& s = Cloud().slots[slot];
        s.known = after.result.ok();
        s.etag = after.etag;
        s.meta.reset();
        s.data.reset();
    }
    return {};
}

int32_t Keep(uint32_t slot, uint32_t byteCount, const void* bytes, std::uint64_t cap,
             std::optional<std::string> Slot::*field, const char* what) {
    if (byteCount > 0 && !bytes) return 0;
    if (byteCount > cap) {
        Report(std::string("The ") + what + " for cloud slot " + std::to_string(slot) + " is " +
               std::to_string(byteCount >> 20) + " MiB, more than the " +
               std::to_string(cap >> 20) + " MiB a slot takes; it is not kept.");
        return 0;
    }
    std::lock_guard guard(Cloud().lock);
    if (slot >= Cloud().slots.size()) return 0;
    Cloud().slots[slot].*field = std::string(static_cast<const char*>(bytes), byteCount);
    return 1;
}

}  // namespace

void ResetCloud() {
    std::lock_guard guard(Cloud().lock);
    Cloud().receiver = -1;
    Cloud().slots.clear();
}

}  // namespace vexa_desktop

using namespace vexa_desktop;

extern "C" void CloudSaveManager_setServer(const char* address, const char* user,
                                           const char* passwordFile) {
    std::lock_guard guard(Cloud().lock);
    Cloud().address = address ? address : "";
    Cloud().user = user ? user : "";
    Cloud().passwordFile = passwordFile ? passwordFile : "";
}

extern "C" void CloudSaveManager_init(int32_t receiver, uint32_t slotCount) {
    {
        std::lock_guard guard(Cloud().lock);
        Cloud().receiver = receiver;
        Cloud().slots.assign(slotCount, Slot{});
    }
    RunOnWorker([slotCount] {
        Answer(kInitFinished,
               slotCount == 0 ? OwnFailure(CloudCode::UnknownError, 1) : CloudResult{});
    });
}

extern "C" void CloudSaveManager_getAccountStatus(void) { RunOnWorker(AccountStatusNow); }

extern "C" void CloudSaveManager_refresh(void) { RunOnWorker(RefreshNow); }

extern "C" void CloudSaveManager_saveSlot(uint32_t slot) {
    RunOnWorker([slot] { Answer(kSlotSaved, SaveNow(slot), static_cast<int32_t>(slot)); });
}

extern "C" void CloudSaveManager_getMetaData(uint32_t slot) {
    RunOnWorker([slot] { ReadNow(slot, true); });
}

extern "C" void CloudSaveManager_getSaveData(uint32_t slot) {
    RunOnWorker([slot] { ReadNow(slot, false); });
}

extern "C" int32_t CloudSaveManager_slotExists(uint32_t slot) {
    std::lock_guard guard(Cloud().lock);
    return slot < Cloud().slots.size() && Cloud().slots[slot].etag.has_value() ? 1 : 0;
}

extern "C" int32_t CloudSaveManager_setMetaData(uint32_t slot, uint32_t byteCount,
                                                const void* bytes) {
    return Keep(slot, byteCount, bytes, kMaxMeta, &Slot::meta, "metadata");
}

extern "C" int32_t CloudSaveManager_setSaveData(uint32_t slot, uint32_t byteCount,
                                                const void* bytes) {
    return Keep(slot, byteCount, bytes, kMaxData, &Slot::data, "save data");
}
