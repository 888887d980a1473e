#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/VOVER_Option_Const.h"
#include "base/actions/ActionKey.h"
#include "base/actions/QuirkKey.h"
#include "base/keys/DisruptionResult.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/io/VectorImage.h"
#include "localisation/TooltipTexts.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

// clang-format off
#define TOOLTIP_TYPE_VALUES(X)                                                                  \
    X(Item, 0) X(Ability, 1) X(Action, 2) X(DisruptionResult, 3) X(Unsorted, 4) X(Map, 5)       \
        X(District, 6) X(PoliticalView, 7) X(OccupationCathegory, 8) X(Quirk, 9)                \
            X(MaritalStatus, 10) X(MemberStatus, 11) X(Option, 12) X(PersecutedOrigin, 13)      \
                X(PersecutedSafeHaven, 14) X(Escalation, 15)
// clang-format on
// clang-format off
#define TOOLTIP_UNSORTED_VALUES(X)                                                              \
    X(Moral, 0) X(Arrested, 1) X(Injured, 2) X(LevelUp, 3) X(RequiredMember, 4)                 \
        X(SuccessChance, 5) X(Risk, 6) X(FalseIdentity, 7) X(Mission_Item, 8)                   \
            X(Mission_LifeTime, 9) X(OneTime_Item, 10) X(OneTime_Mission, 11)                   \
                X(Repeatable_Mission, 12) X(Reusable_Item, 13) X(HeatWarning, 14)               \
                    X(NumberOfUses, 15) X(BoostsMorale, 16) X(SolvedByPerk, 17) X(Contacts, 18) \
                        X(Heat, 19) X(Preparation, 20) X(Danger, 21) X(MissionLevel, 22) \
                            X(WeeksLeft, 23) X(NextMilestone, 24) \
                                X(Telephone, 25) X(MeetingTable, 26)
// clang-format on
#define TOOLTIP_MAP_VALUES(X) X(SAmember, 0) X(Gestapo, 1) X(Wehrmacht, 2) X(SovietSoldier, 3)

// The hover card of game terms, and the store of their titles and descriptions. The static
// side works without a card (the names of items and districts, the glossary and the screens
// read it); the component is the one card, placed beside the pointer and shown after a delay
// so that sweeping the mouse over a row of icons does not flicker cards.
class Tooltip : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(TooltipType, int, TOOLTIP_TYPE_VALUES)
    ENGINE_NESTED_ENUM(Unsorted, int, TOOLTIP_UNSORTED_VALUES)
    ENGINE_NESTED_ENUM(Map, int, TOOLTIP_MAP_VALUES)
    using SVG = std::shared_ptr<engine::VectorImage>;

    static inline engine::Ref<Tooltip> instance;
    // Seconds between a show request and the card appearing.
    static inline float delayToShow = VOVER_Option_Const::Tooltip_Delay_Default;
    static inline auto& descriptions = TooltipTexts::descriptions;
    static inline auto& titles = TooltipTexts::titles;

    static void LoadTooltips(Localisation::Language language) {
        TooltipTexts::LoadTooltips(language);
    }
    static std::string Title(std::string_view descriptionID, MemberData::Gender gender) {
        return TooltipTexts::Title(descriptionID, gender);
    }
    static std::string Description(std::string_view descriptionID) {
        return TooltipTexts::Description(descriptionID);
    }
    static std::string Description(keys::DistrictKey district) {
        return TooltipTexts::Description(district);
    }

    static void ShowItem(ItemData::ItemKey shownItem);
    static void ShowAction(keys::ActionKey action, keys::DistrictKey district);
    static void ShowElement(int id, TooltipType type);
    static void Hide();
    // A finger has no hover: its press shows the card and the next press, anywhere, hides it.
    static void TouchPressed(int id, TooltipType type, MemberData::Gender gender);

    TooltipType tooltipType = TooltipType::Item;
    MemberData::Gender usedGender = MemberData::Gender::male;
    ItemData::ItemKey item = ItemData::ItemKey::NONE;
    MemberData::Ability ability = MemberData::Ability::none;
    keys::DisruptionResult disruptionResult = keys::DisruptionResult::NOPROBLEM;
    keys::ActionKey action = keys::ActionKey::NONE;
    keys::DistrictKey district = keys::DistrictKey::MITTE;
    Unsorted unsorted = Unsorted::Moral;
    Map map = Map::SAmember;
    MemberData::Status memberStatus = MemberData::Status::none;
    MemberData::PoliticalView politicalView = MemberData::PoliticalView::NONE;
    MemberData::OccupationCategory job = MemberData::OccupationCategory::NONE;
    keys::QuirkKey quirk = keys::QuirkKey::none;

    engine::Ref<engine::GameObject> tooltipCard;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titleWithIcon;
    engine::Ref<engine::Text> titleNoIcon;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> descriptionNoIcon;
    bool activated = false;
    engine::Ref<engine::Canvas> canvas;
    std::string descriptionID;
    SVG saMemberImage;
    engine::Vector2 defaultPivot{0, 0};

    void Show(bool active);
    void ActualShow();
    void UpdateText();
    void UseImage(SVG image);
    bool Visible() const;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The words of the mission texts that name people, for the actions about a partner; the
    // card in "Persistent" knows who is meant, this one leaves the tokens.
    virtual std::string ReplaceActionTokens(std::string text, keys::ActionKey shownAction) const;
    // After every fill, for a card whose size follows its text.
    virtual void Refit() {}

private:
    void FillAction();
    void SetTitle(const std::string& title);
    void SetDescription(const std::string& text);
    std::string TypeTitle(MemberData::Gender gender);
    void PlaceAtMouse();

    bool shownByTouch_ = false;
    // The frame whose press the card last answered, so one press is never read twice.
    int touchFrame_ = -1;
};
