#include "engine/ink/InkList.h"

#include <algorithm>

namespace engine::ink {

bool InkList::Contains(int32_t item) const {
    return std::binary_search(items.begin(), items.end(), item);
}

}  // namespace engine::ink
