#include "recruitment/PotentialMemberButtonData.h"

#include <array>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "ui/ShellLook.h"

namespace {

// A light red, so the ink of the name and age stays readable while the candidate speaks.
constexpr engine::Color kSpeaking{0.93f, 0.55f, 0.49f, 1};

constexpr std::array<std::string_view, 5> kRatings = {"poor", "okay", "good", "very_good",
                                                      "excellent"};

// Rows by rating, columns by the skills spoken of: conspiracy, empathy, propaganda.
using SpeechKey = VOVER::ShortUItext;
constexpr std::array<std::array<SpeechKey, 3>, 5> kSkillSentences = {{
    {SpeechKey::Candidate_Conspiracy_poor, SpeechKey::Candidate_Empathy_poor,
     SpeechKey::Candidate_Propaganda_poor},
    {SpeechKey::Candidate_Conspiracy_okay, SpeechKey::Candidate_Empathy_okay,
     SpeechKey::Candidate_Propaganda_okay},
    {SpeechKey::Candidate_Conspiracy_good, SpeechKey::Candidate_Empathy_good,
     SpeechKey::Candidate_Propaganda_good},
    {SpeechKey::Candidate_Conspiracy_very_good, SpeechKey::Candidate_Empathy_very_good,
     SpeechKey::Candidate_Propaganda_very_good},
    {SpeechKey::Candidate_Conspiracy_excellent, SpeechKey::Candidate_Empathy_excellent,
     SpeechKey::Candidate_Propaganda_excellent},
}};

std::size_t RatingRow(const std::string& word) {
    for (std::size_t i = 0; i < kRatings.size(); ++i)
        if (kRatings[i] == word) return i;
    return 0;
}

void SetShownRef(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The icon of a trait, or the candidate mark when the trait has none.
void SetIconOrFallback(engine::Image* image, const IconManager::SVG& picture) {
    if (!image) return;
    IconManager::SVG shown =
        picture ? picture : IconManager::UngroupedSVG(PotentialMemberButtonData::kFallbackIcon);
    if (shown) image->SetVectorImage(engine::Picture::Of(shown));
}

void SetHelp(miniTooltip* hook, Tooltip::TooltipType type, int id, MemberData::Gender gender) {
    if (!hook) return;
    hook->type = type;
    hook->matchingKeyID = id;
    hook->usedGender = gender;
}

}  // namespace

std::string PotentialMemberButtonData::GenerateSpeechAboutOwnSkills(const MemberData& member) {
    std::string speech;
    constexpr MemberData::Ability kSpoken[] = {MemberData::Ability::conspiracy,
                                               MemberData::Ability::empathy,
                                               MemberData::Ability::propaganda};
    for (std::size_t column = 0; column < 3; ++column)
        speech += LocaTable::SpokenSentence(Localisation::texts().ShortUItext(
            kSkillSentences[RatingRow(member.GetAbilityInSpecificSkill(kSpoken[column]))][column]));
    return speech;
}

void PotentialMemberButtonData::Start() {
    CM_MemberButtonData::Start();
    firstSelected = false;
    if (engine::Text* name = memberNameText.Get()) name->SetColor(ShellLook::kInk);
}

// A screen shown again starts with every candidate silent.
void PotentialMemberButtonData::OnDisable() {
    CM_MemberButtonData::OnDisable();
    thisSpeechBubbleActive = false;
    SetDropArea(false);
}

void PotentialMemberButtonData::Empty(bool isEmpty) {
    SetShownRef(svgParent, !isEmpty);
    SetShownRef(ageJobsPolitics, !isEmpty);
    SetShownRef(statFrame, !isEmpty);
    if (engine::Image* silhouette = emptySilouhette.Get())
        silhouette->gameObject().SetActive(isEmpty);
    if (!isEmpty) return;
    memberData = nullptr;
    thisSpeechBubbleActive = false;
    HideSpeechBubble();
    if (engine::Text* name = memberNameText.Get())
        name->SetText(Localisation::ui().HQText(LocalisationUI::HQ::HireMemberNoCandidate));
}

void PotentialMemberButtonData::UpdateStats() {
    if (engine::Text* name = memberNameText.Get()) name->SetColor(ShellLook::kInk);
    if (!memberData) return;
    const MemberData& person = *memberData;
    LocalisationVariables& vars = Localisation::vars();
    if (engine::Text* age = ageText.Get())
        age->SetText(Localisation::ui().HQText(LocalisationUI::HQ::HireMemberAge) + ": " +
                     std::to_string(person.age()));
    if (engine::Text* job = jobText.Get())
        job->SetText(vars.Occupation(person.occupation, person.gender));
    if (engine::Text* view = politicalViewText.Get())
        view->SetText(vars.PoliticalView(person.politicalView, person.gender));
    SetIconOrFallback(jobIcon.Get(), IconManager::GetSVG(person.occupationCategory));
    SetIconOrFallback(politicalViewIcon.Get(), IconManager::GetSVG(person.politicalView));
    SetHelp(jobTooltip.Get(), Tooltip::TooltipType::OccupationCathegory,
            static_cast<int>(person.occupationCategory), person.gender);
    SetHelp(politicalViewTooltip.Get(), Tooltip::TooltipType::PoliticalView,
            static_cast<int>(person.politicalView), person.gender);
    for (auto [skill, attribute, value] :
         {std::tuple{Ability::conspiracy, &conspiracy, person.conspiracy},
          std::tuple{Ability::empathy, &empathy, person.empathy},
          std::tuple{Ability::propaganda, &propaganda, person.propaganda},
          std::tuple{Ability::strength, &strength, person.strength},
          std::tuple{Ability::literacy, &literacy, person.literacy}}) {
        if (engine::Text* shown = attribute->value.Get()) shown->SetText(std::to_string(value));
        SetIconOrFallback(attribute->icon.Get(), IconManager::GetSVG(skill));
        SetHelp(attribute->iconTooltip.Get(), Tooltip::TooltipType::Ability,
                static_cast<int>(skill), person.gender);
    }
}

void PotentialMemberButtonData::SetDropArea(bool speaking) const {
    engine::Image* ground = dropArea.Get();
    if (!ground) {
        engine::Log::Error("dropArea is null");
        return;
    }
    ground->SetColor(speaking ? kSpeaking : engine::Color{1, 1, 1, 1});
}

void PotentialMemberButtonData::ToggleSpeechBubble(engine::Button* /*button*/) {
    if (thisSpeechBubbleActive) {
        thisSpeechBubbleActive = false;
        HideSpeechBubble();
        return;
    }
    if (!memberData) return;
    thisSpeechBubbleActive = true;
    SetDropArea(true);
    ShowSpeechBubble();
}

void PotentialMemberButtonData::HideSpeechBubble() {
    CM_MemberButtonData::HideSpeechBubble();
    SetDropArea(false);
}

std::string PotentialMemberButtonData::GenerateSpeechBubbleText() {
    return memberData ? GenerateSpeechAboutOwnSkills(*memberData) : std::string();
}
