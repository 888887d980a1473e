#pragma once

#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "engine/core/Enum.h"

// clang-format off
#define ITEM_TYPE_VALUES(X)                                                            \
    X(NONE, 0)                                                                         \
    X(BRIBE, 1) X(PROPAGANDA, 2) X(VEHICLE, 3) X(WEAPON, 4) X(FOOD, 5) X(DECEPTION, 6) \
        X(DOCUMENTATION, 7) X(RESOURCE, 8) X(MISSION, 9) X(MORALE, 10)
// clang-format on

// clang-format off
#define ITEM_KEY_VALUES(X)                                                                         \
    X(NONE, 0)                                                                                     \
    X(MONEY, 1) X(PAPER, 2) X(LEAFLETS, 3) X(BOOKS, 4) X(INTEL, 5) X(PAINT, 6) X(EXPLOSIVES, 7) X( \
        SUPPORTER, 8) X(ATTACK_TARGET, 9) X(BICYCLE, 10) X(RANDOM, 11) X(CRITICAL_INTEL, 12)       \
        X(CAMERA, 13) X(SA_UNIFORM, 14) X(ARMY_UNIFORM, 15) X(CIVILIAN_CLOTHES, 16) X(SCHNAPS, 17) \
            X(CIGARETTES, 18) X(COAL, 19) X(FAKE_PASSPORT, 20) X(FAKE_NAZI_MEMBER_ID, 21)          \
                X(RIFLE, 22) X(CLUB, 23) X(PISTOL, 24) X(SUPPLIES, 25) X(MEDICINE, 26) X(BOMB, 27) \
                    X(CRITICAL_LEAFLETS, 28) X(GASOLINE, 29) X(FIRE_DEVICE, 30) X(TRUCK, 31)       \
                        X(CHOCOLATE, 32) X(FOOD_STAMPS, 33) X(SS_UNIFORM, 34) X(CAR, 35)           \
                            X(MISSION_ITEM, 36) X(UNKNOWN_ITEM, 37) X(RADIO_TRANSMITTER, 38)       \
                                X(TRANSISTOR, 39) X(BATTERY, 40) X(PEOPLE_PERSECUTED, 41)          \
                                    X(PEOPLE_IMPRISONED, 42) X(PEOPLE_HIDDEN, 43)                  \
                                        X(PEOPLE_RESCUED, 44) X(MEDICAMENT, 45)                    \
                                            X(DRESSING_MATERIAL, 46) X(TESTIMONY, 47)              \
                                                X(PIECE_OF_ART, 48) X(SWING_RECORD, 49)            \
                                                    X(PEOPLE_FREED, 50)
// clang-format on

// One row of the item table, and one stack in an inventory slot.
class ItemData {
public:
    ENGINE_NESTED_ENUM(Type, int, ITEM_TYPE_VALUES)
    ENGINE_NESTED_ENUM(ItemKey, int, ITEM_KEY_VALUES)

    // What an item does on a mission; an action weighs each value by its own effectivity.
    struct EffectivityModifier {
        float success = 0;
        float reward = 0;
        float risk = 0;
        float savingThrow = 0;
        friend bool operator==(const EffectivityModifier&, const EffectivityModifier&) = default;
    };

    static constexpr float COST_multiplicator = 10.0f;
    static constexpr float GAIN_multiplicator = 20.0f;
    static constexpr int kDefaultMaxStack = 1000;
    static const std::vector<ItemKey>& nonInventory();

    ItemKey itemKey = ItemKey::NONE;
    Type itemType = Type::NONE;
    int amount = 0;
    int maxStack = kDefaultMaxStack;
    float tradeValue = 0;
    int numberOfUses = 1;
    EffectivityModifier modifier;

    void SerializeFromCSV(const CSVHelper::Line& line);
    // Makes this record an empty stack of the kind, from the kind's table row.
    void Initialise(ItemKey item);

    static ItemKey ItemKeyFromString(std::string_view text);
    static Type ItemTypeFromString(std::string_view text);
    static ItemKey TransformRandomItemToRegularItem();
    static int Balancing_Cost(float difficulty, ItemKey item);
    static int Balancing_Gain(int difficulty, ItemKey item);
    static void ItemChangeFromInk(std::string_view itemChange, bool substract);
};

// Tables, saves and the story scripts refer to items by these numbers.
static_assert(engine::kDeclaredCount<ItemData::ItemKey> == 51);
static_assert(static_cast<int>(ItemData::ItemKey::PEOPLE_FREED) == 50);
