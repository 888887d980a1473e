#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Yaml.h"

// The gameplay numbers a scene leaves to content: "tuning/<Scene>.yaml" in the data folder,
// read through the same field lists as the saves, so balancing needs no rebuild. A missing or
// broken file is logged and leaves the record as the scene builder set it.
class SceneTuning {
public:
    static std::string PathOf(std::string_view scene);

    template <class T>
    static bool Read(std::string_view scene, T& record) {
        std::optional<std::string> text = ReadText(scene);
        if (!text) return false;
        engine::IoResult result = engine::Yaml::Read(*text, record);
        if (!result) {
            engine::Log::Error("Tuning\t" + PathOf(scene) + ": " + result.error);
            return false;
        }
        return true;
    }

private:
    static std::optional<std::string> ReadText(std::string_view scene);
};
