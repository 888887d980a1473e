#include "scenes/LoadingMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVexa.h"
#include "scenes/CloudSaveScreen.h"
#include "scenes/MenuShellExtras.h"
#include "ui/LoadMenuController.h"
#include "ui/MenuWidgets.h"
#include "ui/MobileCloudSaveManager.h"
#include "ui/SavegameSlot.h"
#include "ui/ShellLook.h"

namespace {

constexpr float kSlotWidth = 1300;
constexpr float kRowHeight = 165;
constexpr float kRowStep = LoadMenuController::kRowStep;
constexpr float kListHeight = 740;
// The list's centre under the card's top edge, and its shift left to leave room for the bar.
constexpr engine::Vector2 kListPlace{-20, -460};
constexpr float kBarWidth = 26;

engine::Text* SlotText(engine::GameObject& slot, const std::string& name, engine::Vector2 anchor,
                       engine::Vector2 offset, engine::Vector2 size, float fontSize,
                       engine::TextAnchor alignment) {
    engine::RectTransform* box = MenuWidgets::Box(name, slot, anchor, offset, size);
    engine::Text* text = MenuWidgets::Label(box->gameObject(), "Text", fontSize, ShellLook::kInk);
    text->SetAlignment(alignment);
    return text;
}

// A chevron of two bars rather than a letter: glyphs are drawn upright, and the arrow has to
// turn with the button to point up at an unfolded group.
engine::Button* ExpandButton(engine::GameObject& row) {
    engine::RectTransform* rect =
        MenuWidgets::Box("ExpandButton", row, {0, 0.5f}, {60, 0}, {64, 64});
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(MenuWidgets::Fill(rect, ShellLook::kInk));
    for (float side : {-1.f, 1.f}) {
        engine::RectTransform* bar =
            MenuWidgets::Box(side < 0 ? "ArrowLeft" : "ArrowRight", rect->gameObject(),
                             {0.5f, 0.5f}, {side * 8, 0}, {26, 7});
        bar->SetLocalRotation(side * 45);
        MenuWidgets::Fill(bar, ShellLook::kPaper)->SetRaycastTarget(false);
    }
    return button;
}

// A top slot is a cell of the list whose height the slot sets (taller while its older saves
// are folded out) with its row of texts and buttons in the middle; a child slot is its row.
SavegameSlot* BuildSlot(engine::GameObject& parent, const std::string& name, bool child,
                        float y = 0) {
    const engine::Vector2 size = child ? engine::Vector2{kSlotWidth - 80, kRowHeight}
                                       : engine::Vector2{kSlotWidth, SavegameSlot::kFoldedHeight};
    engine::RectTransform* rect = MenuWidgets::Box(name, parent, {0.5f, 1}, {0, y}, size);
    if (child) rect->SetPivot({0.5f, 1});
    engine::GameObject& object = rect->gameObject();
    auto* slot = object.AddComponent<SavegameSlot>();
    slot->isChild = child;
    slot->layoutElement =
        engine::Ref<engine::LayoutElement>(object.AddComponent<engine::LayoutElement>());
    if (!child) slot->layoutElement->SetMinHeight(SavegameSlot::kFoldedHeight);
    engine::RectTransform* rowRect =
        child ? rect : MenuWidgets::Box("Row", object, {0.5f, 0.5f}, {}, {kSlotWidth, kRowHeight});
    slot->rectTransform = engine::Ref<engine::RectTransform>(rowRect);
    engine::GameObject& row = rowRect->gameObject();
    MenuWidgets::Fill(rowRect, child ? engine::Color{0.86f, 0.83f, 0.76f, 1} : ShellLook::kPaper);
    const auto left = engine::TextAnchor::MiddleLeft;
    slot->groupName = engine::Ref<engine::Text>(
        SlotText(row, "GroupName", {0, 0.5f}, {295, 35}, {370, 60}, 34, left));
    slot->gameMode = engine::Ref<engine::Text>(
        SlotText(row, "GameMode", {0, 0.5f}, {295, -35}, {370, 50}, 26, left));
    slot->ingameDate = engine::Ref<engine::Text>(
        SlotText(row, "IngameDate", {0.5f, 0.5f}, {-30, 35}, {300, 50}, 24, left));
    slot->fileCreationDate = engine::Ref<engine::Text>(
        SlotText(row, "FileCreationDate", {0.5f, 0.5f}, {-30, -38}, {300, 70}, 20, left));
    if (!child) {
        slot->empty = engine::Ref<engine::Text>(SlotText(
            row, "Empty", {0.5f, 0.5f}, {0, 0}, {600, 70}, 34, engine::TextAnchor::MiddleCenter));
        // The slot's own button offers the new game; the mark only says the place is free.
        slot->empty->SetText("—");
    }
    engine::Ref<SavegameSlot> self(slot);
    engine::Button* load = MenuWidgets::TextButton(row, "LoadButton", {1, 0.5f}, {-370, 0},
                                                   {280, 70}, ShellLook::kAccent);
    slot->loadButton = engine::Ref<engine::Button>(load);
    // A size smaller than the menus' buttons, so the longest of the languages' words fit.
    MenuWidgets::FirstText(&load->gameObject())->SetFontSize(24);
    load->onClick.AddListener([self] {
        if (self) self->Button_LoadSaveGame();
    });
    engine::Button* remove = MenuWidgets::TextButton(row, "DeleteButton", {1, 0.5f}, {-115, 0},
                                                     {190, 70}, ShellLook::kMuted);
    slot->deleteButton = engine::Ref<engine::Button>(remove);
    MenuWidgets::FirstText(&remove->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Delete));
    remove->onClick.AddListener([self] {
        if (self) self->Button_DeleteSaveGame();
    });
    if (child) return slot;

