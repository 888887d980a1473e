#include "interface/SwastikaToggle.h"

#include "interface/IconManager.h"

void SwastikaToggle::SetNoSwastikas([[maybe_unused]] bool value) {
    noSwastikas_ = true;
    IconManager::Clear();
}
