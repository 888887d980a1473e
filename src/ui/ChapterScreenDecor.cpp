/*
 * Builds the chapter screen's decoration from code as children of the canvas. `Build` loads one
 * film picture and hands it to both strips, then adds the goal banner for the first chapter only.
 * The moving and the wording are left to the components it attaches.
 */
#include "ui/ChapterScreenDecor.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AnimatesChapterBannerText.h"
#include "ui/MenuWidgets.h"
#include "ui/MovieFrameAnimator.h"
#include "ui/ScaleIn.h"
#include "ui/ShellLook.h"

namespace ChapterScreenDecor {
namespace {

constexpr float kBannerSize = 36;

// A strip at one side, running up on the left and down on the right.
void Strip(engine::GameObject& canvas, const char* name, float side, float speed,
           const engine::PicturePtr& picture) {
    engine::RectTransform* holder = engine::RectTransform::CreateObject(name, &canvas);
    // Anchors and pivot share the same side, 0 for left and 1 for right, so the holder hugs that
    // edge at full height and is 120 wide.
    holder->SetAnchors({side, 0}, {side, 1});
    holder->SetPivot({side, 0.5f});
    holder->SetSizeDelta({120, 0});
    // The holder stays inactive until the animator has its frame and speed, so the animator does
    // not start up without them.
    holder->gameObject().SetActive(false);
    // Without a picture the frame still gets a size, 120 by 2400.
    const engine::Vector2 size = picture ? picture->NativeSize() : engine::Vector2{120, 2400};
    engine::RectTransform* frame =
        MenuWidgets::Box("Frame", holder->gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    auto* image = frame->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(picture);
    image->SetRaycastTarget(false);
    auto* animator = holder->gameObject().AddComponent<MovieFrameAnimator>();
    animator->frame = image;
    animator->speed = speed;
    holder->gameObject().SetActive(true);
}

}  // namespace

void Build(engine::RectTransform& canvas, GameSystemData::Chapter chapter) {
    const engine::PicturePtr film =
        engine::Picture::Of(engine::Resources::Load<engine::VectorImage>("Decor/FilmStrip"));
    Strip(canvas.gameObject(), "FilmStripLeft", 0, kStripSpeed, film);
    Strip(canvas.gameObject(), "FilmStripRight", 1, -kStripSpeed, film);
    // Other chapters get the strips alone.
    if (chapter != GameSystemData::Chapter::Chapter1) return;
    engine::RectTransform* band =
        engine::RectTransform::CreateObject("GoalBanner", &canvas.gameObject());
    // The band spans 84% of the canvas width and 10% of its height. The zero size delta below adds
    // nothing to that, so it scales with the canvas.
    band->SetAnchors({0.08f, 0.38f}, {0.92f, 0.48f});
    band->SetSizeDelta({0, 0});
    MenuWidgets::Fill(band, ShellLook::kAccent)->SetRaycastTarget(false);
    engine::Text* text =
        MenuWidgets::Label(band->gameObject(), "Text", kBannerSize, ShellLook::kPaper);
    // This component writes the label's text in its own `Start`, so no wording is set here.
    text->gameObject().AddComponent<AnimatesChapterBannerText>();
    // The chapter's goal grows into view rather than sitting there as the screen appears.
    band->gameObject().AddComponent<ScaleIn>();
}

}  // namespace ChapterScreenDecor
