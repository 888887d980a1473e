#include "base/VOVER_Const.h"

#include "engine/core/Log.h"

namespace {

constexpr std::array<std::string_view, 40> kActionColumns{"UNDEFINED",
                                                          "ActionName",
                                                          "ActionType",
                                                          "MissionType",
                                                          "ActionCategory",
                                                          "UsedTextID",
                                                          "Direction",
                                                          "ProducedResource",
                                                          "RequiredToken",
                                                          "ProducedToken",
                                                          "RequiredBuilding",
                                                          "FirstRequiredSkill",
                                                          "SecondRequiredSkill",
                                                          "ShowWithoutTokenOrSupport",
                                                          "Location",
                                                          "Dangerous",
                                                          "FirstRequiredItem",
                                                          "FirstItemAmount",
                                                          "SecondRequiredItem",
                                                          "SecondItemAmount",
                                                          "MinMember",
                                                          "MissionRisk",
                                                          "MoraleInfluence",
                                                          "ProducedAmountMax",
                                                          "SupportToUnlock",
                                                          "WeekToUnlock",
                                                          "AvailableForWeeks",
                                                          "Difficulty",
                                                          "OneShotEvent",
                                                          "Unlocked",
                                                          "UseUpRequiredToken",
                                                          "Disruptions",
                                                          "ItemSuccessChance",
                                                          "ItemRewardModifier",
                                                          "ItemDetectionRisk",
                                                          "ItemSavingThrow",
                                                          "Boni",
                                                          "Mali",
                                                          "RequiredToken",
                                                          "ProducedToken"};

}  // namespace

std::string VOVER_Const::TABLE_Gendered(keys::Language language, MemberData::Gender gender) {
    std::string name = engine::Enum<keys::Language>::Name(language);
    if (gender == MemberData::Gender::female) return name + "(f)";
    if (gender == MemberData::Gender::male) return name + "(m)";
    engine::Log::Warning("Undefined Entry for " + engine::Enum<MemberData::Gender>::Name(gender));
    return std::string(UNDEFINED);
}

std::array<std::array<std::string, 2>, 2> VOVER_Const::PerkConditionColumns() {
    return {{{std::string(PERKCONDITION_Condition1), std::string(PERKCONDITION_Required1)},
             {std::string(PERKCONDITION_Condition2), std::string(PERKCONDITION_Required2)}}};
}

std::string VOVER_Const::LocaIndividualEpilogueColumn(eIndividualEpilogue column) {
    int n = static_cast<int>(column);
    if (n >= 1 && n <= 5) return "Variation" + std::to_string(n);
    engine::Log::Error("Undefined Column " + engine::Enum<eIndividualEpilogue>::Name(column));
    return std::string(UNDEFINED);
}

std::string VOVER_Const::MissionEventChance(keys::DisruptionChoice action, int id) {
    return engine::Enum<keys::DisruptionChoice>::Name(action) + "_CHANCE" + std::to_string(id);
}

std::string VOVER_Const::MissionEventResult(keys::DisruptionChoice action, int id) {
    return engine::Enum<keys::DisruptionChoice>::Name(action) + "_SUCCESS" + std::to_string(id);
}

std::string VOVER_Const::ActionDataColumn(eActionDataColumn column) {
    int n = static_cast<int>(column);
    if (n >= 1 && n < static_cast<int>(kActionColumns.size()))
        return std::string(kActionColumns[n]);
    engine::Log::Warning("ActionDataColumn undefined for " +
                         engine::Enum<eActionDataColumn>::Name(column));
    return std::string(UNDEFINED);
}

std::string VOVER_Const::ActionTextColumn(eActionTextColumn column) {
    switch (column) {
        case eActionTextColumn::Name:
            return "FriendlyName";
        case eActionTextColumn::Description:
            return "Description";
        case eActionTextColumn::Unlock:
            return "UnlockStory";
        case eActionTextColumn::GroupStory:
            return "GroupStory";
        case eActionTextColumn::Finale:
            return "Finale";
        case eActionTextColumn::Success:
            return "SuccessText";
    }
    engine::Log::Error("Undefined Column " + engine::Enum<eActionTextColumn>::Name(column));
    return {};
}

std::string VOVER_Const::SimpleLocaColumn(eFriendlyNameDescription column) {
    switch (column) {
        case eFriendlyNameDescription::Name:
            return "FriendlyName";
        case eFriendlyNameDescription::Description:
            return "Description";
    }
    engine::Log::Error("Undefined Column " + engine::Enum<eFriendlyNameDescription>::Name(column));
    return {};
}

std::string VOVER_Const::LocaNewsColumn(eLocaNewsColumns column) {
    int n = static_cast<int>(column);
    if (n >= 1 && n <= 3) return "News_" + std::to_string(n);
    engine::Log::Error("Undefined Column " + engine::Enum<eLocaNewsColumns>::Name(column));
    return std::string(UNDEFINED);
}

bool VOVER_Const::FixedCharacter(std::string_view tested, std::string& foundResult) const {
    constexpr std::string_view marker = "{character_";
    foundResult.clear();
    size_t start = tested.find(marker);
    if (start == std::string_view::npos) return false;
    start += marker.size();
    size_t end = tested.find('}', start);
    std::string_view id =
        tested.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (id.empty()) return false;
    foundResult = std::string(id);
    return true;
}
