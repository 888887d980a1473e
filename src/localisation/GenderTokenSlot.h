#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The tokens of one person of a text with their male and female forms, in the order they were
// added; replacement follows that order. The first entry of an id wins.
class GenderTokenSlot {
public:
    using Forms = std::array<std::string, 2>;

    bool Add(std::string id, Forms forms);
    bool Contains(std::string_view id) const;
    bool empty() const { return tokens_.empty(); }
    size_t size() const { return tokens_.size(); }
    const std::vector<std::pair<std::string, Forms>>& Tokens() const { return tokens_; }

private:
    std::vector<std::pair<std::string, Forms>> tokens_;
};
