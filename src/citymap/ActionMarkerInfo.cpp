/*
 * Chooses what a marker's two icon slots and their background show. Setup first asks
 * RequirementsMissing, which fills the slots with what still stands in the way of the action; if
 * it reports nothing, the slots show the required skills instead. Both ways end in Layout, which
 * reads the icons' enabled state, so it has to run after they are set.
 */
#include "citymap/ActionMarkerInfo.h"

#include <utility>
#include <vector>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "interface/IconManager.h"

namespace {

using Ability = MemberData::Ability;
using Item = ItemData::ItemKey;

// An empty picture clears the image but still enables the icon, so IconShown reports the slot as
// used.
void Show(engine::VectorRenderer* icon, const IconManager::SVG& picture, engine::Vector3 scale) {
    if (!icon) return;
    icon->SetVectorImage(picture ? engine::Picture::Of(picture) : nullptr);
    icon->transform().SetLocalScale(scale);
    icon->SetEnabled(true);
}

void Disable(engine::VectorRenderer* icon) {
    if (icon) icon->SetEnabled(false);
}

bool IconShown(const engine::VectorRenderer* icon) { return icon && icon->Enabled(); }

}  // namespace

// Factors that adjust single pictures within the common slot; an ability not listed keeps its
// size.
float ActionMarkerInfo::AbilityScale(Ability ability) {
    switch (ability) {
        case Ability::conspiracy:
            return 1.3f;
        case Ability::empathy:
            return 1.2f;
        case Ability::propaganda:
            return 1.05f;
        case Ability::strength:
            return 0.35f;
        case Ability::literacy:
            return 0.75f;
        default:
            return 1;
    }
}

float ActionMarkerInfo::ItemScale(Item item) {
    switch (item) {
        case Item::MONEY:
        case Item::SA_UNIFORM:
            return 1.1f;
        case Item::PAPER:
            return 0.45f;
        case Item::BOOKS:
        case Item::CRITICAL_LEAFLETS:
        case Item::GASOLINE:
            return 0.35f;
        case Item::INTEL:
        case Item::PAINT:
            return 0.5f;
        case Item::CRITICAL_INTEL:
        case Item::TRUCK:
            return 0.33f;
        case Item::FIRE_DEVICE:
            return 0.4f;
        default:
            return 1;
    }
}

void ActionMarkerInfo::SetupSkill(engine::VectorRenderer* icon, Ability ability) {
    if (ability == Ability::none) {
        Disable(icon);
        return;
    }
    // Propaganda's full picture blurs at marker size; a simpler one is drawn for small screens.
    const IconManager::SVG picture = ability == Ability::propaganda
                                         ? IconManager::GetPropagandaMobileVersion()
                                         : IconManager::GetSVG(ability);
    Show(icon, picture, one * AbilityScale(ability));
}

void ActionMarkerInfo::SetupItem(engine::VectorRenderer* icon, Item item) {
    Show(icon, IconManager::GetSVG(item), one * ItemScale(item));
}

void ActionMarkerInfo::SetupAction(engine::VectorRenderer* icon, keys::ActionType type,
                                   float factor) {
    Show(icon, IconManager::GetSVG(type), one * factor);
}

// Fills the slots with the first obstacle found and returns true, or returns false when there is
// none to show. A locked action shows one icon, with lacking support taking precedence over a
// lacking token. An unlocked one shows the items the group is short of.
bool ActionMarkerInfo::RequirementsMissing(const ActionData& actionData) {
    engine::VectorRenderer* first = skill_1_icon.Get();
    engine::VectorRenderer* second = skill_2_icon.Get();
    if (!actionData.Unlocked()) {
        if (actionData.supportToUnlockChapter > RunState::Support()) {
            SetupItem(first, Item::SUPPORTER);
            Disable(second);
            return true;
        }
        if (!actionData.RequiredTokenPresent()) {
            SetupAction(first, keys::ActionType::MAKE_CONTACT, kContactScale);
            Disable(second);
            return true;
        }
        // Locked for some other reason: the slots are untouched here, and Setup goes on to fill
        // them with the skills.
        return false;
    }
    std::vector<Item> lacking;
    // Owning part of the amount still counts as lacking: with 2 owned of 3 required, the item is
    // listed.
    for (const ActionData::RequiredItem& required : actionData.requiredItems)
        if (RunState::GroupOwned(required.key) < required.amount) lacking.push_back(required.key);
    Disable(first);
    Disable(second);
    // There are two slots, so three or more lacking items are logged and not shown; the false
    // result makes Setup fall back to the skills.
    if (lacking.size() > 2) {
        engine::Log::Error("There are too many requirements for this mission, to display it");
        return false;
    }
    if (!lacking.empty()) SetupItem(first, lacking[0]);
    if (lacking.size() == 2) SetupItem(second, lacking[1]);
    return !lacking.empty();
}

// Null data leaves the slots and background as they were.
void ActionMarkerInfo::Setup(const ActionData* actionData) {
    if (!actionData) return;
    engine::SpriteRenderer* background = bg.Get();
    if (RequirementsMissing(*actionData)) {
        if (background) {
            background->SetSprite(bgInactiveSprite);
            background->SetEnabled(true);
        }
        Layout();
        return;
    }
    if (background) background->SetSprite(bgActiveSprite);
    engine::VectorRenderer* first = skill_1_icon.Get();
    engine::VectorRenderer* second = skill_2_icon.Get();
    // Clears scales left by an earlier setup, because SetupSkill does not touch the scale of a
    // slot it disables.
    for (engine::VectorRenderer* icon : {first, second})
        if (icon) icon->transform().SetLocalScale(one);
    const Ability a = actionData->required_skill_1;
    const Ability b = actionData->required_skill_2;
    SetupSkill(first, a);
    SetupSkill(second, b);
    // Puts the ability with the lower enum value in the first slot, so the same pair looks alike
    // whichever way round the data lists it. The scales are swapped with the pictures, as they
    // belong to the picture and not to the slot.
    if (first && second && a != Ability::none && b != Ability::none &&
        static_cast<int>(a) > static_cast<int>(b)) {
        engine::PicturePtr picture = first->VectorImage();
        first->SetVectorImage(second->VectorImage());
        second->SetVectorImage(std::move(picture));
        const engine::Vector3 scale = first->transform().LocalScale();
        first->transform().SetLocalScale(second->transform().LocalScale());
        second->transform().SetLocalScale(scale);
    }
    // An action that needs no skill shows no background either.
    if (background) background->SetEnabled(IconShown(first) || IconShown(second));
    Layout();
}

// The second icon alone decides the spacing: while it is shown the slots sit at minus and plus
// `kIconSpacing`, otherwise both return to the centre, where a single first icon belongs.
void ActionMarkerInfo::Layout() {
    engine::VectorRenderer* first = skill_1_icon.Get();
    engine::VectorRenderer* second = skill_2_icon.Get();
    const bool pair = IconShown(second);
    const engine::Vector3 left = pair ? engine::Vector3{-kIconSpacing, 0, 0} : engine::Vector3{};
    const engine::Vector3 right = pair ? engine::Vector3{kIconSpacing, 0, 0} : engine::Vector3{};
    if (first) first->transform().SetLocalPosition(left);
    if (second) second->transform().SetLocalPosition(right);
}
