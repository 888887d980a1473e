#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/MemberData.h"
#include "base/keys/DistrictKey.h"
#include "localisation/Localisation.h"

// The text side of the tooltips: titles and descriptions by row id "<TooltipType>_<value>",
// from "Tooltips_{language}.tsv". The names of items, skills and districts are its titles.
class TooltipTexts {
public:
    static inline std::map<std::string, std::string, std::less<>> descriptions;
    static inline std::map<std::string, std::string, std::less<>> titles;
    static inline Localisation::Language currentlyLoadedLanguage = Localisation::Language::English;

    static void LoadTooltips(Localisation::Language language);
    // "(<id>)" for a row without title; asking with a gender also warns, since the text
    // needed a gendered title that is not there.
    static std::string Title(std::string_view descriptionID, MemberData::Gender gender);
    static std::string Description(std::string_view descriptionID);
    static std::string Description(keys::DistrictKey district);

private:
    static const std::string* FindDescription(std::string_view descriptionID);
};
