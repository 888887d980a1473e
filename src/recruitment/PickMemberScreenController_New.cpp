/*
 * Runs a hire screen on which candidates lie as cards. Each enabling goes through SetUp, which
 * puts the cards back, deals the candidates in list order and starts a coroutine that uncovers
 * them one by one. Raising a card swaps it towards the middle, remembers its member and turns the
 * single button from cancel to confirm. That button then either hires the remembered member or
 * just leaves, depending on confirmButtonConfirms, and closes the screen in both cases.
 */
#include "recruitment/PickMemberScreenController_New.h"

#include <cmath>
#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "recruitment/HireMemberCard.h"
#include "resolution/MissionController.h"

namespace {

void SetText(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get()) shown->SetText(text);
}

}  // namespace

// False without a run. Nobody can be hired then either, since Button_ConfirmCancel asks for a run
// of its own.
bool PickMemberScreenController_New::GroupFull() const {
    RunState* run = RunState::Current();
    return run && run->GroupSize() >= run->MaxMember();
}

void PickMemberScreenController_New::SetConfirmButton(bool isNotCancel) {
    // A full group cannot take anyone in, so the button never offers it.
    if (isNotCancel && GroupFull()) isNotCancel = false;
    SetText(confirmCancelButton,
            Localisation::ui().BaseText(isNotCancel ? LocalisationUI::Base::Confirm
                                                    : LocalisationUI::Base::Cancel));
    // Set together with the label, after the full-group check, so a press does what the button
    // says.
    confirmButtonConfirms = isNotCancel;
}

// Each opening deals anew: the candidates may have changed since the last one, and a hired
// person must not be offered again.
void PickMemberScreenController_New::OnEnable() {
    instance = this;
    SetUp();
}

void PickMemberScreenController_New::SetUp() {
    // The resting places are read once, before any swap. ShiftToCenter later leaves cards in each
    // other's places, and reading them again at the next opening would make that the new layout. A
    // missing card gets an empty Rest so that indices keep matching candidateCards.
    if (rests_.size() != candidateCards.size()) {
        rests_.clear();
        for (const engine::Ref<HireMemberCard>& card : candidateCards) {
            engine::RectTransform* rect = card ? card->Rect() : nullptr;
            rests_.push_back(rect ? Rest{rect->AnchoredPosition(), rect->LocalRotation()} : Rest{});
        }
    }
    // An earlier reveal must stop before the cards are hidden, or it could uncover one that has
    // not been dealt again.
    StopCoroutine(reveal_);
    choosenMember = nullptr;
    SetText(title, Localisation::ui().HQText(LocalisationUI::HQ::HireMemberTitle));
    SetText(notice, GroupFull()
                        ? Localisation::texts().ShortUItext(VOVER::ShortUItext::Hiring_GroupFull)
                        : std::string());
    SetConfirmButton(false);
    RunState* run = RunState::Current();
    dealt_ = 0;
    for (std::size_t i = 0; i < candidateCards.size(); ++i) {
        HireMemberCard* card = candidateCards[i].Get();
        if (!card) continue;
        card->ResetTo(rests_[i].position, rests_[i].rotation);
        card->member = nullptr;
        card->Show(false);
    }
    if (run) {
        // Dealing ends at the last card or at the first gap on either side, so cards 0 to dealt_ -
        // 1 all have a member, and Reveal can go by the count alone. Five candidates on three
        // cards give a dealt_ of 3.
        for (const RunState::MemberRef& candidate : run->memberCandidates) {
            if (dealt_ >= static_cast<int>(candidateCards.size())) break;
            HireMemberCard* card = candidateCards[static_cast<std::size_t>(dealt_)].Get();
            if (!card || !candidate) break;
            card->Initialise(candidate, *this);
            ++dealt_;
        }
    }
    ShowCards(dealt_);
    // The button means cancel at this point, so confirming at once with the keys leaves without a
    // hire.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(button ? &button->gameObject() : nullptr);
}

void PickMemberScreenController_New::ShowCards(int cards) {
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Reveal(cards));
}

