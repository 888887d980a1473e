#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa_desktop {

// The result codes the game's cloud service knows, with the platform's own number and domain.
enum class CloudCode : int32_t {
    Success = 0,
    UnknownError = 1,
    NotAuthenticated = 100,
    PermissionFailure = 102,
    Conflict = 200,
    QuotaExceeded = 201,
    NetworkFailure = 300,
    NetworkUnavailable = 301,
    ServerError = 302,
    ServiceUnavailable = 303,
};

struct CloudResult {
    CloudCode code = CloudCode::Success;
    int32_t nativeCode = 0;
    std::string nativeDomain;
    bool ok() const { return code == CloudCode::Success; }
};

// Our own failures carry this domain; HTTP statuses "http", transport errors "curl".
inline constexpr const char* kCloudDomain = "vexa.cloud";
inline constexpr int32_t kNativeTooLarge = 413;
inline constexpr int32_t kNativeRedirect = 310;
inline constexpr int32_t kNativeNotConfigured = 2;
inline constexpr int32_t kNativeDamaged = 3;
inline constexpr int32_t kNativeChanged = 412;

CloudResult OwnFailure(CloudCode code, int32_t nativeCode);
CloudResult FromHttpStatus(long status);

struct WebDavServer {
    std::string base;  // ends with '/'
    std::string user;
    std::string password;
    long stallSeconds = 20;
    long connectSeconds = 10;
    std::uint64_t maxBody = 0;
};

struct WebDavReply {
    CloudResult result;
    long status = 0;
    std::string body;
    std::string etag;
};

// One WebDAV request to a file below the server's folder (an empty name is the folder
// itself). Redirects are followed only while they stay on the server's scheme, host and port.
WebDavReply Request(const WebDavServer& server, const std::string& method, const std::string& name,
                    const std::map<std::string, std::string>& headers = {},
                    const std::string& body = {});

// The ETag of every file named in a PROPFIND answer, by file name.
std::map<std::string, std::string> ListedEtags(const std::string& multistatus);

// The scheme, host and port of an address, lower-cased; empty when it is not one we accept.
std::string Origin(const std::string& url);
bool HasCredentials(const std::string& url);

// Sets stopping, so a request in flight gives up at its next progress report.
void StopRequests(bool stopping);

}  // namespace vexa_desktop
