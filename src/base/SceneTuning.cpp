#include "base/SceneTuning.h"

#include "base/GameIO.h"
#include "engine/io/Files.h"

std::string SceneTuning::PathOf(std::string_view scene) {
    return GameIO::DataPath() + "/tuning/" + std::string(scene) + ".yaml";
}

std::optional<std::string> SceneTuning::ReadText(std::string_view scene) {
    const std::string path = PathOf(scene);
    if (!engine::Files::Exists(path)) {
        engine::Log::Info("Tuning\tNo " + path + ", the scene keeps its built-in values");
        return std::nullopt;
    }
    return engine::Files::ReadText(path);
}