engine::Routine PickMemberScreenController_New::Reveal(int cards) {
    for (int i = 0; i < cards && i < static_cast<int>(candidateCards.size()); ++i) {
        if (HireMemberCard* card = candidateCards[static_cast<std::size_t>(i)].Get())
            card->Show(true);
        // Waits only between cards: with three cards and 0.25 seconds the last follows about half
        // a second after the first, with no pause after it.
        if (i < cards - 1) co_await engine::WaitForSeconds(appearInBetweenTime);
    }
}

void PickMemberScreenController_New::SelectedCard(HireMemberCard& card) {
    // Positions are read while the cards rest; a swap still under way would be read halfway
    // and stack two cards on one place.
    for (const engine::Ref<HireMemberCard>& each : candidateCards)
        if (each) each->FinishMove();
    // Every card is told, not just the raised one, so the card raised before learns that it no
    // longer is.
    for (const engine::Ref<HireMemberCard>& each : candidateCards)
        if (each) each->Selected(each.Get() == &card);
    ShiftToCenter(card);
    choosenMember = card.member;
    // In a full group this still ends as cancel, so a card can be looked at but the press only
    // closes the screen.
    SetConfirmButton(true);
}

// The middle is the card with the smallest distance from x = 0. With cards at -300, 0 and 300,
// raising the one at 300 swaps it with the one at 0. The comparison is strict, so a card already
// in the middle, or level with the nearest, stays put. Cards not dealt this time count as well.
void PickMemberScreenController_New::ShiftToCenter(HireMemberCard& card) {
    engine::RectTransform* selected = card.Rect();
    if (!selected) return;
    float best = std::fabs(selected->AnchoredPosition().x);
    HireMemberCard* centre = nullptr;
    for (const engine::Ref<HireMemberCard>& each : candidateCards) {
        engine::RectTransform* rect = each ? each->Rect() : nullptr;
        if (!rect) continue;
        const float distance = std::fabs(rect->AnchoredPosition().x);
        if (distance < best) {
            best = distance;
            centre = each.Get();
        }
    }
    if (!centre) return;
    engine::RectTransform* middle = centre->Rect();
    selected->SetAsLastSibling();
    // Both places are read before either card is sent off; otherwise the second could be given a
    // place the first has already left.
    const engine::Vector2 selectedPosition = selected->AnchoredPosition();
    const float selectedRotation = selected->LocalRotation();
    const engine::Vector2 centrePosition = middle->AnchoredPosition();
    const float centreRotation = middle->LocalRotation();
    centre->ShiftToPosition(selectedPosition, selectedRotation, shiftingTime);
    card.ShiftToPosition(centrePosition, centreRotation, shiftingTime);
}

// Looks the person up by charID at the moment of the press, because the place in the list may have
// shifted since the deal. Gives -1 without a run or when the person is gone.
int PickMemberScreenController_New::CandidateIndex(const MemberData& chosen) const {
    RunState* run = RunState::Current();
    if (!run) return -1;
    for (std::size_t i = 0; i < run->memberCandidates.size(); ++i)
        if (run->memberCandidates[i] && run->memberCandidates[i]->charID == chosen.charID)
            return static_cast<int>(i);
    return -1;
}

void PickMemberScreenController_New::Button_ConfirmCancel() {
    RunState* run = RunState::Current();
    if (confirmButtonConfirms && choosenMember && run) {
        const int index = CandidateIndex(*choosenMember);
        if (index < 0) {
            engine::Log::Warning(choosenMember->fullName() +
                                 " is no longer a candidate; nobody was hired.");
        } else if (run->HireNewMember(index)) {
            if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get())
                bar->UpdateMemberButtons();
        }
    }
    Close();
}

// With a results controller in the scene the closing goes through it, so the results can go on;
// otherwise the screen just hides itself.
void PickMemberScreenController_New::Close() {
    if (MissionController* results = engine::FindObjectOfType<MissionController>(true)) {
        results->CloseHireScreen();
        // A results scene that never registered this screen still sees it close.
        if (gameObject().ActiveSelf() && results->hireMemberController.Get() != &gameObject())
            gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(false);
}

// Goes straight to Close and past the hire, so a raised card is not taken in. The remembered
// member stays until the next SetUp clears it.
void PickMemberScreenController_New::Cancel() {
    confirmButtonConfirms = false;
    Close();
}

void PickMemberScreenController_New::OnDestroy() {
    // Closing does not clear the instance, only destruction does, so a hidden screen can still be
    // reached through it.
    if (instance.Get() == this) instance = {};
}
