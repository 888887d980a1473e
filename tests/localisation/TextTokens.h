#pragma once

#include <regex>
#include <set>
#include <string>

// What a translation must carry over unchanged: replaced names, markup and line breaks.
inline std::multiset<std::string> TextTokens(const std::string& text) {
    static const std::regex kToken(R"(\{[^}]*\}|<[^>]*>|\\n|%[A-Za-z0-9_]+)");
    std::multiset<std::string> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kToken);
         it != std::sregex_iterator(); ++it)
        tokens.insert(it->str());
    return tokens;
}
