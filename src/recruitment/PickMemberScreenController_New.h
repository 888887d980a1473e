#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class HireMemberCard;

// The hire screen of the week's results: the candidates as fanned cards, dealt and revealed one
// after another each time the screen opens; the player raises one and confirms, or leaves.
class PickMemberScreenController_New : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> confirmCancelButton;
    std::vector<engine::Ref<HireMemberCard>> candidateCards;
    float appearInBetweenTime = 0.25f;
    float shiftingTime = 0.25f;
    std::shared_ptr<MemberData> choosenMember;
    bool confirmButtonConfirms = false;
    // The line under the title: empty, or why nobody can be taken in.
    engine::Ref<engine::Text> notice;
    engine::Ref<engine::Button> button;

    void SetConfirmButton(bool isNotCancel);
    void ShowCards(int cards);
    void SelectedCard(HireMemberCard& card);
    void ShiftToCenter(HireMemberCard& card);
    void Button_ConfirmCancel();
    // Leaves without hiring, as the back key does.
    void Cancel();

    // The open hire screen answers the back key through this.
    static inline engine::Ref<PickMemberScreenController_New> instance;
    int DealtCards() const { return dealt_; }
    // No candidate can join: a full group, with the notice saying so.
    bool GroupFull() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Rest {
        engine::Vector2 position;
        float rotation = 0;
    };
    void SetUp();
    void Close();
    int CandidateIndex(const MemberData& chosen) const;
    engine::Routine Reveal(int cards);

    std::vector<Rest> rests_;
    int dealt_ = 0;
    engine::Coroutine reveal_;
};
