#include "scenes/AchievementScreenScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/MenuShellExtras.h"
#include "ui/AchievementNotice.h"
#include "ui/AchievementScreen.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 960;
constexpr float kListHeight = 700;
constexpr float kBarWidth = 24;
constexpr engine::Vector2 kListPlace{-16, -480};

// The rows in a masked view with its bar beside it; the column grows with the rows.
engine::ScrollRect* BuildList(engine::GameObject& card) {
    engine::RectTransform* view = MenuWidgets::Box("List", card, {0.5f, 1}, kListPlace,
                                                   {AchievementScreen::kRowWidth, kListHeight});
    MenuWidgets::Fill(view, {0, 0, 0, 0});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(3);
    engine::RectTransform* content = MenuWidgets::Stretched("Content", view->gameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    const engine::Vector2 barPlace{
        kListPlace.x + AchievementScreen::kRowWidth / 2 + 14 + kBarWidth / 2, kListPlace.y};
    engine::RectTransform* track =
        MenuWidgets::Box("Scrollbar", card, {0.5f, 1}, barPlace, {kBarWidth, kListHeight});
    MenuWidgets::Fill(track, {0.70f, 0.67f, 0.60f, 1});
    auto* bar = track->gameObject().AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    engine::RectTransform* handle = MenuWidgets::Stretched("Handle", track->gameObject());
    MenuWidgets::Fill(handle, ShellLook::kMuted);
    bar->SetHandleRect(handle);
    bar->SetValueWithoutNotify(1);
    scroll->SetVerticalScrollbar(bar);
    return scroll;
}

}  // namespace

void AchievementScreenScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("AchievementScreenCanvas", 50, scene);
    engine::GameObject* holder =
        &MenuWidgets::Stretched("AchievementScreen", canvas->gameObject())->gameObject();
    holder->SetActive(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", *holder), ShellLook::kDarkening);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", *holder, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    MenuWidgets::Fill(card, {0.80f, 0.77f, 0.70f, 1});
    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -60}, {800, 70});
    engine::Text* heading = MenuWidgets::Label(titleBox->gameObject(), "Text", 40, ShellLook::kInk);

    engine::ScrollRect* list = BuildList(card->gameObject());
    auto* screen = holder->AddComponent<AchievementScreen>();
    screen->priorityGroup = 30;
    screen->rows = engine::Ref<engine::GameObject>(&list->Content()->gameObject());
    screen->heading = engine::Ref<engine::Text>(heading);

    engine::Button* close = MenuWidgets::TextButton(card->gameObject(), "BackButton", {0.5f, 0},
                                                    {0, 64}, {360, 80}, ShellLook::kAccent);
    screen->backLabel = engine::Ref<engine::Text>(MenuWidgets::FirstText(&close->gameObject()));
    engine::Ref<AchievementScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Button_Close();
    });
    holder->SetActive(true);
}

void AchievementScreenScene::BuildNotice(engine::Scene scene) {
    if (AchievementNotice::instance) return;
    engine::RectTransform* canvas = MenuWidgets::Canvas("AchievementNoticeCanvas", 70, scene);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", canvas->gameObject(), {0.5f, 1}, {0, -80}, {720, 96});
    MenuWidgets::Fill(card, {0.13f, 0.12f, 0.11f, 0.92f});
    card->gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Text* text = MenuWidgets::Label(
        MenuWidgets::Box("Text", card->gameObject(), {0.5f, 0.5f}, {}, {680, 84})->gameObject(),
        "Text", 28, ShellLook::kPaper);
    text->SetRaycastTarget(false);
    card->gameObject().SetActive(false);
    auto* notice = canvas->gameObject().AddComponent<AchievementNotice>();
    notice->card = engine::Ref<engine::GameObject>(&card->gameObject());
    notice->text = engine::Ref<engine::Text>(text);
}
