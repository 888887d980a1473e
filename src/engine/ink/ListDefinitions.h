#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::ink {

struct ListItem {
    int32_t origin = -1;
    std::string name;
    std::string fullName;
    int32_t value = 0;
};

struct ListOrigin {
    std::string name;
    std::vector<int32_t> items;
};

// Every LIST the story declares. Item ids are assigned in display order (by value, then by
// origin name), so a list kept as a sorted vector of ids is already in the order it prints.
class ListDefinitions {
public:
    void AddOrigin(std::string name, std::vector<std::pair<std::string, int32_t>> items);
    void Finalise();

    int32_t FindOrigin(std::string_view name) const;
    // "Origin.item" or an unambiguous "item"; -1 when unknown.
    int32_t FindItem(std::string_view name) const;
    int32_t ItemWithValue(int32_t origin, int32_t value) const;

    const ListItem& Item(int32_t id) const { return items_[static_cast<size_t>(id)]; }
    const ListOrigin& Origin(int32_t id) const { return origins_[static_cast<size_t>(id)]; }
    size_t OriginCount() const { return origins_.size(); }

private:
    std::vector<ListOrigin> origins_;
    std::vector<ListItem> items_;
    std::unordered_map<std::string, int32_t> originByName_;
    std::unordered_map<std::string, int32_t> itemByName_;
};

}  // namespace engine::ink
