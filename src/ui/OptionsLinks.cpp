#include "ui/OptionsLinks.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {

constexpr std::string_view kWebScheme = "https://";

bool IsWebAddress(std::string_view page) { return page.starts_with(kWebScheme); }

// A relative path below the streaming assets, no climbing out, no other scheme.
bool IsShippedPage(std::string_view page) {
    if (page.empty() || page.front() == '/' || page.front() == '\\') return false;
    if (page.find(':') != std::string_view::npos || page.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= page.size()) {
        const size_t end = std::min(page.find('/', start), page.size());
        const std::string_view part = page.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsPlainText(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x21 || c == 0x7f) return false;
    return true;
}

// A file address keeps a folder's spaces and letters beyond ASCII readable by any browser.
std::string Escaped(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string OptionsLinks::FileOf(std::string_view page) {
    if (!IsShippedPage(page)) return {};
    return engine::Paths::StreamingAssetsPath() + "/" + std::string(page);
}

std::string OptionsLinks::UrlOf(std::string_view page, std::string_view shippedPage) {
    if (IsWebAddress(page) && page.size() > kWebScheme.size() && IsPlainText(page))
        return std::string(page);
    std::string_view chosen = page;
    if (!IsShippedPage(page)) {
        engine::Log::Warning("Options\tThe link \"" + std::string(page) +
                             "\" is neither a page below the streaming assets nor an https "
                             "address; the shipped page " +
                             std::string(shippedPage) + " opens instead");
        chosen = shippedPage;
    } else if (chosen != shippedPage && !engine::Files::Exists(FileOf(chosen))) {
        engine::Log::Warning("Options\tThe page " + FileOf(chosen) +
                             " does not exist; the shipped page " + std::string(shippedPage) +
                             " opens instead");
        chosen = shippedPage;
    }
    return "file://" + Escaped(FileOf(chosen));
}
