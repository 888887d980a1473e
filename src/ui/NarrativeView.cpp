#include "ui/NarrativeView.h"

#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "narrative/ContentFade.h"
#include "narrative/StoryContainer.h"
#include "ui/NarrativeSounds.h"
#include "ui/ShellLook.h"
#include "ui/VexaButton.h"

namespace {

engine::RectTransform* Stretch(engine::RectTransform* rect, engine::Vector2 min,
                               engine::Vector2 max, engine::Vector2 offsetMin = {},
                               engine::Vector2 offsetMax = {}) {
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::Text* StoryText(engine::GameObject& object, float size, engine::Color colour) {
    auto* text = object.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetWrapping(true);
    text->SetRichText(true);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    return text;
}

void BuildTextBlock(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    StoryText(root, ShellLook::kBodyFontSize, ShellLook::kPaper);
    auto* fitter = root.AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    root.AddComponent<ContentFade>()->ColorTint = ShellLook::kPaper;
}

void BuildChoiceButton(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    auto* element = root.AddComponent<engine::LayoutElement>();
    element->SetMinHeight(76);
    auto* layout = root.AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({24, 24, 14, 14});
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    auto* button = root.AddComponent<VexaButton>();
    auto* label = engine::RectTransform::CreateObject("Label", &root);
    StoryText(label->gameObject(), ShellLook::kLineFontSize, ShellLook::kInk)
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* fade = label->gameObject().AddComponent<ContentFade>();
    fade->isChoice = true;
    fade->ColorTint = ShellLook::kInk;
    button->linkedContentFade = fade;
}

engine::PicturePtr Picture(std::string_view path) {
    return engine::Picture::Of(engine::Resources::Load<engine::VectorImage>(path));
}

// The member events' template: two shots of the meeting room, the first shown at the start.
void BuildMemberEventTemplate(engine::GameObject& root) {
    Stretch(root.AddComponent<engine::RectTransform>(), {0, 0}, {1, 1});
    auto* container = root.AddComponent<StoryContainer>();
    for (const char* shot : {"Stories/MeetingRoom_Evening", "Stories/MeetingRoom_Window"}) {
        auto* rect = Stretch(engine::RectTransform::CreateObject(shot, &root), {0, 0}, {1, 1});
        auto* image = rect->gameObject().AddComponent<engine::Image>();
        image->SetVectorImage(Picture(shot));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        rect->gameObject().SetActive(false);
        container->shots.emplace_back(&rect->gameObject());
    }
}

}  // namespace

void NarrativeView::RegisterTemplates() {
    if (!engine::HasTemplate(kTextBlock))
        engine::RegisterTemplate(std::string(kTextBlock), BuildTextBlock);
    if (!engine::HasTemplate(kChoiceButton))
        engine::RegisterTemplate(std::string(kChoiceButton), BuildChoiceButton);
    if (!engine::HasTemplate(kMemberEventTemplate))
        engine::RegisterTemplate(std::string(kMemberEventTemplate), BuildMemberEventTemplate);
}

InkController* NarrativeView::Build(engine::GameObject* parent, std::string_view name) {
    RegisterTemplates();
    auto* root = engine::RectTransform::CreateObject(std::string(name), parent);
    root->gameObject().AddComponent<engine::Canvas>();
    auto* scaler = root->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);

    auto* ground =
        Stretch(engine::RectTransform::CreateObject("Ground", &root->gameObject()), {0, 0}, {1, 1});
    ground->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kInk);
    auto* runnerObject =
        Stretch(engine::RectTransform::CreateObject("Story", &root->gameObject()), {0, 0}, {1, 1});
    auto* shade = Stretch(engine::RectTransform::CreateObject("Shade", &runnerObject->gameObject()),
                          {0.08f, 0.04f}, {0.92f, 0.62f});
    shade->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kDarkening);
    auto* viewport = Stretch(engine::RectTransform::CreateObject("Viewport", &shade->gameObject()),
                             {0, 0}, {1, 1}, {32, 24}, {-32, -24});
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = shade->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);

    auto* content = Stretch(engine::RectTransform::CreateObject("Content", &viewport->gameObject()),
                            {0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(20);
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    auto* choices = engine::RectTransform::CreateObject("Choices", &content->gameObject());
    auto* list = choices->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    list->SetSpacing(12);
    list->SetChildControlHeight(true);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandHeight(false);

    auto* runner = runnerObject->gameObject().AddComponent<InkController>();
    runner->contentPanel = &content->gameObject();
    runner->choicePanel = &choices->gameObject();
    runner->textBlockTemplate = kTextBlock;
    runner->choiceButtonTemplate = kChoiceButton;
    runner->myScrollrect = scroll;
    NarrativeSounds::Attach(root->gameObject(), *runner);
    return runner;
}
