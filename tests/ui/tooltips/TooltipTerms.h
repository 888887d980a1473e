/*
 * Builds the list of tooltip terms that the tooltip tests walk through in each language. A term
 * pairs a tooltip type with the integer value of an enumerator, which is the form
 * Tooltip::ShowElement takes. Where a whole enum is read, a new enumerator joins the tests by
 * itself.
 */
#pragma once

#include <string>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Enum.h"
#include "interface/Tooltip.h"

// The terms whose words every language carries: each general topic, member state, view held
// by members, job group, disruption result and map figure.
struct TooltipTerm {
    Tooltip::TooltipType type;
    // Has meaning only together with the type: the same number under another type is another term.
    int id;
    std::string Name() const {
        // Gives the number and not the enumerator's name, so a term with id 3 reads
        // "MemberStatus_3".
        return engine::Enum<Tooltip::TooltipType>::Name(type) + "_" + std::to_string(id);
    }
};

inline std::vector<TooltipTerm> TranslatedTerms() {
    using T = Tooltip::TooltipType;
    using S = MemberData::Status;
    using V = MemberData::PoliticalView;
    std::vector<TooltipTerm> terms;
    for (Tooltip::Unsorted u : engine::Enum<Tooltip::Unsorted>::Values())
        terms.push_back({T::Unsorted, static_cast<int>(u)});
    // Written out by hand, so a new member status is tested only once it is added here.
    for (S s :
         {S::active, S::arrested, S::injured, S::dead, S::fleeing, S::illness, S::died_in_prison})
        terms.push_back({T::MemberStatus, static_cast<int>(s)});
    for (V v : engine::Enum<V>::Values())
        if (v != V::NONE && v != V::Nazi) terms.push_back({T::PoliticalView, static_cast<int>(v)});
    for (auto job : engine::Enum<MemberData::OccupationCategory>::Values())
        if (job != MemberData::OccupationCategory::NONE)
            terms.push_back({T::OccupationCathegory, static_cast<int>(job)});
    for (keys::DisruptionResult result : engine::Enum<keys::DisruptionResult>::Values())
        terms.push_back({T::DisruptionResult, static_cast<int>(result)});
    for (Tooltip::Map figure : engine::Enum<Tooltip::Map>::Values())
        terms.push_back({T::Map, static_cast<int>(figure)});
    return terms;
}
