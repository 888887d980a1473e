#include "results/HeatEventResultDisplay.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "narrative/GroupStory.h"
#include "resolution/ArrestController.h"
#include "results/WeekEndTexts.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    return engine::TextTools::ReplaceAll(std::move(text), from, to);
}

bool IsDead(const MemberData& person) {
    return person.status == MemberData::Status::dead ||
           person.status == MemberData::Status::died_in_prison;
}

// A person the police can still take: a member in prison or dead is passed over.
bool CanBeTaken(const MemberData& person) { return person.IsMemberActive() && !IsDead(person); }

// An offence is remembered by the action's key, or, from a narrative scene, by its own words.
std::string OffenceName(const std::string& name) {
    if (auto key = engine::Enum<keys::ActionKey>::Parse(name);
        key && engine::Enum<keys::ActionKey>::Name(*key) == name)
        return Localisation::vars().ActionName(*key);
    const bool looksLikeKey =
        name.find(' ') == std::string::npos && name.find('_') != std::string::npos;
    return looksLikeKey ? std::string() : name;
}

}  // namespace

void HeatEventResultDisplay::Awake() {
    MusicManager::TurnMusic_Off();
    AmbientManager::TurnAthmo_Off();
    SoundManager::Play(SoundManager::SFX::KnockDoor);
    if (!dataController) dataController = DataController::instance;
    if (engine::GameObject* card = heatEventCard.Get()) card->SetActive(false);
}

bool HeatEventResultDisplay::ArrestedHere(const MemberData& person) const {
    return std::find(arrestedHere_.begin(), arrestedHere_.end(), &person) != arrestedHere_.end();
}

void HeatEventResultDisplay::StartHeatEvents() {
    if (heatEventsRunning) return;
    heatEventsRunning = true;
    if (engine::GameObject* card = heatEventCard.Get()) card->SetActive(true);
    if (engine::GameObject* button = newWeekButton.Get()) button->SetActive(true);
    engine::Text* field = heatEventResults.Get();
    if (field) field->SetEnabled(true);
    resultText = "***\n";
    DataController* data = dataController ? dataController.Get() : DataController::instance.Get();
    if (!data) {
        engine::Log::Error("Heat\tNo run to carry out the heat events for.\n");
        if (field) field->SetText(resultText);
        return;
    }
    // The arrests change the group; the police go through it as it was when they came.
    const std::vector<MemberRef> members = data->allMemberData;
    for (const MemberRef& person : members) {
        if (!person || person->GetIndividualHeat() <= data->HeatThresholdIndividual ||
            ArrestedHere(*person))
            continue;
        if (IsDead(*person)) {
            // The police close the file of the dead; left above the threshold, the week's end
            // would send the group back to this screen for ever.
            engine::Log::Info("Heat	" + person->fullName() + " is dead; the file is closed.\n");
            person->SetIndividualHeat(data->HeatThresholdIndividual / 2);
            continue;
        }
        Arrest(*data, *person);
    }

    GroupSearch(*data, members);

    for (const ActionData::Ref& action : data->CleanUpImpossibleActions()) {
        if (!action) continue;
        engine::Log::Info(engine::Enum<keys::ActionKey>::Name(action->actionKey) +
                          " fails because of too few members");
        resultText +=
            ReplaceAll(Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_MissionAborted),
                       "{mission_name}",
                       Localisation::vars().ActionName(action->actionKey, action->chapterDistrict,
                                                       MemberData::Gender::none)) +
            "\n***\n";
    }
    resultText += ReplaceAll(WeekEndTexts::Get("Heat_GroupHeat"), "{heat}",
                             std::to_string(data->GetGroupHeat()));
    if (!arrestedHere_.empty()) SoundManager::Play(SoundManager::SFX::Arrested);
    if (field) field->SetText(resultText);
}

