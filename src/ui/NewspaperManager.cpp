#include "ui/NewspaperManager.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

// Pages move by their anchored position inside the view, which holds whatever the canvas's
// place and scale on the screen.
engine::Vector3 At(const engine::RectTransform* page) {
    const engine::Vector2 p = page->AnchoredPosition();
    return {p.x, p.y, 0};
}

void SetX(engine::RectTransform* page, float x) {
    if (!page) return;
    page->SetAnchoredPosition({x, page->AnchoredPosition().y});
}

}  // namespace

float NewspaperManager::SideX() const {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = canvas && canvas->RootCanvas() ? canvas->RootCanvas() : canvas;
    const float scale = root ? root->ScaleFactor() : 1.f;
    return static_cast<float>(engine::Screen::Width()) / scale * kSideDistance;
}

void NewspaperManager::Start() {
    necessaryDragTriggerDistance = static_cast<float>(engine::Screen::Width()) / 10.f;
    if (!leftNewspaper || !centerNewspaper || !rightNewspaper) {
        engine::Log::Error("Newspaper\tThe carousel needs three pages on " + gameObject().Name() +
                           "; it stays still.");
        return;
    }
    centerPosition = At(centerNewspaper.Get());
    const float x = SideX();
    leftPosition = {-x, At(leftNewspaper.Get()).y, 0};
    SetX(leftNewspaper.Get(), leftPosition.x);
    rightPosition = {x, At(rightNewspaper.Get()).y, 0};
    SetX(rightNewspaper.Get(), rightPosition.x);
    newspaperOrder = {leftNewspaper, centerNewspaper, rightNewspaper};
}

void NewspaperManager::OnPointerDown(engine::PointerEventData&) {
    if (engine::Input::TouchCount() != 1) return;
    touchStart = engine::Input::GetTouch(0).position;
    fingerDown = true;
}

void NewspaperManager::OnPointerUp(engine::PointerEventData&) {
    if (!fingerDown) return;
    fingerDown = false;
    slideAlreadyDetected = false;
}

void NewspaperManager::ButtonClickSlideNewspapers(bool right) {
    SoundManager::Play(SoundManager::UI::MouseClick);
    SlideNewspapers(right);
}

void NewspaperManager::SlideNewspapers(bool right) {
    if (papersMoveState != PapersMoveState::STOP) return;
    const int incoming = right ? 0 : 2;
    if (!newspaperOrder[incoming] || !newspaperOrder[1]) return;
    movingToTheCenter = newspaperOrder[incoming];
    movingOut = newspaperOrder[1];
    movingToCenterStartingPosition = right ? leftPosition : rightPosition;
    movingOutTargetPosition = right ? rightPosition : leftPosition;
    SetX(movingToTheCenter.Get(), movingToCenterStartingPosition.x);
    moveTimer = 0;
    papersMoveState =
        right ? PapersMoveState::ENTERING_FROM_LEFT : PapersMoveState::ENTERING_FROM_RIGHT;
}

engine::RectTransform* NewspaperManager::GetNextNewspaper(bool enteringFromLeft) const {
    return newspaperOrder[enteringFromLeft ? 0 : 2].Get();
}

void NewspaperManager::Update() {
    if (fingerDown && !slideAlreadyDetected && engine::Input::TouchCount() == 1) {
        const float d = touchStart.x - engine::Input::GetTouch(0).position.x;
        if (std::fabs(d) > necessaryDragTriggerDistance) {
            SlideNewspapers(d < 0);
            slideAlreadyDetected = true;
        }
    }
    if (papersMoveState != PapersMoveState::STOP) Advance();
}

void NewspaperManager::Advance() {
    moveTimer += engine::Time::deltaTime();
    const float t = std::clamp(moveTimer / PAPER_MOVE_DURATION, 0.f, 1.f);
    SetX(movingToTheCenter.Get(),
         engine::Mathf::Lerp(movingToCenterStartingPosition.x, centerPosition.x, t));
    SetX(movingOut.Get(), engine::Mathf::Lerp(centerPosition.x, movingOutTargetPosition.x, t));
    if (t >= 1) FinishSlide();
}

void NewspaperManager::FinishSlide() {
    const Page waitingLeft = newspaperOrder[0];
    const Page waitingRight = newspaperOrder[2];
    if (papersMoveState == PapersMoveState::ENTERING_FROM_LEFT) {
        newspaperOrder = {waitingRight, movingToTheCenter, movingOut};
    } else {
        newspaperOrder = {movingOut, movingToTheCenter, waitingLeft};
    }
    centerNewspaper = movingToTheCenter;
    papersMoveState = PapersMoveState::STOP;
}
