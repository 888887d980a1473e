/*
 * Builds the screen where the player picks a game mode: a title, three cards and a back button.
 * Each card is a GameModeCard that is given its mode and the text fields it fills, and its button
 * calls that card's own choose method. The back button calls the GameModeMenu component on the
 * canvas root. The shape of the screen is read once, while building, and decides whether the cards
 * form a row or a column.
 */
#include "scenes/GameModeMenuScene.h"

#include <string>

#include "base/GameSystemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/MenuShellExtras.h"
#include "ui/GameModeCard.h"
#include "ui/GameModeMenu.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {
using Mode = GameSystemData::GameMode;
constexpr engine::Color kGround{0.16f, 0.15f, 0.15f, 1};
}  // namespace

void GameModeMenuScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("GameModeMenuCanvas", 10, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), kGround);
    auto* menu = root.AddComponent<GameModeMenu>();

    engine::Text* title = MenuWidgets::Label(
        MenuWidgets::Box("Title", root, {0.5f, 1}, {0, -90}, {1200, 100})->gameObject(), "Text", 52,
        ShellLook::kPaper);
    title->SetText(Localisation::ui().OptionText(LocalisationUI::Option::GameMode));

    const Mode modes[] = {Mode::Resistance, Mode::History, Mode::Story};
    // Side by side on a wide screen; on an upright one three abreast would run off its sides,
    // so they stand one above the other, wider and lower.
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    const engine::Vector2 cardSize =
        upright ? engine::Vector2{900, 520} : engine::Vector2{500, 640};
    const engine::Vector2 textSize =
        upright ? engine::Vector2{840, 300} : engine::Vector2{440, 440};
    // The distance between card centres. In a row, 560 with cards 500 wide leaves gaps of 60; in a
    // column, 560 with cards 520 high leaves gaps of 40. The upright step is negative so that
    // later cards go down.
    const engine::Vector2 step = upright ? engine::Vector2{0, -560} : engine::Vector2{560, 0};
    // Starting one step before the middle centres exactly three cards: -560, 0 and 560 in a row,
    // or 560, 0 and -560 in a column. Another mode in the list would need a different start.
    engine::Vector2 at{-step.x, -step.y};
    for (Mode mode : modes) {
        const std::string name = "Card_" + engine::Enum<Mode>::Name(mode);
        engine::RectTransform* cardRect = MenuWidgets::Box(name, root, {0.5f, 0.5f}, at, cardSize);
        MenuWidgets::Fill(cardRect, ShellLook::kPaper);
        auto* card = cardRect->gameObject().AddComponent<GameModeCard>();
        // The loop sets the mode and both text references on the card but writes no words into
        // them; filling them is left to GameModeCard.
        card->gameMode = mode;
        engine::RectTransform* description =
            MenuWidgets::Box("Description", cardRect->gameObject(), {0.5f, 0.5f},
                             {0, upright ? 50.f : 60.f}, textSize);
        engine::Text* descriptionText = MenuWidgets::Label(
            description->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kInk);
        descriptionText->SetAlignment(engine::TextAnchor::UpperLeft);
        card->descriptionText = engine::Ref<engine::Text>(descriptionText);
        engine::Button* choose =
            MenuWidgets::TextButton(cardRect->gameObject(), "ChooseButton", {0.5f, 0}, {0, 70},
                                    {440, 96}, ShellLook::kAccent);
        card->buttonText = engine::Ref<engine::Text>(MenuWidgets::FirstText(&choose->gameObject()));
        // Each pass makes its own Ref, so every button is tied to the card it stands on.
        engine::Ref<GameModeCard> self(card);
        choose->onClick.AddListener([self] {
            if (self) self->Button_ChooseCard();
        });
        at = {at.x + step.x, at.y + step.y};
    }

    engine::Button* back = MenuWidgets::TextButton(root, "BackButton", {0, 0}, {220, 90}, {320, 84},
                                                   ShellLook::kMuted);
    MenuWidgets::FirstText(&back->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Back));
    // Captured as a Ref and tested on the click, like the cards above, since the button may still
    // report a click after the menu component is gone.
    engine::Ref<GameModeMenu> self(menu);
    back->onClick.AddListener([self] {
        if (self) self->Button_ReturnToMainMenu();
    });
}
