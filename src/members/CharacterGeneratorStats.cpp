#include <algorithm>

#include "base/MemberData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

using Ability = MemberData::Ability;
using Category = MemberData::OccupationCategory;

int& Skill(MemberData& member, Ability ability) {
    switch (ability) {
        case Ability::conspiracy:
            return member.conspiracy;
        case Ability::empathy:
            return member.empathy;
        case Ability::propaganda:
            return member.propaganda;
        case Ability::strength:
            return member.strength;
        default:
            return member.literacy;
    }
}

}  // namespace

void CharacterGeneratorSVG::GenerateStats(MemberData& member) {
    member.conspiracy = member.empathy = member.propaganda = member.strength = member.literacy = 1;
    switch (member.occupationCategory) {
        case Category::Freelancer:
            ++member.propaganda, ++member.empathy;
            break;
        case Category::Official:
            ++member.conspiracy, ++member.literacy;
            break;
        case Category::WhiteCollar:
            ++member.empathy, ++member.strength;
            break;
        case Category::Worker:
            ++member.strength, ++member.conspiracy;
            break;
        case Category::Academic:
            ++member.literacy, ++member.propaganda;
            break;
        case Category::NONE:
            engine::Log::Info("Skill\tNo Profession Skill Boni for " +
                              engine::Enum<Category>::Name(member.occupationCategory) + "[Job: " +
                              engine::Enum<MemberData::Occupation>::Name(member.occupation) +
                              "]\nSkillpoints are distributed with equal expectancy value.");
            break;
        default:
            engine::Log::Warning(
                "Skill\tProfession Skill Boni undefined for " +
                engine::Enum<Category>::Name(member.occupationCategory) +
                "[Job: " + engine::Enum<MemberData::Occupation>::Name(member.occupation) + "]\n");
            break;
    }
    int budget = member.level + 11;
    int limit = (budget - 5) / 5;
    for (Ability ability : {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                            Ability::strength, Ability::literacy}) {
        int& value = Skill(member, ability);
        int bonus = engine::Random::Range(0, std::min(limit, 10 - value) + 1);
        if (bonus > 0) value += bonus;
        budget -= value;
    }
    // Each skill holds at most 10, so a budget beyond 50 points could never be placed.
    budget = std::min(budget, 50 - member.SkillSum());
    while (budget > 0) {
        auto ability = static_cast<Ability>(engine::Random::Range(1, 6));
        // The stored value: an exhausted or injured member's halved one would let a raised
        // member's skill pass 10.
        if (member.GetSkillValue(ability, true) > 9) continue;
        ++Skill(member, ability);
        --budget;
    }
}
