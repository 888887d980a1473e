/*
 * Puts an object's replacement picture on its image and vector renderer, and repeats that for
 * active toggles when the setting is written.
 */
#include "interface/SwastikaToggle.h"

#include "engine/core/GameObject.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Image.h"
#include "interface/IconManager.h"

void SwastikaToggle::SetNoSwastikas([[maybe_unused]] bool value) {
    noSwastikas_ = true;
    // Emptied before Changed is raised, so a listener that asks for icons again finds no old
    // entries.
    IconManager::Clear();
    for (SwastikaToggle* toggle : engine::FindObjectsOfType<SwastikaToggle>())
        if (toggle->gameObject().ActiveInHierarchy()) toggle->Activate();
    Changed.Raise();
}

void SwastikaToggle::Activate() {
    if (!noSwastikaVersion) return;
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->SetVectorImage(noSwastikaVersion);
    if (auto* renderer = gameObject().GetComponent<engine::VectorRenderer>())
        renderer->SetVectorImage(noSwastikaVersion);
}
