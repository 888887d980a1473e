#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/io/TextTools.h"

namespace engine {
namespace {

// One code point from s at i; advances i. Invalid sequences give U+FFFD and skip one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    char32_t cp = 0;
    TextTools::NextCodePoint(s, i, cp);
    return cp;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Styles {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
};

// Applies a tag; false when it is not one we know (it then stays as text).
bool ApplyTag(std::string_view tag, Styles& st, std::vector<std::string>& linkIds) {
    if (tag == "b") return ++st.bold, true;
    if (tag == "/b") return st.bold = st.bold > 0 ? st.bold - 1 : 0, true;
    if (tag == "i") return ++st.italic, true;
    if (tag == "/i") return st.italic = st.italic > 0 ? st.italic - 1 : 0, true;
    if (tag == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (tag == "/link") {
        if (!st.links.empty()) st.links.pop_back();
        return true;
    }
    if (!tag.empty() && tag[0] == '#') {
        auto c = RichText::ParseColor(tag);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view name = tag.substr(0, eq), value = Unquote(tag.substr(eq + 1));
    if (name == "color") {
        auto c = RichText::ParseColor(value);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (name == "size") {
        std::string v(value);
        char* end = nullptr;
        float n = std::strtof(v.c_str(), &end);
        if (end == v.c_str() || n <= 0) return false;
        st.sizes.push_back(n);
        return true;
    }
    if (name == "link") {
        linkIds.emplace_back(value);
        st.links.push_back(static_cast<int>(linkIds.size()) - 1);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    v = Unquote(v);
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    for (const auto& n : names)
        if (v == n.name) return n.color;
    if (v.empty() || v[0] != '#') return std::nullopt;
    std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8 && hex.size() != 3 && hex.size() != 4)
        return std::nullopt;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto digit = [](char c) {
        return static_cast<float>(
            std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    };
    float ch[4] = {1, 1, 1, 1};
    if (hex.size() >= 6) {
        for (size_t k = 0; k < hex.size() / 2; ++k)
            ch[k] = (digit(hex[2 * k]) * 16 + digit(hex[2 * k + 1])) / 255.f;
    } else {
        for (size_t k = 0; k < hex.size(); ++k) ch[k] = digit(hex[k]) * 17 / 255.f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::u32string RichText::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out.push_back(NextCodePoint(utf8, i));
    return out;
}

std::string RichText::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) TextTools::AppendUtf8(out, c);
    return out;
}

ParsedText RichText::Parse(std::string_view text, bool rich) {
    ParsedText out;
    out.characters.reserve(text.size());
    Styles st;
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && close - i < 128 &&
                ApplyTag(text.substr(i + 1, close - i - 1), st, out.linkIds)) {
                i = close + 1;
                continue;
            }
        }
        StyledCharacter c;
        c.sourceIndex = static_cast<int>(i);
        c.character = NextCodePoint(text, i);
        c.bold = st.bold > 0;
        c.italic = st.italic > 0;
        if (!st.colors.empty()) c.color = st.colors.back();
        if (!st.sizes.empty()) c.size = st.sizes.back();
        if (!st.links.empty()) c.linkIndex = st.links.back();
        out.characters.push_back(c);
    }
    return out;
}

}  // namespace engine
