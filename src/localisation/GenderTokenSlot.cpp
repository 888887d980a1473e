#include "localisation/GenderTokenSlot.h"

#include <algorithm>

bool GenderTokenSlot::Add(std::string id, Forms forms) {
    if (Contains(id)) return false;
    tokens_.emplace_back(std::move(id), std::move(forms));
    return true;
}

bool GenderTokenSlot::Contains(std::string_view id) const {
    return std::any_of(tokens_.begin(), tokens_.end(),
                       [&](const auto& token) { return token.first == id; });
}
