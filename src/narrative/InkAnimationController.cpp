#include "narrative/InkAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/TextTools.h"

namespace {

std::string SceneName(const engine::GameObject& object) { return object.scene().Name(); }

}  // namespace

void InkAnimationController::Command(std::string tag) {
    std::string rest = engine::TextTools::ReplaceAll(tag, "ani", "");
    auto number = engine::TextTools::ParseInt(rest);
    if (!number) {
        engine::Log::Warning(SceneName(gameObject()) + ": undefined Animation " + tag);
        return;
    }
    nextPlayed = *number;
    Play(nextPlayed);
}

engine::PlayableDirector* InkAnimationController::Play(int id) {
    engine::PlayableDirector* target = nullptr;
    if (id >= 0 && id < static_cast<int>(director.size())) target = director[id].Get();
    if (!target) {
        engine::Log::Warning("Animation/Director not present:" + SceneName(gameObject()) + " " +
                             std::to_string(id));
        return nullptr;
    }
    if (target->State() != engine::PlayState::Playing) target->Play();
    return target;
}
