/*
 * Finds vector pictures by game key or file name, loads them on first request and serves them from
 * static caches afterwards. Most enum overloads build a file name from the key and go through
 * Cached; locations, disruption choices and action pictures have their own order of fallbacks. The
 * caches are shared by all callers and hold shared pointers, so Clear drops only the cache's share
 * and a picture still in use elsewhere stays alive.
 */
#include "interface/IconManager.h"

#include "base/RunState.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "interface/SwastikaToggle.h"

namespace {

template <class Key>
using Cache = std::map<Key, IconManager::SVG>;

// A static inside a function is built at its first use, so a call made during static
// initialisation still finds a finished cache.
Cache<std::string>& Ungrouped() {
    static Cache<std::string> cache;
    return cache;
}

IconManager::SVG& PropagandaMobile() {
    static IconManager::SVG picture;
    return picture;
}

// One cache per family, filled only with pictures that were found.
template <class Key>
IconManager::SVG Cached(Cache<Key>& cache, Key key, const std::string& name,
                        std::string_view warning) {
    // The key alone decides a hit; name and warning matter only on a miss. Each cache therefore
    // needs a single naming scheme.
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto picture = engine::Resources::Load<engine::VectorImage>(std::string(IconManager::kFolder) +
                                                                "/" + name);
    if (!picture) {
        engine::Log::Warning(std::string(warning) + engine::Enum<Key>::Name(key) + "\n");
        return nullptr;
    }
    cache.emplace(key, picture);
    return picture;
}

// File names are built from the enum's own names, so renaming a value also means renaming its
// asset: ItemKey::NONE asks for "NONE_icon".
template <class Key>
std::string NameOf(Key key) {
    return engine::Enum<Key>::Name(key);
}

// Cleared together; the political views are kept apart because Clear leaves them.
struct Caches {
    Cache<keys::ActionType> actionIcon;
    Cache<ItemData::ItemKey> itemIcon;
    Cache<keys::Location> locationImages;
    Cache<MemberData::Ability> abilityIcon;
    Cache<MemberData::OccupationCategory> occupationIcon;
    Cache<keys::QuirkKey> quirkIcon;
    Cache<keys::DisruptionKey> disruptionImage;
    Cache<keys::DisruptionResult> disruptionResultIcon;
    Cache<std::string> disruptionChoiceIcon;
};

Caches& Families() {
    static Caches caches;
    return caches;
}

Cache<MemberData::PoliticalView>& PoliticalIcons() {
    static Cache<MemberData::PoliticalView> cache;
    return cache;
}

}  // namespace

IconManager::SVG IconManager::GetSVG(keys::ActionType actionType) {
    return Cached(Families().actionIcon, actionType, NameOf(actionType),
                  "Couldn't find SVG for ActionType: ");
}

IconManager::SVG IconManager::GetSVG(MemberData::Ability ability) {
    return Cached(Families().abilityIcon, ability, "ability_" + NameOf(ability),
                  "Couldn't find SVG for Ability: ");
}

IconManager::SVG IconManager::GetSVG(MemberData::OccupationCategory category) {
    return Cached(Families().occupationIcon, category, "jobs_" + NameOf(category),
                  "Couldn't find SVG for OccupationCategory: ");
}

IconManager::SVG IconManager::GetSVG(MemberData::PoliticalView polView) {
    return Cached(PoliticalIcons(), polView, "politics_" + NameOf(polView),
                  "Couldn't find SVG for PoliticalView: ");
}

IconManager::SVG IconManager::GetSVG(keys::QuirkKey quirk) {
    return Cached(Families().quirkIcon, quirk, "quirk_" + NameOf(quirk),
                  "Couldn't find SVG for QuirkKey: ");
}

IconManager::SVG IconManager::GetSVG(ItemData::ItemKey item) {
    return Cached(Families().itemIcon, item, NameOf(item) + "_icon",
                  "Couldn't find SVG for Item: ");
}

IconManager::SVG IconManager::GetSVG(keys::DisruptionKey disruptionType) {
    return Cached(Families().disruptionImage, disruptionType, "drpn_type_" + NameOf(disruptionType),
                  "Couldn't find SVG for DisruptionType: ");
}

IconManager::SVG IconManager::GetSVG(keys::DisruptionResult resultType) {
    return Cached(Families().disruptionResultIcon, resultType, "drpn_outcm_" + NameOf(resultType),
                  "Couldn't find SVG for DisruptionResult Icon: ");
}

