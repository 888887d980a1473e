#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> all;
    return all;
}

}  // namespace

Drawable::~Drawable() { UnregisterDrawable(); }

const std::vector<Drawable*>& Drawable::All() { return Registry(); }

void Drawable::RegisterDrawable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void Drawable::UnregisterDrawable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
}

}  // namespace engine
