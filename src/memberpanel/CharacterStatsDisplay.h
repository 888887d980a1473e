/*
 * Declares the stats panel component and defines the template that picks a trait icon's colour.
 * The panel keeps one stored member, three lists of helpful traits and three of hindering ones,
 * and a map from member buttons to pointer images. TraitColor compares a trait with the two lists
 * of its kind, so the lists decide how icons are tinted. The widget references and colours are
 * public, while the stored member and the pairing stay private behind StoredMember and
 * PairPointers.
 */
#pragma once

#include <map>
#include <span>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/QuirkKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "memberpanel/VOVER_Attribute.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class CM_MemberButtonData;
class miniTooltip;

// The stats panel of the city map: the member pointed at or selected in the member bar, with
// the traits that help or hinder the action being prepared coloured.
class CharacterStatsDisplay : public engine::Behaviour {
public:
    using View = MemberData::PoliticalView;
    using Job = MemberData::OccupationCategory;
    using Quirk = keys::QuirkKey;
    static constexpr int kHeatForOpaqueIndicator = 5;

    // One reference shared by the whole program; being inline, it needs no separate definition in
    // a source file.
    static inline engine::Ref<CharacterStatsDisplay> instance;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> characterName;
    std::vector<engine::Ref<engine::Image>> heatIcons;
    engine::Ref<engine::Image> heatLevelIndicator;
    engine::Ref<engine::Image> actionIcon;
    engine::Ref<engine::Image> woundedIcon;
    engine::Ref<engine::GameObject> lvlUpIcon;
    engine::Ref<engine::Image> jobIcon;
    engine::Ref<miniTooltip> jobMiniTooltip;
    engine::Ref<engine::Image> politicalViewIcon;
    engine::Ref<miniTooltip> politicalMiniTooltip;
    engine::Ref<engine::Image> quirkIcon;
    engine::Ref<miniTooltip> quirkMiniTooltip;
    VOVER::Attribute conspiracy, empathy, propaganda, strength, literacy;
    std::vector<engine::Ref<CM_MemberButtonData>> memberData;
    std::vector<engine::Ref<engine::Image>> memberPointer;

    // Default tints, opaque green and opaque red; TraitColor reads them on each call, so a changed
    // value counts from the next call on.
    engine::Color helpingColorIndicator{0, 1, 0, 1};
    engine::Color hinderingColorIndicator{1, 0, 0, 1};
    // One list per trait type, matched by three hindering lists below. TraitColor needs the value
    // and both lists to share one type, so views, quirks and jobs cannot be mixed.
    std::vector<View> helpfulPoliticalViews;
    std::vector<Quirk> helpfulQuirks;
    std::vector<Job> helpfulJobs;
    std::vector<View> hinderingPoliticalViews;
    std::vector<Quirk> hinderingQuirks;
    std::vector<Job> hinderingJobs;

    void UpdateIcons(CM_MemberButtonData* memberButtonData);
    void UpdatePointer(const CM_MemberButtonData* memberButtonData);
    void DisableIcons();
    void UpdateStoredMember();
    void LvlUpIconClicked();
    void DisableLvlIcon();
    void SetHelpingSkills(const std::vector<View>* politicalViews, const std::vector<Quirk>* quirks,
                          const std::vector<Job>* jobs);
    void SetHinderingSkills(const std::vector<View>* politicalViews,
                            const std::vector<Quirk>* quirks, const std::vector<Job>* jobs);

    // Hands out a plain pointer without ownership; check it for null before use.
    CM_MemberButtonData* StoredMember() const { return storedMember_.Get(); }
    // The colour a trait's icon takes: helpful before hindering, white for neither.
    template <class T>
    engine::Color TraitColor(T value, const std::vector<T>& helpful,
                             const std::vector<T>& hindering) const;
    // The heat indicator's opacity for a heat value, within 0..1.
    static float HeatAlpha(int heat);
    // Pairs the buttons with their pointers; call again after changing either list.
    void PairPointers();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Keyed by the button's address, so an entry means something only while that button exists.
    std::map<const CM_MemberButtonData*, engine::Ref<engine::Image>> memberData2Pointer_;
    engine::Ref<CM_MemberButtonData> storedMember_;
    engine::Ref<miniTooltip> actionIconTooltip_;
    std::vector<engine::Ref<engine::Image>> attributeIcons_;
};

template <class T>
engine::Color CharacterStatsDisplay::TraitColor(T value, const std::vector<T>& helpful,
                                                const std::vector<T>& hindering) const {
    // Linear search by equality; an empty list simply gives false.
    auto has = [value](const std::vector<T>& list) {
        for (const T& entry : list)
            if (entry == value) return true;
        return false;
    };
    // The order of these tests settles a trait found in both lists: with the default colours it
    // turns green, not red. With both lists empty neither test matches and the icon stays white.
    if (has(helpful)) return helpingColorIndicator;
    if (has(hindering)) return hinderingColorIndicator;
    return {1, 1, 1, 1};
}
