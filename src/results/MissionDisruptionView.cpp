#include <string>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/MemberData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "resolution/MissionDisruption.h"

namespace {

using Type = MissionDisruptionChoice::Type;

// The second person of a dispute takes the second member's name tokens and the second gender.
std::string ReplaceSecondPerson(std::string text, const MemberData* other) {
    if (!other) return text;
    const std::pair<const char*, std::string> names[] = {
        {"{memberTwos_sur_name}", other->surName},
        {"{memberTwos_last_name}", other->lastName},
        {"{memberTwos_full_name}", other->fullName()}};
    for (const auto& [token, name] : names)
        text = engine::TextTools::ReplaceAll(std::move(text), token, name);
    return Localisation::ReplaceGenderTextToken(std::move(text), other->gender, 1);
}

engine::Text* FirstText(engine::GameObject* object) {
    if (!object) return nullptr;
    return object->GetComponentInChildren<engine::Text>(true);
}

// Switched off rather than made non-interactable, so the chosen card keeps its own look.
void SetReacting(MissionDisruptionChoice& choice, bool reacting) {
    engine::GameObject* button = choice.gameObject.Get();
    if (!button) return;
    for (engine::Selectable* control : button->GetComponentsInChildren<engine::Selectable>(true))
        control->SetEnabled(reacting);
}

}  // namespace

void MissionDisruption::OnEnable() { BindCards(); }

void MissionDisruption::OnDisable() {
    UnbindCards();
    StopCountdown();
}

void MissionDisruption::BindCards() {
    UnbindCards();
    if (!IsActiveAndEnabled()) return;
    const std::pair<MissionDisruptionChoice*, void (MissionDisruption::*)()> bindings[] = {
        {&flee, &MissionDisruption::ChooseFlee},
        {&hide, &MissionDisruption::ChooseHide},
        {&enforce, &MissionDisruption::ChooseEnforce}};
    for (const auto& [choice, choose] : bindings)
        if (DisruptionCard* card = choice->disruptionChoiceCard.Get())
            boundCards_.push_back(
                {choice->disruptionChoiceCard, card->cardActivated.Subscribe(this, choose)});
}

void MissionDisruption::UnbindCards() {
    for (const BoundCard& bound : boundCards_)
        if (DisruptionCard* card = bound.card.Get()) card->cardActivated.Unsubscribe(bound.id);
    boundCards_.clear();
}

void MissionDisruption::AppendLine(const std::string& line) {
    engine::Text* text = missionDescription.Get();
    if (!text) return;
    text->SetText(text->GetText().empty() ? line : text->GetText() + "\n" + line);
}

void MissionDisruption::OpenScreen() {
    const ActionObject& mission = *changedOutcome->mission.Get();
    const MemberData* victim = lastDisruptionResult.affectedMember.get();
    std::string text =
        Localisation::ReplaceMemberOne(Localisation::texts().GetDisruptionText(currentKey), victim);
    if (currentKey == DisruptionKey::DISPUTE) {
        const MemberData* other = nullptr;
        for (const MemberRef& member : mission.involvedMember)
            if (member && member.get() != victim) other = member.get();
        text = ReplaceSecondPerson(std::move(text), other);
    }
    AppendLine(text);
    if (DisruptionCard* card = disruptionCard.Get()) {
        card->SetTitle(currentKey);
        card->SetDisruptionResults(currentKey);
        card->SetBigPicture(currentKey);
    }
    if (engine::GameObject* bubble = speechbubble.Get()) bubble->SetActive(false);
    if (engine::GameObject* screen = disruptionScreen.Get()) screen->SetActive(true);
    SoundManager::Play(SoundManager::UI::Character_Hover);
    for (MissionDisruptionChoice* choice : allChoices) {
        if (engine::GameObject* button = choice->gameObject.Get()) button->SetActive(true);
        choice->MostHelpfull(mission);
        if (DisruptionCard* card = choice->disruptionChoiceCard.Get()) {
            card->SetTitle(choice->type);
            card->SetItems(choice->HelpfulAsList(), choice->type);
        }
    }
    stage_ = Stage::Choosing;
    waitingForTutorial_ = false;
    GlobalEvent::ScreenActive_Disruption.Raise(true);
    if (stage_ != Stage::Choosing) return;
    const engine::Ref<MissionDisruption> self(this);
    if (tutorials && tutorials([self] {
            if (MissionDisruption* disruption = self.Get()) disruption->AfterTutorial();
        }))
        waitingForTutorial_ = true;
    else
        StartCountdown(decisionTime);
}

void MissionDisruption::AfterTutorial() {
    // A reaction played while the tutorial was open has answered the disruption already.
    if (!waitingForTutorial_ || stage_ != Stage::Choosing) return;
    waitingForTutorial_ = false;
    StartCountdown(1.5f * decisionTime);
}

void MissionDisruption::StartCountdown(float time) {
    StopCountdown();
    countdown_ = StartCoroutine(Countdown(time));
}

void MissionDisruption::StopCountdown() {
    if (!countdown_.IsRunning()) return;
    StopCoroutine(countdown_);
    countdown_ = {};
    DecisionCountDown.Raise(-1);
}

engine::Routine MissionDisruption::Countdown(float time) {
    DecisionCountDown.Raise(time);
    co_await engine::WaitForSeconds(time);
    countdown_ = {};
    StandAloneDecision();
}

void MissionDisruption::ShowReaction(MissionDisruptionChoice& choice) {
    waitingForTutorial_ = false;
    StopCountdown();
    const ActionObject* mission = changedOutcome ? changedOutcome->mission.Get() : nullptr;
    const MemberData* first = nullptr;
    if (mission && !mission->involvedMember.empty()) first = mission->involvedMember.front().get();
    AppendLine(Localisation::ReplaceMemberOne(Localisation::texts().GetDisruptionText(choice.type),
                                              first));
    if (engine::GameObject* bubble = speechbubble.Get()) {
        engine::Text* words = FirstText(bubble);
        if (words)
            words->SetText(Localisation::ReplaceGenderTextToken(
                Localisation::texts().GetDisruptionSpeechbubbleText(choice.type),
                first ? first->gender : MemberData::Gender::none, 0));
        bubble->SetActive(words != nullptr);
    }
    SetReacting(choice, false);
    for (MissionDisruptionChoice* other : allChoices)
        if (other != &choice)
            if (engine::GameObject* button = other->gameObject.Get()) button->SetActive(false);
}

engine::Routine MissionDisruption::Closing(MissionDisruptionChoice& choice, float delay) {
    co_await engine::WaitForSeconds(delay / 2);
    if (changedOutcome && changedOutcome->missionSuccessful)
        AppendLine(Localisation::texts().GetDisruptionEnd(currentKey));
    co_await engine::WaitForSeconds(delay / 2);
    closing_ = {};
    FinishClosing(choice);
}

void MissionDisruption::FinishClosing(MissionDisruptionChoice& choice) {
    StopCountdown();
    closingChoice_ = nullptr;
    SetReacting(choice, true);
    if (engine::GameObject* screen = disruptionScreen.Get()) screen->SetActive(false);
    if (engine::GameObject* bubble = speechbubble.Get()) bubble->SetActive(false);
    Tooltip::Hide();
    stage_ = Stage::Hidden;
    GlobalEvent::ScreenActive_Disruption.Raise(false);
}
