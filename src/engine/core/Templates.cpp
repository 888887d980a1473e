#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterTemplate(std::string name, TemplateBuilder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool HasTemplate(std::string_view name) { return Registry().find(name) != Registry().end(); }

GameObject* Instantiate(std::string_view templateName, GameObject* parent) {
    auto it = Registry().find(templateName);
    if (it == Registry().end()) {
        Log::Error("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    World::ConstructionScope scope;
    GameObject* root = GameObject::Create(std::string(templateName), parent);
    root->templateName_ = std::string(templateName);
    try {
        it->second(*root);
    } catch (const std::exception& e) {
        Log::Error("Template '" + std::string(templateName) + "' failed to build: " + e.what());
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    if (original.TemplateName().empty()) {
        Log::Error("Instantiate: '" + original.Name() + "' was not made from a template");
        return nullptr;
    }
    GameObject* copy = Instantiate(original.TemplateName(), parent);
    if (copy) copy->SetName(original.Name());
    return copy;
}

}  // namespace engine
