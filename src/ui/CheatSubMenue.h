#pragma once

#include <functional>
#include <vector>

#include "base/ItemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "members/PerkKey.h"
#include "platform/AchivementManager.h"

namespace engine {
class Toggle;
class GameObject;
}  // namespace engine
class CheatSubMenueButton;

#define CHEAT_SUB_MENUE_TYPE_VALUES(X) X(Item, 0) X(Perk, 1) X(Achievement, 2)

// The pause menu's panel of cheat buttons: one per item kind, per perk with a bonus or per
// chosen achievement. The menu hides it every time it shows or hides; only the developer tools
// fill and open it.
class CheatSubMenue : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Type, int, CHEAT_SUB_MENUE_TYPE_VALUES)
    using AchievementData = ::AchievementData;

    Type currentType = Type::Item;
    std::vector<engine::Ref<CheatSubMenueButton>> eventButtons;
    std::vector<ItemData::ItemKey> unwantedItems{
        ItemData::ItemKey::NONE, ItemData::ItemKey::SUPPORTER, ItemData::ItemKey::ATTACK_TARGET,
        ItemData::ItemKey::RANDOM};
    std::vector<int> wantedAchivementIDs;
    std::vector<ItemData::ItemKey> itemTypes;
    std::vector<keys::PerkKey> bonusPerkKeys;
    // Where the buttons go; the panel itself when unset.
    engine::Ref<engine::GameObject> buttonParent;
    // The toggle placed in the panel; `cheatToggle` names it while the achievement list shows.
    engine::Ref<engine::Toggle> toggle;
    static inline engine::Ref<engine::Toggle> cheatToggle;
    // The end-of-week decision of the run, which lives above this panel; the scenes fill it in.
    static inline std::function<void()> newWeekPreparation;

    bool Visible() const;
    void Show(bool visible);
    void GenerateButtons(Type menueType);
    // The buttons on show.
    int ShownButtons() const;

    static void AddItem(ItemData::ItemKey item);
    static void AddPerk(keys::PerkKey perk);
    static void AddAchivement(const AchievementData& data);

private:
    bool collected_ = false;
    bool itemsRead_ = false;
    bool perksRead_ = false;
};

// One button of the cheat panel: it remembers what it grants.
class CheatSubMenueButton : public engine::Behaviour {
public:
    CheatSubMenue::Type currentType = CheatSubMenue::Type::Item;
    ItemData::ItemKey item = ItemData::ItemKey::NONE;
    keys::PerkKey perk = keys::PerkKey::NONE;
    CheatSubMenue::AchievementData data;

    void Set(ItemData::ItemKey key);
    void Set(keys::PerkKey key);
    void Set(const CheatSubMenue::AchievementData& record);
    void ButtonClicked();

private:
    void Label(const std::string& text);
};
