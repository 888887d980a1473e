#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

#define NEWSPAPER_PAPERS_MOVE_STATE_VALUES(X) \
    X(STOP, 0) X(ENTERING_FROM_RIGHT, 1) X(ENTERING_FROM_LEFT, 2)

// The newspaper's page carousel: three pages, one in the middle and one waiting far out on
// each side. A horizontal swipe or an arrow button brings a side page into the middle while the
// middle page slides out to the other side. The scene showing the newspaper fills the pages.
class NewspaperManager : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    ENGINE_NESTED_ENUM(PapersMoveState, int, NEWSPAPER_PAPERS_MOVE_STATE_VALUES)
    using Page = engine::Ref<engine::RectTransform>;

    static constexpr float PAPER_MOVE_DURATION = 0.333f;
    // How far out the side pages wait, in screen widths from the middle page's anchor. The
    // positions below are the pages' anchored positions in the view.
    static constexpr float kSideDistance = 3.66f;

    Page leftNewspaper;
    Page centerNewspaper;
    Page rightNewspaper;
    std::array<Page, 3> newspaperOrder;
    engine::Vector3 leftPosition;
    engine::Vector3 centerPosition;
    engine::Vector3 rightPosition;
    Page movingToTheCenter;
    Page movingOut;
    engine::Vector3 movingToCenterStartingPosition;
    engine::Vector3 movingOutTargetPosition;
    float moveTimer = 0;
    PapersMoveState papersMoveState = PapersMoveState::STOP;
    float necessaryDragTriggerDistance = 0;
    bool fingerDown = false;
    engine::Vector2 touchStart;
    bool slideAlreadyDetected = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void ButtonClickSlideNewspapers(bool right);
    void SlideNewspapers(bool right);
    engine::RectTransform* GetNextNewspaper(bool enteringFromLeft) const;

protected:
    void Start() override;
    void Update() override;

private:
    float SideX() const;
    void Advance();
    void FinishSlide();
};
