/*
 * Sends WebDAV requests through libcurl and turns each outcome, be it an HTTP status, a transport
 * error or a refusal of its own, into one CloudResult. Request builds the address and loops over
 * RequestOnce, which sets up a fresh curl handle per attempt, lets the callbacks fill a Transfer
 * on its stack and moves that into the reply. Redirects come back to Request, which compares
 * origins before it sends anything again. ListedEtags reads the body of a folder listing. The
 * shared state is the stop flag, which a running transfer polls, and the one-time start of
 * libcurl.
 */
#include "WebDav.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include "Internal.h"

namespace vexa_desktop {
namespace {

// Stays set until StopRequests(false), so a request begun in the meantime is aborted too. It is
// atomic because the stop may come from another thread than the transfer.
std::atomic<bool> gStopping{false};

struct Transfer {
    // Borrowed from the caller's body, which must outlive the transfer.
    const std::string* upload = nullptr;
    std::size_t sent = 0;
    std::string received;
    std::string etag;
    // Zero means no limit.
    std::uint64_t cap = 0;
    bool overCap = false;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, so the cap also holds when the server announces no
    // length. Returning 0 for a non-empty chunk makes libcurl abort with a write error; overCap
    // tells that apart from other failures.
    if (transfer->cap && transfer->received.size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;
    }
    transfer->received.append(data, bytes);
    return bytes;
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t left = transfer->upload->size() - transfer->sent;
    // Once everything is sent this is 0, which libcurl takes as the end of the upload.
    const std::size_t bytes = std::min(left, size * count);
    std::copy_n(transfer->upload->data() + transfer->sent, bytes, buffer);
    transfer->sent += bytes;
    return bytes;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    // The casts to unsigned char matter: isspace is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    const std::size_t colon = line.find(':');
    // A status line such as "HTTP/1.1 200 OK" has no colon and is passed over. Names are
    // lower-cased because servers may write ETag or etag; Trimmed drops the line's closing CR LF.
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "etag") transfer->etag = Trimmed(line.substr(colon + 1));
    }
    return size * count;
}

int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero makes libcurl abort the transfer, which FromCurl then reports as UnknownError.
    return gStopping.load() ? 1 : 0;
}

CloudResult FromCurl(CURLcode code) {
    CloudResult result{CloudCode::UnknownError, static_cast<int32_t>(code), "curl"};
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            result.code = CloudCode::NetworkUnavailable;
            break;
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
            result.code = CloudCode::NetworkFailure;
            break;
        default:
            break;
    }
    return result;
}