IconManager::SVG IconManager::GetSVG(keys::Location location) {
    // The cache knows the location but not which version was chosen. After the toggle changes, a
    // cached location keeps its picture until Clear.
    auto& cache = Families().locationImages;
    if (auto found = cache.find(location); found != cache.end()) return found->second;
    const std::string plain = "location_" + NameOf(location);
    SVG picture;
    const std::string variant = std::string(kFolder) + "/" + plain + "_noswk";
    // Checking first lets a location without a special version go straight to the plain one.
    if (SwastikaToggle::NoSwastikas() && engine::Resources::Exists<engine::VectorImage>(variant))
        picture = Load(plain + "_noswk");
    // Also covers a version that exists but could not be loaded.
    if (!picture) picture = Load(plain);
    if (!picture) {
        engine::Log::Warning("Couldn't find image for Location: " + NameOf(location) + "\n");
        return nullptr;
    }
    cache.emplace(location, picture);
    return picture;
}

IconManager::SVG IconManager::DisruptionChoiceSVG(const std::string& filename,
                                                  ItemData::ItemKey item) {
    auto& cache = Families().disruptionChoiceIcon;
    // Cached by file name only, so the item plays a part only while that file cannot be found.
    if (auto found = cache.find(filename); found != cache.end()) return found->second;
    if (SVG picture = Load(filename)) {
        cache.emplace(filename, picture);
        return picture;
    }
    engine::Log::Warning("Couldn't find SVG " + filename + "\n");
    // With an item given, its icon is the last resort: if that is missing too the result is null,
    // not "RANDOM_icon".
    if (item != ItemData::ItemKey::NONE) return GetSVG(item);
    return UngroupedSVG("RANDOM_icon");
}

IconManager::SVG IconManager::Load(std::string_view name) {
    return engine::Resources::Load<engine::VectorImage>(std::string(kFolder) + "/" +
                                                        std::string(name));
}

IconManager::SVG IconManager::UngroupedSVG(const std::string& filename) {
    auto& cache = Ungrouped();
    if (auto found = cache.find(filename); found != cache.end()) return found->second;
    SVG picture = Load(filename);
    if (!picture) {
        engine::Log::Warning("Couldn't find SVG " + filename + "\n");
        return nullptr;
    }
    cache.emplace(filename, picture);
    return picture;
}

// For the name "park" in chapter 2 the order is "location_park_ch2" with the suffix,
// "location_park_ch2", "location_park" with the suffix, then "location_park".
IconManager::SVG IconManager::ActionPic(std::string_view pictureName, int chapterNumber) {
    const std::string placeholder(VOVER_Const::PIC_Placeholder_ActionPic);
    if (pictureName.empty()) return UngroupedSVG(placeholder);
    const std::string noSymbol(VOVER_Const::PIC_Suffix_NoSwastika);
    const std::string base = "location_" + std::string(pictureName);
    const std::string chapter = base + "_ch" + std::to_string(chapterNumber);
    // Hits either a real file of this name or a picture filed under it by an earlier call that had
    // to fall back.
    if (SVG filed = UngroupedSVG(chapter + noSymbol)) return filed;
    SVG picture;
    // Each name that fails logs its own warning in UngroupedSVG, so one call can warn several
    // times before it finds a picture.
    for (const std::string& name : {chapter, base + noSymbol, base})
        if ((picture = UngroupedSVG(name))) break;
    // Nothing found is not filed, so a picture added later still shows.
    if (!picture) return UngroupedSVG(placeholder);
    // The name is known to be free, since the lookup above just missed it, so this entry is always
    // taken.
    AddUngroupedSVG(chapter + noSymbol, picture);
    return picture;
}

IconManager::SVG IconManager::ActionPic(const ActionData& action) {
    RunState* run = RunState::Current();
    // The empty name leads straight to the placeholder, so the chapter passed here has no effect.
    if (!run) return ActionPic("", 1);
    auto found = run->actionPics.find(action.currentActionTextID());
    // Chapter() counts from 0 and the file names from 1: a value of 0 asks for "_ch1".
    const int chapter = static_cast<int>(run->Chapter()) + 1;
    return ActionPic(found == run->actionPics.end() ? std::string_view() : found->second, chapter);
}

// The asset must not be null: UngroupedSVG would take the stored null for a hit and not try to
// load the file again.
bool IconManager::AddUngroupedSVG(const std::string& filename, SVG asset) {
    return Ungrouped().emplace(filename, std::move(asset)).second;
}

// The reference writes the loaded picture straight into the static; while it is null, each call
// tries again.
IconManager::SVG IconManager::GetPropagandaMobileVersion() {
    SVG& picture = PropagandaMobile();
    if (!picture) picture = Load("ability_propaganda_mobile");
    return picture;
}

IconManager::SVG IconManager::Bandage() { return Load("bandage"); }

// Assigning a fresh struct empties every family in it, including one added later. Pictures put in
// through AddUngroupedSVG go as well and have to be added again.
void IconManager::Clear() {
    Families() = Caches{};
    Ungrouped().clear();
}
