#include <algorithm>

#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/DataController.h"

namespace {

using Quirk = keys::QuirkKey;
using View = MemberData::PoliticalView;

void RemoveOne(std::vector<Quirk>& list, Quirk quirk) {
    auto found = std::find(list.begin(), list.end(), quirk);
    if (found != list.end()) list.erase(found);
}

bool IsOneOf(View view, std::initializer_list<View> views) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

}  // namespace

void DataController::LoadQuirkData() {
    CSVHelper table = TableReader::Data(VOVER_File::Data_Quirks, "\t");
    QuirkData::LoadTable(table, allQuirks, availableQuirkKeys);
}

const QuirkData* DataController::GetSpecificQuirk(Quirk quirkKey) const {
    for (const QuirkData& quirk : allQuirks)
        if (quirk.quirkKey == quirkKey) return &quirk;
    engine::Log::Error("can't find quirk " + engine::Enum<Quirk>::Name(quirkKey));
    return nullptr;
}

std::vector<Quirk> DataController::FindFittingQuirksForMember(
    const MemberData& member, const std::vector<Quirk>& availableQuirks) {
    std::vector<Quirk> fitting = availableQuirks;
    const int age = member.age();
    if (age < 35 || member.gender == MemberData::Gender::female)
        RemoveOne(fitting, Quirk::War_invalid);
    if (age > 45) RemoveOne(fitting, Quirk::Athlete);
    if (member.empathy <= 3) RemoveOne(fitting, Quirk::Speaker);
    if (IsOneOf(member.politicalView,
                {View::ChristianLiberal, View::ChristianConservative, View::CatholicConservative}))
        RemoveOne(fitting, Quirk::Secular);
    if (IsOneOf(member.politicalView, {View::Anarchist, View::Communist, View::SocialDemocrat}))
        RemoveOne(fitting, Quirk::Religious);
    if (IsOneOf(member.politicalView,
                {View::Anarchist, View::ModerateLiberal, View::ChristianLiberal}))
        RemoveOne(fitting, Quirk::Party_hack);
    return fitting;
}

void DataController::ApplyRandomQuirkToMember(MemberData& member) {
    std::vector<Quirk> fitting = FindFittingQuirksForMember(member, availableQuirkKeys);
    if (fitting.empty()) return;
    Quirk quirk =
        fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
    member.characterQuirk = quirk;
    engine::Log::Info("Quirk\t" + engine::Enum<Quirk>::Name(quirk) + " to " + member.fullName() +
                      "\n");
    RemoveOne(availableQuirkKeys, quirk);
}

void DataController::LoadStatementData() {
    allStatementData =
        StatementData::LoadTable(TableReader::Data(VOVER_File::Data_Statements_Ch1, "\t"));
}

std::vector<std::string> DataController::GetListOfStatements(bool defaultStatement,
                                                             int statementWeek, HeatLevel heat,
                                                             std::string_view skill,
                                                             View politicalView) const {
    return StatementData::Select(allStatementData, defaultStatement, statementWeek, heat, skill,
                                 engine::Enum<View>::Name(politicalView));
}
