#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/actions/QuirkKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "interface/Tooltip.h"
#include "ui/HelpFoldOutSlide.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class CityMapController;
class HelpFoldOut;

// One term of the glossary: its icon, title and description, known by kind and value.
class HelpFoldOutEntry : public engine::Behaviour {
public:
    static constexpr std::string_view ABILITY_PREFIX = "Ability_";
    static constexpr std::string_view MEMBER_STATUS_PREFIX = "MemberStatus_";
    static constexpr std::string_view OCCUPATION_PREFIX = "OccupationCathegory_";
    static constexpr std::string_view POLITICAL_VIEW_PREFIX = "PoliticalView_";
    static constexpr std::string_view QUIRK_PREFIX = "Quirk_";
    static constexpr std::string_view ITEM_PREFIX = "Item_";
    static constexpr std::string_view UNSORTED_PREFIX = "Unsorted_";

    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::RectTransform> rectTransformInternal;
    engine::Ref<HelpFoldOut> helpFoldOut;
    engine::Ref<engine::LayoutElement> layout;

    void Setup(HelpFoldOut& owner, MemberData::Ability ability);
    void Setup(HelpFoldOut& owner, MemberData::OccupationCategory category);
    void Setup(HelpFoldOut& owner, MemberData::PoliticalView view);
    void Setup(HelpFoldOut& owner, keys::QuirkKey quirk);
    void Setup(HelpFoldOut& owner, Tooltip::Unsorted topic);
    void Setup(HelpFoldOut& owner, MemberData::Status status);
    void Setup(HelpFoldOut& owner, keys::ActionType type);
    void Setup(HelpFoldOut& owner, ItemData::ItemKey item);

    void UpdateTexts();
    // The entry's height follows its description, which the languages write at all lengths.
    void Refit();
    void SetupDescription(const std::string& key);
    static std::string GetGenderizedDescriptionText(const std::string& key);

    Tooltip::TooltipType TooltipType() const { return tooltipType_; }
    int ToolTitpId() const { return toolTitpId_; }
    engine::RectTransform* RectTransform() const { return rectTransformInternal.Get(); }
    std::string Title() const;

protected:
    void OnDestroy() override;

private:
    void Store(HelpFoldOut& owner, Tooltip::TooltipType type, int id,
               const std::shared_ptr<engine::VectorImage>& icon, bool withIcon);

    Tooltip::TooltipType tooltipType_ = Tooltip::TooltipType::Item;
    int toolTitpId_ = 0;
};

// The glossary of game terms beside the city map, built once and kept across scene loads. It
// opens at an entry when a help icon is clicked, and through its tab at the map's right edge.
class HelpFoldOut : public engine::Behaviour {
public:
    // What the city map's fold-out manager lends the glossary once it exists; without it the
    // glossary opens and closes itself from its tab.
    struct FoldOutManagerLink {
        std::function<void()> toggleHelp;
        std::function<void()> moveHelpToTheTop;
    };

    static inline engine::Ref<HelpFoldOut> instance;
    static HelpFoldOut* Instance() { return instance.Get(); }
    // The manager's answer to the handshake: it registers the glossary's canvas and opener
    // (which the glossary passes along) and takes over the tab.
    static inline engine::StaticEvent<HelpFoldOut&> RegisterHelpCanvas;
    static inline FoldOutManagerLink foldOutManager;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> HelpEntryParent;
    // Makes one more entry under the list's content.
    std::function<HelpFoldOutEntry*(engine::GameObject& parent)> entryTemplate;
    engine::Ref<engine::GameObject> opener;
    engine::Ref<engine::GameObject> AttributesHeader;
    engine::Ref<engine::GameObject> ItemsHeader;
    engine::Ref<engine::GameObject> ActionlHeader;
    engine::Ref<engine::GameObject> GeneralHeader;
    engine::Ref<engine::Canvas> canvas;
    // What shows and hides with the map: the tab and the list beside it.
    engine::Ref<engine::GameObject> shownPart;
    engine::Ref<engine::GameObject> buttonActive;
    engine::Ref<engine::GameObject> buttonInActive;

    bool textUpdateFlag = false;
    std::map<keys::ActionKey, keys::ActionType> actionIDToTypeTranslator;
    std::vector<engine::Ref<HelpFoldOutEntry>> helpEntries;
    std::vector<engine::Ref<HelpFoldOutEntry>> abilityEntries;
    std::vector<engine::Ref<HelpFoldOutEntry>> itemEntries;
    std::vector<engine::Ref<HelpFoldOutEntry>> generalEntries;
    std::vector<engine::Ref<HelpFoldOutEntry>> actionEntries;

    // The entries, once the scene objects are set.
    void SetUp();
    void ShowHelp(int id, Tooltip::TooltipType type);
    // Opens the list with the entry at its top and in front of the other fold-outs.
    void ShowEntry(HelpFoldOutEntry& entry);
    void ToggleVisibility(bool visible);
    bool Visible() const;
    // Called by the fold-out manager when it is created, and by the chapter scene for its map.
    void MissionFoldOutManagerHandshake();
    void OnClickForFoldOut();
    void FlagTextsDirty() { textUpdateFlag = true; }
    void UpdateTexts();
    // The translator of the map that is there now; a marker of an earlier week's map is gone.
    void BuildTranslator(const CityMapController& map);

    // The opener of the list.
    void Open();
    void Close();
    bool IsOpened() const;
    void InstantClose();
    // The back key: true when it closed the open list.
    static bool CloseOnBack();
    HelpFoldOutEntry* Find(int id, Tooltip::TooltipType type) const;

    // Fixed collation by title, then kind, then value, so the list reads the same everywhere.
    static bool Before(const HelpFoldOutEntry& a, const HelpFoldOutEntry& b);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshIfDirty();
    void ScrollTo(engine::RectTransform& target);
    const HelpFoldOutSlide::Slide* ListSlide() const;
    void ShowButtons(bool opened);

    mutable HelpFoldOutSlide::Slide slide_;
    mutable bool slideAsked_ = false;

    // The map the translator was built from; its end empties the translator.
    engine::Ref<CityMapController> translatorMap_;
    bool pendingHandshake_ = false;
    bool mapWasVisible_ = false;
};
