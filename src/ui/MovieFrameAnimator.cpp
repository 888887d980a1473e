/*
 * Scrolls an endless vertical strip from two images: Awake puts a copy of the frame one height
 * behind it, and Update moves both and sends whichever passes the border back to the other end.
 * The direction is fixed in Awake, so speed must keep its sign afterwards.
 */
#include "ui/MovieFrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void MovieFrameAnimator::Awake() {
    sign_ = speed >= 0 ? 1.f : -1.f;
    engine::Image* image = frame.Get();
    engine::RectTransform* rect = RectOf(image);
    if (!rect) {
        engine::Log::Warning("MovieFrameAnimator on " + gameObject().Name() +
                             " has no frame image; the strip stands still.");
        return;
    }
    // The sprite's own height sets the spacing; the rectangle's height serves only when there is
    // no sprite.
    height_ = image->Sprite() ? image->Sprite()->NativeSize().y : rect->SizeDelta().y;
    border_ = sign_ * height_;
    engine::GameObject& original = image->gameObject();
    auto* copyRect = engine::RectTransform::CreateObject(
        original.Name() + "Copy",
        original.transform().Parent() ? &original.transform().Parent()->gameObject() : nullptr);
    copyRect->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    copyRect->SetPivot(rect->Pivot());
    copyRect->SetSizeDelta(rect->SizeDelta());
    copyRect->SetAnchoredPosition(rect->AnchoredPosition() - engine::Vector2{0, sign_ * height_});
    auto* copy = copyRect->gameObject().AddComponent<engine::Image>();
    copy->SetSprite(image->Sprite());
    copy->SetColor(image->GetColor());
    // The copy is only for show and must not catch clicks.
    copy->SetRaycastTarget(false);
    copy_ = copy;
}

void MovieFrameAnimator::Update() {
    if (height_ <= 0) return;
    const float step = speed * engine::Time::deltaTime();
    for (engine::Image* image : {frame.Get(), copy_.Get()}) {
        engine::RectTransform* rect = RectOf(image);
        if (!rect) continue;
        engine::Vector2 p = rect->AnchoredPosition();
        p.y += step;
        // With speed 50, height 100 and the frame starting at 0, the copy starts at -100. When the
        // frame reaches 101 it drops to -99 while the copy is at 1, so they stay 100 apart.
        if (sign_ > 0 && p.y > border_) p.y -= 2 * height_;
        if (sign_ < 0 && p.y < border_) p.y += 2 * height_;
        rect->SetAnchoredPosition(p);
    }
}
