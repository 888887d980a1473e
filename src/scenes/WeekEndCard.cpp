#include "scenes/WeekEndCard.h"

#include <utility>

#include "base/GlobalEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/EndWeekButtonController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "ui/GameMessageLog.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

// Above a scene that may still be unloading, below the pause and options menus.
constexpr int kSortingOrder = 40;
constexpr float kCardWidth = 860;
constexpr float kInnerWidth = 780;
// The card takes the screen's height less this above and below; a phone held upright gives the
// text more room instead of leaving it empty.
constexpr float kScreenMargin = 48;
constexpr float kPadding = 28;
constexpr float kTitleHeight = 64;
constexpr float kIntroHeight = 120;
constexpr float kButtonHeight = 84;
constexpr float kTitleFontSize = 40;

// The message log would lie over the card's edge; its lines are the card's own words here.
class MessageLogHidden : public engine::Behaviour {
protected:
    void OnEnable() override { GameMessageLog::Show(false); }
    void OnDisable() override { GameMessageLog::Show(true); }
};

engine::Text* Line(engine::RectTransform* card, const std::string& name, float top, float height,
                   float fontSize, engine::Color color) {
    engine::RectTransform* rect = MenuWidgets::Box(name, card->gameObject(), {0.5f, 1},
                                                   {0, -top - height / 2}, {kInnerWidth, height});
    engine::Text* text = MenuWidgets::Label(rect->gameObject(), "Text", fontSize, color);
    text->SetWrapping(true);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

}  // namespace

WeekEndCard WeekEndCard::Build(engine::Scene scene) {
    WeekEndCard built;
    built.canvas = MenuWidgets::Canvas(scene.Name(), kSortingOrder, scene);
    engine::GameObject& root = built.canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    root.AddComponent<MessageLogHidden>();
    built.card = engine::RectTransform::CreateObject("Card", &root);
    built.card->SetAnchors({0.5f, 0}, {0.5f, 1});
    built.card->SetOffsetMin({-kCardWidth / 2, kScreenMargin});
    built.card->SetOffsetMax({kCardWidth / 2, -kScreenMargin});
    MenuWidgets::Fill(built.card, ShellLook::kPaper);

    float top = kPadding;
    built.title = Line(built.card, "Title", top, kTitleHeight, kTitleFontSize, ShellLook::kInk);
    top += kTitleHeight;
    built.intro =
        Line(built.card, "Intro", top, kIntroHeight, ShellLook::kLineFontSize, ShellLook::kMuted);
    top += kIntroHeight;

    // Several arrests and lost actions make a long text; it scrolls inside the card instead
    // of running off a phone's screen.
    engine::RectTransform* results =
        engine::RectTransform::CreateObject("Results", &built.card->gameObject());
    results->SetAnchors({0.5f, 0}, {0.5f, 1});
    results->SetOffsetMin({-kInnerWidth / 2, 3 * kPadding + kButtonHeight});
    results->SetOffsetMax({kInnerWidth / 2, -top});
    built.results = &results->gameObject();
    engine::RectTransform* viewport = MenuWidgets::Stretched("Viewport", results->gameObject());
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = results->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);
    engine::RectTransform* content =
        engine::RectTransform::CreateObject("Content", &viewport->gameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsetMin({});
    content->SetOffsetMax({});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    engine::RectTransform* bodyRect =
        engine::RectTransform::CreateObject("Body", &content->gameObject());
    built.body = bodyRect->gameObject().AddComponent<engine::Text>();
    built.body->SetFontSize(ShellLook::kLineFontSize);
    built.body->SetColor(ShellLook::kInk);
    built.body->SetWrapping(true);
    built.body->SetAlignment(engine::TextAnchor::UpperLeft);

    built.button = MenuWidgets::TextButton(built.card->gameObject(), "Continue", {0.5f, 0},
                                           {0, kPadding + kButtonHeight / 2}, {480, kButtonHeight},
                                           ShellLook::kAccent);
    built.continueButton = built.button->gameObject().AddComponent<EndWeekButtonController>();
    built.continueButton->label = MenuWidgets::FirstText(&built.button->gameObject());
    engine::Ref<EndWeekButtonController> controller(built.continueButton);
    engine::Ref<engine::Button> self(built.button);
    built.button->onClick.AddListener([controller, self] {
        if (EndWeekButtonController* c = controller.Get()) c->ClickButton(self.Get());
    });
    built.Worded(MenuWidgets::FirstText(&built.button->gameObject()),
                 [] { return Localisation::ui().BaseText(LocalisationUI::Base::Continue); });
    return built;
}

void WeekEndCard::Worded(engine::Text* text, std::function<std::string()> words) {
    text->SetText(words());
    captions_.push_back({engine::Ref<engine::Text>(text), std::move(words)});
}

void WeekEndCard::Finish() {
    GlobalEvent::Change_UpdateLanguage.Subscribe(&canvas->gameObject(), [captions = captions_] {
        for (const Caption& caption : captions)
            if (engine::Text* text = caption.text.Get()) text->SetText(caption.words());
    });
}

void WeekEndCard::Compact(float height) {
    card->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card->SetAnchoredPosition({});
    card->SetSizeDelta({kCardWidth, height});
    intro->gameObject().Parent()->SetActive(false);
    auto& area = static_cast<engine::RectTransform&>(results->transform());
    area.SetOffsetMax({kInnerWidth / 2, -kPadding - kTitleHeight});
}
