/*
 * Puts together the unlock card's object tree in code and wires its parts into a
 * CM_UnlockActionScreen. Small helpers place each part by fractions of its parent, so the card
 * scales with the canvas. Build fills the screen's fields as it creates the parts, hides the
 * finished holder and then publishes the screen as the shared instance; Register does the same and
 * also enters it in the city map's registry. The close button's text is kept in the current
 * language by a small behaviour of its own.
 */
#include "planning/UnlockCardBuilder.h"

#include <string>

#include "base/GlobalEvent.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "planning/CM_UnlockActionScreen.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

constexpr float kTitleSize = 40;

// The anchors are fractions of the parent, and the zero size delta makes the rectangle exactly the
// box between them. The card's {0.32, 0.1} to {0.92, 0.9}, for example, covers 60% of the holder's
// width and 80% of its height.
engine::GameObject& Area(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    return rect->gameObject();
}

// Raycasts are off so that the words never catch a press meant for what lies under them.
engine::Text* Words(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                    engine::Vector2 max, float size, engine::TextAnchor alignment) {
    auto* text = Area(parent, name, min, max).AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(alignment);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

// The area is the most the picture may take: with its aspect preserved, a sprite of another shape
// leaves part of the area empty rather than being stretched.
engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                       engine::Vector2 max) {
    auto* image = Area(parent, name, min, max).AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    return image;
}

// The close label follows the language, as the other cards' buttons do, also one chosen while
// the card is up.
class CloseLabel : public engine::Behaviour {
protected:
    // The label is refreshed before subscribing because the language may have changed while it was
    // disabled and not listening.
    void OnEnable() override {
        Refresh();
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &CloseLabel::Refresh);
    }
    void OnDisable() override { GlobalEvent::Change_UpdateLanguage.UnsubscribeOwner(this); }

private:
    // Without a text under the button this does nothing, so the label has to exist before this
    // behaviour is enabled.
    void Refresh() {
        if (engine::Text* text = MenuWidgets::FirstText(&gameObject()))
            text->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Close));
    }
};

}  // namespace

namespace UnlockCardBuilder {

CM_UnlockActionScreen* Build(engine::RectTransform& canvas) {
    engine::RectTransform* root = MenuWidgets::Stretched("UnlockActionScreen", canvas.gameObject());
    // The screen sits on the root and not on the holder, so hiding the holder leaves the screen's
    // own object active.
    auto* screen = root->gameObject().AddComponent<CM_UnlockActionScreen>();
    engine::GameObject& holder = MenuWidgets::Stretched("Holder", root->gameObject())->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", holder), ShellLook::kDarkening);
    // Right of the middle: the message log, drawn over every screen, keeps the left edge and
    // would cover the card's title there.
    engine::GameObject& card = Area(holder, "Card", {0.32f, 0.1f}, {0.92f, 0.9f});
    MenuWidgets::Fill(card.GetComponent<engine::RectTransform>(), ShellLook::kPaper);
    // A strip over the top 1.5% of the card, from 0.985 to 1 of its height.
    MenuWidgets::Fill(
        Area(card, "Accent", {0, 0.985f}, {1, 1}).GetComponent<engine::RectTransform>(),
        ShellLook::kAccent);
    screen->holder = engine::Ref<engine::GameObject>(&holder);

    screen->m_ActionTitle = engine::Ref<engine::Text>(Words(
        card, "Title", {0.04f, 0.85f}, {0.96f, 0.97f}, kTitleSize, engine::TextAnchor::MiddleLeft));
    screen->m_background =
        engine::Ref<engine::Image>(Picture(card, "Location", {0.04f, 0.5f}, {0.5f, 0.84f}));

    // The generated portrait takes the middle half of this frame and the two fixed portraits take
    // its left and right halves, so the areas overlap: the generated one is an alternative to the
    // fixed ones, not a neighbour.
    engine::GameObject& frame = Area(card, "PortraitFrame", {0.53f, 0.5f}, {0.96f, 0.84f});
    MenuWidgets::Fill(frame.GetComponent<engine::RectTransform>(), ShellLook::kMuted);
    screen->portraitframe = engine::Ref<engine::GameObject>(&frame);
    engine::GameObject& generated = Area(frame, "Generated", {0.25f, 0.02f}, {0.75f, 0.98f});
    screen->m_portraitContainer =
        engine::Ref<PortraitContainer>(PortraitContainer::Create(generated, "Portrait"));
    screen->fixedPortrait =
        engine::Ref<engine::Image>(Picture(frame, "FixedPortrait", {0.02f, 0.02f}, {0.49f, 0.98f}));
    engine::GameObject& secondFrame = Area(frame, "SecondFrame", {0.51f, 0.02f}, {0.98f, 0.98f});
    screen->fixedPortrait_2 =
        engine::Ref<engine::Image>(Picture(secondFrame, "FixedPortrait2", {0, 0}, {1, 1}));

    screen->m_ActionText =
        engine::Ref<engine::Text>(Words(card, "Story", {0.04f, 0.15f}, {0.96f, 0.47f},
                                        ShellLook::kLineFontSize, engine::TextAnchor::UpperLeft));

    engine::GameObject& closeArea = Area(card, "Close", {0.35f, 0.03f}, {0.65f, 0.12f});
    auto* close = closeArea.AddComponent<engine::Button>();
    close->SetTargetGraphic(
        MenuWidgets::Fill(closeArea.GetComponent<engine::RectTransform>(), ShellLook::kInk));
    // The label is made before CloseLabel is added, since that behaviour looks for the first text
    // under the button as soon as it is enabled.
    MenuWidgets::Label(closeArea, "Label", ShellLook::kLineFontSize, ShellLook::kPaper);
    closeArea.AddComponent<CloseLabel>();
    // The listener holds a reference it checks on each press, not a bare pointer, so a press after
    // the screen is gone does nothing.
    engine::Ref<CM_UnlockActionScreen> self(screen);
    close->onClick.AddListener([self] {
        if (CM_UnlockActionScreen* s = self.Get()) s->CloseScreen();
    });
    screen->closeButton = engine::Ref<engine::GameObject>(&closeArea);

    // Hidden only once the tree is complete and the fields are set.
    holder.SetActive(false);
    // A second Build replaces the instance, so the latest card is the one found through it.
    CM_UnlockActionScreen::instance = self;
    return screen;
}

CM_UnlockActionScreen* Register(engine::RectTransform& canvas, UI_CityMap& registry) {
    CM_UnlockActionScreen* screen = Build(canvas);
    registry.UnlockAction = engine::Ref<engine::Behaviour>(screen);
    return screen;
}

}  // namespace UnlockCardBuilder
