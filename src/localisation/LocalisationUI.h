#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "localisation/Localisation.h"

// The interface strings of the current language, by row id. A missing string reads as its id
// in parentheses, so a lookup never fails.
class LocalisationUI {
public:
    static inline engine::Event<> UpdatedUILanguage;

    // Refills the store from the language's interface table, reading the "English" column
    // when the table has none for the language.
    void UpdateUIDictionaries(Localisation::Language language);
    std::string Get(std::string_view id) const;
    bool Has(std::string_view id) const { return texts_.find(id) != texts_.end(); }
    size_t Count() const { return texts_.size(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};
