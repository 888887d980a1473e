/*
 * Builds the level-up dialog as a tree of interface objects: a canvas that carries the LevelUp
 * component and, beneath it, a darkening panel and a card with portrait, texts and buttons. The
 * pieces are stored in the component's references as they are created, and the buttons' clicks
 * lead back to the component. Panel and card are switched off before Connect runs at the very end,
 * so the dialog's entry points are handed out only once it is complete and hidden.
 */
#include "recruitment/LevelUpBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "members/PortraitContainer.h"
#include "recruitment/LevelUp.h"
#include "ui/DarkeningPanel.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

using engine::Vector2;
using Ability = MemberData::Ability;

constexpr Vector2 kCardSize{900, 800};
constexpr float kSkillWidth = 560;
constexpr float kSkillHeight = 64;
constexpr float kSkillGap = 12;
// Measured from the card's top edge, negative being down. The description ends at -124 - 156 =
// -280, so the first skill row starts 32 units below it.
constexpr float kSkillTop = -312;

// Anchors and pivot all sit in the upper left corner, so position is the offset of the child's own
// corner and size is its real size. {40, -40} with {200, 240} covers 40 to 240 across and 40 to
// 280 down.
engine::RectTransform* TopLeft(const std::string& name, engine::GameObject& parent,
                               Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* Words(engine::RectTransform* rect, float size, engine::TextAnchor alignment) {
    auto* text = rect->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(alignment);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

namespace LevelUpBuilder {

LevelUp* Build(engine::Scene scene) {
    engine::RectTransform* canvas = MenuWidgets::Canvas("LevelUpCanvas", kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    auto* dialog = root.AddComponent<LevelUp>();
    dialog->priorityGroup = MenueBase_VOVER::kPlanningPriorityGroup;

    // The darkening dims the map and holds the pointer and the keys off everything behind.
    engine::RectTransform* dark = MenuWidgets::Stretched("Darkening", root);
    MenuWidgets::Fill(dark, ShellLook::kDarkening);
    dark->gameObject().AddComponent<DarkeningPanel>();
    dialog->darkBackground = engine::Ref<engine::GameObject>(&dark->gameObject());

    engine::RectTransform* card =
        MenuWidgets::Box("LevelUpCard", root, {0.5f, 0.5f}, {0, 0}, kCardSize);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& face = card->gameObject();
    dialog->levelUpCard = engine::Ref<engine::GameObject>(&face);
    engine::RectTransform* accent = TopLeft("AccentBar", face, {0, 0}, {kCardSize.x, 10});
    MenuWidgets::Fill(accent, ShellLook::kAccent)->SetRaycastTarget(false);

    engine::RectTransform* frame = TopLeft("Portrait", face, {40, -40}, {200, 240});
    MenuWidgets::Fill(frame, ShellLook::kMuted)->SetRaycastTarget(false);
    dialog->levelUpMemberPortrait =
        engine::Ref<PortraitContainer>(PortraitContainer::Create(frame->gameObject(), "Layers"));

    dialog->title = engine::Ref<engine::Text>(
        Words(TopLeft("Title", face, {272, -40}, {588, 72}), 42, engine::TextAnchor::MiddleLeft));
    dialog->descriptionText =
        engine::Ref<engine::Text>(Words(TopLeft("Description", face, {272, -124}, {588, 156}),
                                        ShellLook::kLineFontSize, engine::TextAnchor::UpperLeft));

    // Centres the skill column: (900 - 560) / 2 leaves 170 units on either side.
    const float left = (kCardSize.x - kSkillWidth) / 2;
    float y = kSkillTop;
    // The order here is the order of the rows from top to bottom. Each skill is paired with the
    // address of the dialog's text reference, which the loop fills with the label it creates.
    const std::pair<Ability, engine::Ref<engine::Text>*> skills[] = {
        {Ability::conspiracy, &dialog->conspiracyText},
        {Ability::empathy, &dialog->empathyText},
        {Ability::propaganda, &dialog->propagandaText},
        {Ability::strength, &dialog->strengthText},
        {Ability::literacy, &dialog->literacyText}};
    engine::Ref<LevelUp> self(dialog);
    for (const auto& [skill, text] : skills) {
        engine::RectTransform* place = TopLeft("Skill_" + engine::Enum<Ability>::Name(skill), face,
                                               {left, y}, {kSkillWidth, kSkillHeight});
        engine::Image* fill = MenuWidgets::Fill(place, ShellLook::kInk);
        auto* button = place->gameObject().AddComponent<engine::Button>();
        button->SetTargetGraphic(fill);
        engine::Text* label = MenuWidgets::Label(place->gameObject(), "Label",
                                                 ShellLook::kLineFontSize, ShellLook::kPaper);
        *text = engine::Ref<engine::Text>(label);
        // Both captures are copies: each button keeps its own skill after the loop moves on, and
        // the reference is asked again at every click, so a click does nothing once the dialog is
        // gone.
        button->onClick.AddListener([self, skill] {
            if (LevelUp* d = self.Get()) d->LevelUpMember(skill);
        });
        y -= kSkillHeight + kSkillGap;
    }

    // Each row moved y down by 76, so five rows bring it from -312 to -692. The back button starts
    // at -716 and ends at -780, 20 units above the card's lower edge.
    engine::RectTransform* back =
        TopLeft("Back", face, {(kCardSize.x - 320) / 2, y - 24}, {320, kSkillHeight});
    engine::Image* backFill = MenuWidgets::Fill(back, ShellLook::kMuted);
    auto* backButton = back->gameObject().AddComponent<engine::Button>();
    backButton->SetTargetGraphic(backFill);
    MenuWidgets::Label(back->gameObject(), "Label", ShellLook::kLineFontSize, ShellLook::kPaper);
    backButton->onClick.AddListener([self] {
        if (LevelUp* d = self.Get()) d->Button_Back();
    });
    dialog->backButton = engine::Ref<engine::Button>(backButton);

    // Only these two children are hidden; the canvas object with the LevelUp component stays
    // active.
    dark->gameObject().SetActive(false);
    face.SetActive(false);
    LevelUp::Connect();
    return dialog;
}

}  // namespace LevelUpBuilder
