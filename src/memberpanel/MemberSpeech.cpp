#include "memberpanel/MemberSpeech.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Enum.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"

namespace MemberSpeech {

namespace {

using Ability = MemberData::Ability;
using View = MemberData::PoliticalView;

constexpr int kSkillCount = 5;
constexpr int kHighestValue = 10;

std::string First(const std::vector<std::string>& texts) {
    return texts.empty() ? std::string() : texts.front();
}

}  // namespace

std::vector<Ability> HighestSkills(const MemberData& member, int amount) {
    amount = std::clamp(amount, 0, kSkillCount);
    // Filled lowest first from the back, so within a value the skill visited last ranks first.
    constexpr std::array<Ability, kSkillCount> visitOrder{Ability::literacy, Ability::strength,
                                                          Ability::propaganda, Ability::empathy,
                                                          Ability::conspiracy};
    std::array<std::vector<Ability>, kHighestValue + 1> buckets;
    for (Ability skill : visitOrder) {
        const int value = std::clamp(member.GetSkillValue(skill, true), 0, kHighestValue);
        buckets[static_cast<std::size_t>(value)].push_back(skill);
    }
    std::vector<Ability> highest(static_cast<std::size_t>(amount), Ability::none);
    int position = kSkillCount - 1;
    for (const auto& bucket : buckets)
        for (Ability skill : bucket) {
            if (position < amount) highest[static_cast<std::size_t>(position)] = skill;
            --position;
        }
    return highest;
}

std::string ActionView(std::span<const StatementData> rows, const std::string& ratingWord) {
    std::string text = First(StatementData::Select(rows, false, -1, HeatLevel::any, ratingWord,
                                                   engine::Enum<View>::Name(View::NONE)));
    return text.empty() ? text : text + "\n";
}

std::string HeatView(std::span<const StatementData> rows, HeatLevel heat) {
    return First(
        StatementData::Select(rows, false, -1, heat, "any", engine::Enum<View>::Name(View::NONE)));
}

std::vector<std::string> SituationViews(std::span<const StatementData> rows, int week, View view,
                                        HeatLevel heat) {
    const std::string viewName = engine::Enum<View>::Name(view);
    std::vector<std::string> views =
        StatementData::Select(rows, false, week, HeatLevel::any, "any", viewName);
    std::vector<std::string> defaults =
        StatementData::Select(rows, true, -1, HeatLevel::any, "any", viewName);
    views.insert(views.end(), std::make_move_iterator(defaults.begin()),
                 std::make_move_iterator(defaults.end()));
    std::string onHeat = HeatView(rows, heat);
    if (!onHeat.empty()) views.push_back(std::move(onHeat));
    return views;
}

std::string NextInRotation(const std::vector<std::string>& views, int& quoteIndex) {
    if (views.empty()) {
        quoteIndex = 0;
        return {};
    }
    const int size = static_cast<int>(views.size());
    if (quoteIndex < 0 || quoteIndex >= size) quoteIndex = 0;
    std::string text = views[static_cast<std::size_t>(quoteIndex)];
    quoteIndex = (quoteIndex + 1) % size;
    return text;
}

std::string CandidateComment(const std::vector<std::string>& neededSkills) {
    using Key = VOVER::ShortUItext;
    LocalisationTexts& texts = Localisation::texts();
    if (neededSkills.empty()) return texts.ShortUItext(Key::Hiring_NobodyNeeded);
    struct Sentence {
        Ability skill;
        Key much;
        Key alone;
    };
    static constexpr std::array<Sentence, 3> sentences{
        Sentence{Ability::conspiracy, Key::Hiring_NeedConspiracyMuch, Key::Hiring_NeedConspiracy},
        Sentence{Ability::empathy, Key::Hiring_NeedEmpathyMuch, Key::Hiring_NeedEmpathy},
        Sentence{Ability::propaganda, Key::Hiring_NeedPropagandaMuch, Key::Hiring_NeedPropaganda}};
    auto listed = [&neededSkills](const std::string& entry) {
        return std::find(neededSkills.begin(), neededSkills.end(), entry) != neededSkills.end();
    };
    std::string comment;
    for (const Sentence& sentence : sentences) {
        const std::string name = engine::Enum<Ability>::Name(sentence.skill);
        if (listed(name + "much"))
            comment += LocaTable::SpokenSentence(texts.ShortUItext(sentence.much));
        else if (listed(name))
            comment += LocaTable::SpokenSentence(texts.ShortUItext(sentence.alone));
    }
    return comment;
}

}  // namespace MemberSpeech