void HeatEventResultDisplay::GroupSearch(DataController& data,
                                         const std::vector<MemberRef>& members) {
    engine::Log::Info("chec group heat: " + std::to_string(data.GetGroupHeat()));
    if (data.GetGroupHeat() <= data.HeatThresholdGroup) return;
    engine::Log::Info("trigger group heat event");
    resultText += "\n" + WeekEndTexts::Get("Heat_Search") + "\n";

    MemberRef suspect = members.empty() ? nullptr : members.front();
    for (const MemberRef& person : members) {
        if (!person || !person->IsMemberActive()) continue;
        if (!suspect || person->GetIndividualHeat() > suspect->GetIndividualHeat()) {
            suspect = person;
            engine::Log::Info("Member with the highest heat currently is " + person->lastName +
                              " with a heat of " + std::to_string(person->GetIndividualHeat()));
        } else if (suspect->status != MemberData::Status::active) {
            suspect = person;
        }
    }
    // With nobody left to take (all arrested, dead or taken this very night) the search finds
    // nothing rather than taking someone a second time.
    if (suspect && (!CanBeTaken(*suspect) || ArrestedHere(*suspect))) suspect = nullptr;
    if (suspect)
        resultText +=
            Localisation::ReplaceMemberOne(WeekEndTexts::Get("Heat_Suspect"), suspect.get()) + "\n";
    if (suspect && static_cast<float>(suspect->GetIndividualHeat()) >
                       0.5f * static_cast<float>(data.HeatThresholdIndividual)) {
        resultText +=
            Localisation::ReplaceMemberOne(WeekEndTexts::Get("Heat_Found"), suspect.get());
        ShowCurrentDelinquencies(*suspect);
        resultText += "\n";
        Arrest(data, *suspect);
    } else {
        resultText += WeekEndTexts::Get("Heat_NothingFound") + "\n***\n";
    }
    data.SetGroupHeat(data.HeatThresholdGroup / 2);
}

void HeatEventResultDisplay::ShowCurrentDelinquencies(const MemberData& member) {
    std::string offences;
    for (const DelinquencyData& offence : member.delinquencies) {
        std::string name = OffenceName(offence.name);
        if (name.empty()) continue;
        name = ReplaceAll(WeekEndTexts::Get("Heat_Quoted"), "{offence}", name);
        offences =
            offences.empty()
                ? name
                : ReplaceAll(ReplaceAll(WeekEndTexts::Get("Heat_ReasonOr"), "{first}", offences),
                             "{next}", name);
    }
    if (offences.empty()) return;
    resultText +=
        " " + ReplaceAll(Localisation::ReplaceMemberOne(WeekEndTexts::Get("Heat_Reasons"), &member),
                         "{offences}", offences);
}

void HeatEventResultDisplay::Arrest(DataController& data, MemberData& person) {
    arrestedHere_.push_back(&person);
    const int weeks = engine::Random::Range(1, 4);
    engine::Log::Info(person.fullName() + " will be arrested for " + std::to_string(weeks));
    if (GroupStory* story = data.groupStoryData.Get())
        story->arrestsOfTheWeek.push_back(person.fullName());
    resultText += Localisation::ReplaceMemberOne(
                      Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_CharacterArrest),
                      &person) +
                  "\n";
    ArrestController* arrests = ArrestController::instance.Get();
    if (!arrests) {
        engine::Log::Warning(
            "Heat\tNo ArrestController in the run; the heat screen brings its own.\n");
        arrests = gameObject().AddComponent<ArrestController>();
    }
    const int loss = arrests->ArrestMember(person, weeks);
    const std::string term = weeks == 1 ? WeekEndTexts::Get("Heat_TermOne")
                                        : ReplaceAll(WeekEndTexts::Get("Heat_TermMany"), "{weeks}",
                                                     std::to_string(weeks));
    resultText += Localisation::ReplaceMemberOne(term, &person) + "\n";
    resultText +=
        ReplaceAll(Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_MoralDecrease),
                   "{amount}", std::to_string(loss)) +
        "\n***\n";
    if (person.isPlayerCharacter) {
        data.playerArrested = true;
        ProgressTracker::Track_PlayerArrest();
    }
}
