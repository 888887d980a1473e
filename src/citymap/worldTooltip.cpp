/*
 * Links areas and figures of the city map to their tooltip cards. Enabled hooks enter themselves
 * in a shared list, which DistrictAt searches with a point-in-polygon test on each hook's outline;
 * OutlineOf produces such outlines from SVG text. ShowCard first gathers the district's obtainable
 * items from the markers in the scene and then requests the card, and leaving the hook hides the
 * card of its type.
 */
#include "citymap/worldTooltip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/actions/ActionData.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BoxCollider2D.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"

namespace {

// The list is created on first use, so it exists before the first hook enters itself. It holds
// plain pointers without owning them; OnDisable must take each one out again, or DistrictAt would
// follow a dead pointer.
std::vector<worldTooltip*>& Hooks() {
    static std::vector<worldTooltip*> hooks;
    return hooks;
}

bool StoryToken(keys::ActionKey token) {
    const std::string name = engine::Enum<keys::ActionKey>::Name(token);
    return name.starts_with("HE_") || name.starts_with("ME_");
}

}  // namespace

void worldTooltip::OnEnable() { Hooks().push_back(this); }

void worldTooltip::OnDisable() { std::erase(Hooks(), this); }

void worldTooltip::Active(bool on) {
    active = on;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void worldTooltip::PointerEnter() {}

void worldTooltip::PointerExit() {
    if (!active) return;
    switch (tooltipType) {
        case MapTooltip::Type::District:
            MapTooltip::Hide();
            break;
        case MapTooltip::Type::MapElement:
            Tooltip::Hide();
            break;
        default:
            engine::Log::Warning("Undefined for " +
                                 std::string(engine::Enum<MapTooltip::Type>::Name(tooltipType)));
    }
}

void worldTooltip::CheckItems() {
    const CityMapController* map = CityMapController::instance.Get();
    if (!map) return;
    // Keyed by localised name, so the items come out in name order. If two items share a name,
    // emplace keeps the first and the second is not listed.
    std::map<std::string, ItemData::ItemKey> byName;
    std::vector<ItemData::ItemKey> seen;
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
        const CM_ActionMarker* marker = entry.second.Get();
        if (!marker || marker->m_District != district || !marker->actionData) continue;
        const ActionData& action = *marker->actionData;
        const ItemData::ItemKey item = action.gainedItem;
        if (item == ItemData::ItemKey::NONE) continue;
        if (std::ranges::count(seen, item) > 0) continue;
        if (action.oneShotEvent == ActionData::OneShotEvent::YES_FIRED) continue;
        // A marker waiting for its story's event is no promise of the item yet.
        if (!marker->gameObject().ActiveSelf() && action.requiredTokenChapter.size() == 1 &&
            StoryToken(action.requiredTokenChapter.front()))
            continue;
        // Noted only after all the tests, so an item turned down for one marker can still be
        // accepted from another.
        seen.push_back(item);
        byName.emplace(Localisation::vars().Item(item), item);
    }
    connectedItems.clear();
    for (const auto& [name, item] : byName) connectedItems.push_back(item);
    setConnected = true;
}

void worldTooltip::ShowCard() {
    CheckItems();
    MapTooltip::Show(district, connectedItems, picture);
}

bool worldTooltip::Contains(engine::Vector2 world) const {
    // This also keeps size() - 1 below from wrapping around on an empty outline.
    if (outline.size() < 3) return false;
    // Only the position is taken off, so the outline has to be in world units and unrotated.
    const engine::Vector3 origin = transform().Position();
    const float x = world.x - origin.x, y = world.y - origin.y;
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const engine::Vector2 a = outline[i], b = outline[j];
        // Counts the edges crossed by a ray going right from the point; an odd number means
        // inside. For the square (0,0) to (2,2) and the point (1,1), only the edge at x = 2 lies
        // to the right, so the result is true. The two y tests must differ, which skips level
        // edges and so keeps the divisor from being 0, and counts a corner shared by two edges
        // correctly.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

worldTooltip* worldTooltip::DistrictAt(engine::Vector2 world) {
    // Where outlines overlap, the hook that was enabled first wins.
    for (worldTooltip* hook : Hooks())
        if (hook->active && hook->tooltipType == MapTooltip::Type::District &&
            hook->Contains(world))
            return hook;
    return nullptr;
}

std::vector<engine::Vector2> worldTooltip::OutlineOf(std::string_view svg, float pixelsPerUnit) {
    std::vector<engine::Vector2> points;
    // The copy ends in a null character, which a string_view does not promise and sscanf and
    // strtof need.
    const std::string text(svg);
    float bx = 0, by = 0, bw = 0, bh = 0;
    const std::size_t box = text.find("viewBox=\"");
    // The leading space keeps the end of another attribute, such as id=", from matching.
    const std::size_t d = text.find(" d=\"");
    if (box == std::string::npos || d == std::string::npos || pixelsPerUnit <= 0 ||
        std::sscanf(text.c_str() + box + 9, "%f %f %f %f", &bx, &by, &bw, &bh) != 4)
        return points;
    const float cx = bx + bw / 2, cy = by + bh / 2;
    const char* at = text.c_str() + d + 4;
    while (*at && *at != '"') {
        if (*at == 'M' || *at == 'L') {
            char* end = nullptr;
            const float x = std::strtof(at + 1, &end);
            // strtof leaves end where it started when it finds no number. It skips spaces but not
            // commas, so "M 10,20" yields no outline.
            if (end == at + 1) return {};
            const char* next = end;
            const float y = std::strtof(next, &end);
            if (end == next) return {};
            // SVG counts y downwards and the world upwards, hence cy - y. With the viewBox "0 0
            // 200 100" and 100 pixels per unit, the point 150 25 becomes (0.5, 0.25).
            points.push_back({(x - cx) / pixelsPerUnit, (cy - y) / pixelsPerUnit});
            at = end;
        } else if (*at == 'Z' || *at == 'z') {
            break;
        } else if (*at == ' ') {
            ++at;
        } else {
            // Curves and other commands are not outlines this map draws.
            return {};
        }
    }
    return points.size() >= 3 ? points : std::vector<engine::Vector2>{};
}