    engine::RectTransform* background =
        MenuWidgets::Box("ExpandBackground", row, {0, 0.5f}, {60, 0}, {80, 80});
    MenuWidgets::Fill(background, ShellLook::kMuted)->SetRaycastTarget(false);
    slot->expandButtonBackground = engine::Ref<engine::GameObject>(&background->gameObject());
    engine::Button* expand = ExpandButton(row);
    expand->onClick.AddListener([self] {
        if (self) self->ExpandSaveGames(true);
    });
    slot->expandButton = engine::Ref<engine::Button>(expand);

    // Under the row, so the older saves move with it when the slot is lifted to its cell's top.
    engine::RectTransform* children =
        MenuWidgets::Box("Children", row, {0.5f, 0}, {0, 0}, {kSlotWidth, 0});
    children->SetPivot({0.5f, 1});
    slot->childParent = engine::Ref<engine::GameObject>(&children->gameObject());
    slot->childTemplate = [](engine::GameObject& parent) {
        const int index = static_cast<int>(parent.transform().ChildCount());
        return BuildSlot(parent, "ChildSlot" + std::to_string(index), true,
                         -10 - static_cast<float>(index) * kRowStep);
    };
    return slot;
}

// The list of slots in a masked view; its height follows the slots shown, so the bar reaches
// every save and has nothing to scroll when all of them fit.
engine::ScrollRect* BuildList(engine::GameObject& card) {
    engine::RectTransform* view =
        MenuWidgets::Box("Slots", card, {0.5f, 1}, kListPlace, {kSlotWidth, kListHeight});
    // Clear, but hit: the wheel turns the list between the slots too.
    MenuWidgets::Fill(view, {0, 0, 0, 0});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(3);
    // A whole row around a slot the keys reach, so the next one shows and Tab can go on to it.
    scroll->SetSelectionPadding(kRowStep);

    engine::RectTransform* content = MenuWidgets::Stretched("Content", view->gameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(kRowStep - SavegameSlot::kFoldedHeight);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    const engine::Vector2 barPlace{kListPlace.x + kSlotWidth / 2 + 10 + kBarWidth / 2,
                                   kListPlace.y};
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

void LoadingMenuScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("LoadingMenuCanvas", 50, scene);
    engine::GameObject* holder =
        &MenuWidgets::Stretched("LoadingMenu", canvas->gameObject())->gameObject();
    holder->SetActive(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", *holder), ShellLook::kDarkening);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", *holder, {0.5f, 0.5f}, {0, 0}, {kSlotWidth + 160, 940});
    MenuWidgets::Fill(card, {0.80f, 0.77f, 0.70f, 1});
    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -50}, {900, 70});
    MenuWidgets::Label(titleBox->gameObject(), "Text", 40, ShellLook::kInk)
        ->SetText(Localisation::ui().StartText(LocalisationUI::Start::LoadSaveGame));

    engine::ScrollRect* list = BuildList(card->gameObject());
    for (int i = 0; i < 4; ++i)
        BuildSlot(list->Content()->gameObject(), "Slot" + std::to_string(i), false);

    auto* menu = holder->AddComponent<LoadMenuController>();
    menu->priorityGroup = 30;
    menu->scroolRect = engine::Ref<engine::Scrollbar>(list->VerticalScrollbar());
    menu->list = engine::Ref<engine::ScrollRect>(list);
    menu->topSlotTemplate = [](engine::GameObject& parent) {
        return BuildSlot(parent, "Slot" + std::to_string(parent.transform().ChildCount()), false);
    };
    engine::Button* close = MenuWidgets::TextButton(card->gameObject(), "CloseButton", {0.5f, 0},
                                                    {0, 60}, {360, 80}, ShellLook::kAccent);
    MenuWidgets::FirstText(&close->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Close));
    engine::Ref<LoadMenuController> self(menu);
    close->onClick.AddListener([self] {
        if (self) self->Button_CloseMenu();
    });
    // Beside the close button, where a phone held upright still shows it.
    engine::Button* cloud = MenuWidgets::TextButton(card->gameObject(), "CloudButton", {0.5f, 0},
                                                    {-330, 60}, {240, 80}, ShellLook::kMuted);
    MenuWidgets::FirstText(&cloud->gameObject())->SetFontSize(24);
    MenuWidgets::FirstText(&cloud->gameObject())
        ->SetText(MobileCloudSaveManager::Text(LocalisationVexa::T_CLOUD_SAVE));
    cloud->onClick.AddListener([self] {
        if (self) self->Button_Cloud();
    });
    menu->cloudButton = engine::Ref<engine::GameObject>(&cloud->gameObject());
    CloudSaveScreen::Build(card->gameObject());
    holder->SetActive(true);
}