void StartCurl() {
    // Requests may start on several threads at once; call_once makes the later ones wait until the
    // global set-up is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Makes a single attempt. The redirect is written only for a 3xx answer that names a target and is
// otherwise left alone, so the caller passes an empty string. The reply's body can hold a partial
// answer after a failure; check the result first.
WebDavReply RequestOnce(const WebDavServer& server, const std::string& method,
                        const std::string& url, const std::map<std::string, std::string>& headers,
                        const std::string& body, std::string& redirect) {
    WebDavReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.result = OwnFailure(CloudCode::UnknownError, 1);
        return reply;
    }
    Transfer transfer;
    transfer.upload = &body;
    transfer.cap = server.maxBody;
    curl_slist* list = nullptr;
    // curl_slist_append copies the text, so the temporary may go; the list itself must live until
    // the transfer is over.
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl must not follow by itself, or the next host would be contacted before Request has
    // compared its origin.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, server.connectSeconds);
    // A server that stops answering halfway must not hold the slot for ever; a slow one that
    // still moves some bytes may take its time.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Running into this limit ends as CURLE_OPERATION_TIMEDOUT, hence NetworkFailure.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, server.stallSeconds);
    // Without this libcurl never calls OnProgress and a stop would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Refuses an answer whose announced length is already too large before its body is read;
    // OnWrite covers the rest.
    if (server.maxBody)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(server.maxBody));
    if (!server.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(curl, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
    }
    if (method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // The speed check looks back over seconds of fast sending, so a server that takes a
        // whole upload and then never answers would hold it far longer; an upload gets the
        // time a slow line needs for its size, and the stall's time on top.
        constexpr long kSlowLineBytesPerSecond = 16 * 1024;
        // With the default times, an upload of 1 MiB gets 10 + 20 + 1048576 / 16384 = 94 seconds
        // in all.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT,
                         server.connectSeconds + server.stallSeconds +
                             static_cast<long>(body.size()) / kSlowLineBytesPerSecond);
    } else if (!body.empty()) {
        // libcurl keeps only the pointer, so body must stay alive through the transfer. The
        // explicit size lets it contain NUL bytes, and the custom request set above keeps the
        // method from turning into POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    // A custom method name alone would leave libcurl waiting for a body that an answer to HEAD
    // never has.
    if (method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // The text belongs to the curl handle, so it is copied into redirect before the clean-up.
    char* location = nullptr;
    if (code == CURLE_OK && reply.status >= 300 && reply.status < 400 &&
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        redirect = location;
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    // Comes before the general error check, because a transfer cut off by OnWrite also carries a
    // curl error and would be reported as that.
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        Report("The server's answer is larger than a cloud slot may be; it is refused.");
        reply.result = OwnFailure(CloudCode::UnknownError, kNativeTooLarge);
    } else if (code != CURLE_OK) {
        reply.result = FromCurl(code);
    } else {
        reply.result = FromHttpStatus(reply.status);
    }
    reply.body = std::move(transfer.received);
    reply.etag = std::move(transfer.etag);
    return reply;
}

std::string Unescaped(const std::string& text) {
    static const std::pair<const char*, char> entities[] = {
        {"&quot;", '"'}, {"&#34;", '"'}, {"&apos;", '\''}, {"&#39;", '\''},
        {"&lt;", '<'},   {"&gt;", '>'},  {"&amp;", '&'}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        // One pass over the text, and replaced characters are not looked at again: "&amp;lt;"
        // becomes "&lt;" and not "<". Unknown entities stay as they are.
        for (const auto& [entity, character] : entities) {
            const std::string_view e(entity);
            if (text.compare(i, e.size(), e) == 0) {
                out += character;
                i += e.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += text[i++];
    }
    return out;
}

}  // namespace

CloudResult OwnFailure(CloudCode code, int32_t nativeCode) {
    return {code, nativeCode, kCloudDomain};
}

CloudResult FromHttpStatus(long status) {
    if (status >= 200 && status < 300) return {};
    // Statuses without a case below, such as 404 or a 3xx without a target, stay UnknownError with
    // the number in nativeCode. 507 and 503 must be tested before the general 500 range.
    CloudResult result{CloudCode::UnknownError, static_cast<int32_t>(status), "http"};
    if (status == 401)
        result.code = CloudCode::NotAuthenticated;
    else if (status == 403)
        result.code = CloudCode::PermissionFailure;
    else if (status == 412)
        result.code = CloudCode::Conflict;
    else if (status == 507)
        result.code = CloudCode::QuotaExceeded;
    else if (status == 503)
        result.code = CloudCode::ServiceUnavailable;
    else if (status >= 500)
        result.code = CloudCode::ServerError;
    return result;
}

std::string Origin(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    // The search starts behind "://", or its own slashes would end the origin. With no later slash
    // the whole text is taken.
    std::string origin = url.substr(0, url.find('/', scheme + 3));
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (origin.rfind("http://", 0) != 0 && origin.rfind("https://", 0) != 0) return {};
    if (origin.find('@') != std::string::npos) return {};
    // Both spellings of the default port name the same server.
    if (origin.rfind("http://", 0) == 0 && origin.size() > 3 &&
        origin.compare(origin.size() - 3, 3, ":80") == 0)
        origin.resize(origin.size() - 3);
    if (origin.rfind("https://", 0) == 0 && origin.size() > 4 &&
        origin.compare(origin.size() - 4, 4, ":443") == 0)
        origin.resize(origin.size() - 4);
    return origin;
}

bool HasCredentials(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    // Only the part before the path counts, so an '@' in a file name is no credential. Without a
    // slash the length stays huge and substr takes the rest.
    const std::string authority = url.substr(scheme + 3, url.find('/', scheme + 3) - scheme - 3);
    return authority.find('@') != std::string::npos;
}

WebDavReply Request(const WebDavServer& server, const std::string& method, const std::string& name,
                    const std::map<std::string, std::string>& headers, const std::string& body) {
    StartCurl();
    const std::string origin = Origin(server.base);
    std::string url = server.base + name;
    std::map<std::string, std::string> sent = headers;
    // Each hop repeats the same method, headers and body. At most four redirects are followed: the
    // fifth request runs with hop at 4, and a redirect from it is refused.
    for (int hop = 0;; ++hop) {
        std::string redirect;
        WebDavReply reply = RequestOnce(server, method, url, sent, body, redirect);
        if (redirect.empty()) return reply;
        // The password goes with every request; another host must never see it.
        if (Origin(redirect) != origin || hop >= 4) {
            Report("The cloud server sends the game to another address; it is not followed.");
            reply.result = OwnFailure(CloudCode::ServerError, kNativeRedirect);
            return reply;
        }
        url = redirect;
    }
}

std::map<std::string, std::string> ListedEtags(const std::string& xml) {
    std::map<std::string, std::string> etags;
    std::string href, etag;
    bool inResponse = false;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const std::size_t close = xml.find('>', at);
        if (close == std::string::npos) break;
        std::string tag = xml.substr(at + 1, close - at - 1);
        // The slash has to go before the name is cut, since the cut stops at slashes too.
        // "/D:response" thus becomes "response", whatever prefix the server chose.
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing) tag.erase(0, 1);
        tag = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (const std::size_t colon = tag.find(':'); colon != std::string::npos)
            tag.erase(0, colon + 1);
        if (tag == "response") {
            if (!closing) {
                href.clear();
                // Starts each entry empty, so a file without an ETag can't inherit the previous
                // one's.
                etag.clear();
            } else if (inResponse && !href.empty() && href.back() != '/' && !etag.empty()) {
                // An href ending in "/dav/slot1" is stored under "slot1". Folders end in a slash
                // and are skipped by the test above.
                etags[href.substr(href.find_last_of('/') + 1)] = etag;
            }
            inResponse = !closing;
        } else if (!closing && inResponse && (tag == "href" || tag == "getetag")) {
            const std::size_t end = xml.find('<', close);
            if (end == std::string::npos) break;
            (tag == "href" ? href : etag) =
                Unescaped(Trimmed(xml.substr(close + 1, end - close - 1)));
        }
    }
    return etags;
}

void StopRequests(bool stopping) { gStopping = stopping; }

}  // namespace vexa_desktop
