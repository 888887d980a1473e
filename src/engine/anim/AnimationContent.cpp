#include "engine/anim/AnimationContent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Yaml.h"

namespace engine {

namespace {

template <class T>
std::shared_ptr<T> ReadRecord(std::string_view yaml, std::string_view source) {
    auto record = std::make_shared<T>();
    IoResult result = Yaml::Read(yaml, *record);
    if (!result) {
        Log::Error(std::string(source) + ": " + result.error);
        return nullptr;
    }
    return record;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimationContent::ReadController(std::string_view yaml,
                                                                     std::string_view source) {
    auto controller = ReadRecord<AnimatorController>(yaml, source);
    if (controller)
        for (const std::string& problem : controller->Validate())
            Log::Warning(std::string(source) + ": " + problem);
    return controller;
}

std::shared_ptr<TimelineAsset> AnimationContent::ReadTimeline(std::string_view yaml,
                                                              std::string_view source) {
    return ReadRecord<TimelineAsset>(yaml, source);
}

}  // namespace engine
