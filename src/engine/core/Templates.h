#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Named object templates: a builder fills a fresh root object. Awake and OnEnable of what the
// builder adds run once it returns, so the builder can wire references first.
using TemplateBuilder = std::function<void(GameObject& root)>;

void RegisterTemplate(std::string name, TemplateBuilder builder);
bool HasTemplate(std::string_view name);
GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
// Builds a new copy of the template the original was made from.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
