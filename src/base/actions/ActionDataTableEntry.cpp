#include <cctype>
#include <charconv>

#include "base/GameTexts.h"
#include "base/actions/ActionData.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

template <class E>
std::string Name(E value) {
    return engine::Enum<E>::Name(value);
}

std::string JoinTokens(const std::vector<keys::ActionKey>& tokens) {
    if (tokens.empty()) return "NONE";
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) text += (i ? ";" : "") + Name(tokens[i]);
    return text;
}

std::string Decimal(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

bool ActionData::ValueToTableEntry(VOVER_Const::eActionDataColumn column,
                                   std::string& result) const {
    using C = VOVER_Const::eActionDataColumn;
    auto item = [&](size_t i) {
        return i < requiredItems.size() ? Name(requiredItems[i].key) : std::string("NONE");
    };
    auto amount = [&](size_t i) {
        return std::to_string(i < requiredItems.size() ? requiredItems[i].amount : 0);
    };
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    switch (column) {
        case C::ID:
            result = Name(actionKey);
            return true;
        case C::ActionType:
            result = Name(actionType);
            return true;
        case C::MissionType:
            result = missionType == MissionType::Normal ? "" : Name(missionType);
            return true;
        case C::Category:
            result = category == ActionCategoryData::CategoryKey::NONE ? "" : Name(category);
            return true;
        case C::UsedText:
            result.clear();
            for (size_t i = 0; i < usedActionTexts.size(); ++i)
                result += (i ? ";" : "") + Name(usedActionTexts[i]);
            return true;
        case C::Direction:
            result = Name(direction);
            return true;
        case C::ProducedResource:
            result = Name(gainedItem);
            return true;
        case C::RequiredToken:
            result = Name(requiredTokenData);
            return true;
        case C::ProducedToken:
            result = Name(producedTokenData);
            return true;
        case C::RequiredBuilding:
            result = requiredBuilding;
            return true;
        case C::FirstRequiredSkill:
            result = Name(required_skill_1);
            return true;
        case C::SecondRequiredSkill:
            result = Name(required_skill_2);
            return true;
        case C::ShowWithoutTokenOrSupport:
            result = flag(showWithoutTokenOrSupport);
            return true;
        case C::Location:
            result = Name(location);
            return true;
        case C::Dangerous:
            result = flag(dangerous);
            return true;
        case C::FirstRequiredItem:
            result = item(0);
            return true;
        case C::FirstItemAmount:
            result = amount(0);
            return true;
        case C::SecondRequiredItem:
            result = item(1);
            return true;
        case C::SecondItemAmount:
            result = amount(1);
            return true;
        case C::MinMember:
            result = std::to_string(minMember);
            return true;
        case C::MissionRisk:
            result = std::to_string(mission_risk);
            return true;
        case C::MoraleInfluence:
            result = std::to_string(moralInfluence);
            return true;
        case C::ProducedAmountMax:
            result = std::to_string(max_amount_produced);
            return true;
        case C::SupportToUnlock:
            result = std::to_string(supportToUnlockData);
            return true;
        case C::WeekToUnlock:
            result = std::to_string(weekToUnlock);
            return true;
        case C::AvailableForWeeks:
            result = std::to_string(availableForWeeks);
            return true;
        case C::Difficulty:
            result = Decimal(difficulty);
            return true;
        case C::OneShotEvent:
            result = Name(oneShotEvent);
            return true;
        case C::Unlocked:
            result = flag(unlocked);
            return true;
        case C::UseUpRequiredToken:
            result = flag(useUpRequiredToken);
            return true;
        case C::Chapter_RequiredTokens:
            result = JoinTokens(requiredTokenChapter);
            return true;
        case C::Chapter_ProducedTokens:
            result = JoinTokens(producedTokenChapter);
            return true;
        default:
            break;
    }
    result = "UNDEFINED";
    engine::Log::Warning("ActionData: Value to Entry Undefined for " + Name(column));
    return false;
}

std::string ActionData::GetRisk(int risk_value) {
    std::string id = risk_value <= 0   ? "Degree_none"
                     : risk_value <= 2 ? "Degree_veryLow"
                     : risk_value <= 4 ? "Degree_low"
                     : risk_value == 5 ? "Degree_medium"
                     : risk_value == 6 ? "Degree_high"
                     : risk_value == 7 ? "Degree_veryHigh"
                                       : "Degree_extreme";
    const UiTextSource* texts = UiTextSource::Current();
    if (!texts) return engine::TextTools::ToUpper("(" + id + ")", "en");
    return engine::TextTools::ToUpper(texts->GetText(id), texts->LanguageAbbreviation());
}
