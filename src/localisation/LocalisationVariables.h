#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/QuirkKey.h"
#include "base/keys/DistrictKey.h"
#include "localisation/Localisation.h"

// The localised names of the game's terms: actions, items, skills, districts, gendered
// titles, quirks and the fixed story characters. Lookups never fail; the placeholders some of
// them make are remembered until the next `Initialise`.
class LocalisationVariables {
public:
    using GenderedPair = std::pair<std::string, std::string>;

    std::map<keys::ActionKey, std::string> sActionKey;
    std::vector<std::string> sItemKey;
    std::map<std::string, GenderedPair, std::less<>> genderedTitles;
    std::vector<std::string> sQuirk_male;
    std::vector<std::string> sQuirk_female;
    std::vector<std::string> sQuirk_description;
    std::map<std::string, std::string, std::less<>> names_fixedCharacter;
    int index = 0;

    Localisation::Language initialisedLanguage() const { return initialisedLanguage_; }

    void Initialise(Localisation::Language language);

    std::string ActionName(keys::ActionKey action);
    std::string ActionName(keys::ActionKey action, keys::DistrictKey district,
                           MemberData::Gender gender);
    std::string Item(ItemData::ItemKey item);
    std::string Items(ItemData::ItemKey item) { return Item(item); }
    static std::string Ability(MemberData::Ability ability);
    static std::string District(keys::DistrictKey district);
    std::string GetGenderedTitle(std::string_view combinedTitleID, MemberData::Gender gender);
    std::string Occupation(MemberData::Occupation job, MemberData::Gender gender);
    std::string OccupationCathegory(MemberData::OccupationCategory category,
                                    MemberData::Gender gender);
    std::string PoliticalView(MemberData::PoliticalView view, MemberData::Gender gender);
    std::string Quirk(keys::QuirkKey quirk, MemberData::Gender gender) const;
    std::string QuirkDescription(keys::QuirkKey quirk) const;
    std::string FixedCharacterName(std::string_view idName);

private:
    void InitialiseActionNames();
    void InitialiseGenderedTitles(Localisation::Language language);
    void InitialiseQuirks(Localisation::Language language);
    void InitialiseFixedCharacters(Localisation::Language language);

    Localisation::Language initialisedLanguage_ = Localisation::Language::English;
};
