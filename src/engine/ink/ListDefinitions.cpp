#include "engine/ink/ListDefinitions.h"

#include <algorithm>

namespace engine::ink {

void ListDefinitions::AddOrigin(std::string name,
                                std::vector<std::pair<std::string, int32_t>> items) {
    const auto originId = static_cast<int32_t>(origins_.size());
    for (auto& [itemName, value] : items) {
        ListItem item;
        item.origin = originId;
        item.fullName = name + "." + itemName;
        item.name = std::move(itemName);
        item.value = value;
        items_.push_back(std::move(item));
    }
    originByName_[name] = originId;
    origins_.push_back(ListOrigin{std::move(name), {}});
}

void ListDefinitions::Finalise() {
    std::stable_sort(items_.begin(), items_.end(), [this](const ListItem& a, const ListItem& b) {
        if (a.value != b.value) return a.value < b.value;
        return origins_[static_cast<size_t>(a.origin)].name <
               origins_[static_cast<size_t>(b.origin)].name;
    });
    for (auto& o : origins_) o.items.clear();
    itemByName_.clear();
    std::unordered_map<std::string, int> shortNameUses;
    for (const auto& item : items_) ++shortNameUses[item.name];
    for (size_t id = 0; id < items_.size(); ++id) {
        const auto& item = items_[id];
        origins_[static_cast<size_t>(item.origin)].items.push_back(static_cast<int32_t>(id));
        itemByName_[item.fullName] = static_cast<int32_t>(id);
        if (shortNameUses[item.name] == 1) itemByName_[item.name] = static_cast<int32_t>(id);
    }
}

int32_t ListDefinitions::FindOrigin(std::string_view name) const {
    auto it = originByName_.find(std::string(name));
    return it == originByName_.end() ? -1 : it->second;
}

int32_t ListDefinitions::FindItem(std::string_view name) const {
    auto it = itemByName_.find(std::string(name));
    return it == itemByName_.end() ? -1 : it->second;
}

int32_t ListDefinitions::ItemWithValue(int32_t origin, int32_t value) const {
    if (origin < 0 || static_cast<size_t>(origin) >= origins_.size()) return -1;
    for (int32_t id : origins_[static_cast<size_t>(origin)].items) {
        if (items_[static_cast<size_t>(id)].value == value) return id;
    }
    return -1;
}

}  // namespace engine::ink
