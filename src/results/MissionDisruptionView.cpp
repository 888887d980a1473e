/*
 * Shows a disruption from its opening to its close by reacting to four events of
 * MissionDisruption. Open fills the cards and shows the screen, ShowReaction narrows it to the
 * chosen reaction, ShowEnd adds a closing line and Close hides it again. In the other direction, a
 * played reaction card calls Solution on the disruption, which owns the choices. Bind and Unbind
 * keep both directions tied to the enabled state, with listened_ and boundCards_ recording what
 * has to be released.
 */
#include "results/MissionDisruptionView.h"

#include <string>

#include "audio/SoundManager.h"
#include "base/MemberData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "resolution/MissionDisruption.h"
#include "results/DisruptionCard.h"

namespace {

using Type = MissionDisruptionChoice::Type;
using DisruptionKey = keys::DisruptionKey;

// The second person of a dispute takes the second member's name tokens and the second gender.
std::string ReplaceSecondPerson(std::string text, const MemberData* other) {
    // Without a second person the text is returned as it came, tokens included.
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
void SetReacting(MissionDisruptionView::Reaction& reaction, bool reacting) {
    // A reaction without a button is skipped here, so ShowReaction and Close can call this for
    // whichever choice they are given.
    engine::GameObject* button = reaction.gameObject.Get();
    if (!button) return;
    for (engine::Selectable* control : button->GetComponentsInChildren<engine::Selectable>(true))
        control->SetEnabled(reacting);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// The result is a reference into this view, so callers change the real parts. Every type other
// than ENFORCE and FLEE ends at hide, so a new choice type would share that button and card until
// it gets its own case.
MissionDisruptionView::Reaction& MissionDisruptionView::ReactionOf(
    const MissionDisruptionChoice& choice) {
    switch (choice.type) {
        case Type::ENFORCE:
            return enforce;
        case Type::FLEE:
            return flee;
        default:
            return hide;
    }
}

void MissionDisruptionView::OnEnable() { Bind(); }

void MissionDisruptionView::OnDisable() { Unbind(); }

void MissionDisruptionView::Bind() {
    // OnEnable and the builder can both get here, so earlier subscriptions are dropped first;
    // otherwise one event would run its handler twice.
    Unbind();
    MissionDisruption* owner = disruption.Get();
    // If the builder calls this while the view is disabled, nothing is bound yet and OnEnable does
    // it later.
    if (!owner || !IsActiveAndEnabled()) return;
    // The subscribed disruption is remembered separately because the public field may be pointed
    // at another one before Unbind runs.
    listened_ = disruption;
    owner->Opened.Subscribe(this, [this] { Open(); });
    owner->Reacted.Subscribe(this,
                             [this](MissionDisruptionChoice& choice) { ShowReaction(choice); });
    owner->Ending.Subscribe(this, [this] { ShowEnd(); });
    owner->Closed.Subscribe(this, [this](MissionDisruptionChoice& choice) { Close(choice); });
    for (MissionDisruptionChoice* choice : owner->allChoices) {
        const engine::Ref<DisruptionCard>& card = ReactionOf(*choice).disruptionChoiceCard;
        if (!card) continue;
        boundCards_.push_back(card);
        // The handler captures the choice's type and not its pointer, and looks the choice up
        // again when the card is played. It therefore works with the choices the disruption holds
        // at that moment, and does nothing if the disruption is gone or inactive.
        card->cardActivated.Subscribe(this, [this, type = choice->type] {
            MissionDisruption* target = disruption.Get();
            if (!target || !target->IsActiveAndEnabled()) return;
            for (MissionDisruptionChoice* played : target->allChoices)
                if (played->type == type) target->Solution(*played);
        });
    }
}

// Releases exactly what Bind recorded. Cards or a disruption destroyed in the meantime are
// skipped, and a second call finds both records empty.
void MissionDisruptionView::Unbind() {
    for (const engine::Ref<DisruptionCard>& card : boundCards_)
        if (card) card->cardActivated.UnsubscribeOwner(this);
    boundCards_.clear();
    if (MissionDisruption* owner = listened_.Get()) {
        owner->Opened.UnsubscribeOwner(this);
        owner->Reacted.UnsubscribeOwner(this);
        owner->Ending.UnsubscribeOwner(this);
        owner->Closed.UnsubscribeOwner(this);
    }
    listened_ = {};
}

void MissionDisruptionView::AppendLine(const std::string& line) {
    engine::Text* text = missionDescription.Get();
    if (!text) return;
    // The first line stands alone; each later one goes below the text already there, so the
    // description grows through Open, ShowReaction and ShowEnd.
    text->SetText(text->GetText().empty() ? line : text->GetText() + "\n" + line);
}

void MissionDisruptionView::Open() {
    MissionDisruption* owner = disruption.Get();
    if (!owner || !owner->changedOutcome) return;
    const ActionObject& mission = *owner->changedOutcome->mission.Get();
    const DisruptionKey key = owner->currentKey;
    const MemberData* victim = owner->lastDisruptionResult.affectedMember.get();
    std::string text =
        Localisation::ReplaceMemberOne(Localisation::texts().GetDisruptionText(key), victim);
    if (key == DisruptionKey::DISPUTE) {
        const MemberData* other = nullptr;
        // The loop does not stop at the first match: with the victim and then B and C involved, C
        // becomes the second person. If the victim is the only member, other stays null and the
        // tokens remain.
        for (const auto& member : mission.involvedMember)
            if (member && member.get() != victim) other = member.get();
        text = ReplaceSecondPerson(std::move(text), other);
    }
    AppendLine(text);
    if (DisruptionCard* card = disruptionCard.Get()) {
        card->SetTitle(key);
        card->SetDisruptionResults(key);
        card->SetBigPicture(key);
    }
    SetShown(speechbubble, false);
    SetShown(disruptionScreen, true);
    SoundManager::Play(SoundManager::UI::Character_Hover);
    // Every reaction is shown again here because ShowReaction hid the ones that were not chosen
    // the last time.
    for (MissionDisruptionChoice* choice : owner->allChoices) {
        Reaction& reaction = ReactionOf(*choice);
        SetShown(reaction.gameObject, true);
        if (DisruptionCard* card = reaction.disruptionChoiceCard.Get()) {
            card->SetTitle(choice->type);
            card->SetItems(choice->HelpfulAsList(), choice->type);
        }
    }
}

void MissionDisruptionView::ShowReaction(MissionDisruptionChoice& choice) {
    MissionDisruption* owner = disruption.Get();
    // Unlike Open, this copes with a missing disruption or outcome: first then stays null and the
    // lines are still written, with no gender for the speech bubble.
    const ActionObject* mission =
        owner && owner->changedOutcome ? owner->changedOutcome->mission.Get() : nullptr;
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
        // A bubble without a text component is hidden, since it would have nothing to say.
        bubble->SetActive(words != nullptr);
    }
    SetReacting(ReactionOf(choice), false);
    if (owner)
        for (MissionDisruptionChoice* other : owner->allChoices)
            if (other != &choice) SetShown(ReactionOf(*other).gameObject, false);
    // A tooltip opened over a reaction's item has nothing left to explain.
    Tooltip::Hide();
}

void MissionDisruptionView::ShowEnd() {
    if (MissionDisruption* owner = disruption.Get())
        AppendLine(Localisation::texts().GetDisruptionEnd(owner->currentKey));
}

void MissionDisruptionView::Close(MissionDisruptionChoice& choice) {
    // Undoes the switching off in ShowReaction; without it the chosen reaction's controls would
    // still be dead at the next disruption.
    SetReacting(ReactionOf(choice), true);
    SetShown(disruptionScreen, false);
    SetShown(speechbubble, false);
    Tooltip::Hide();
}
