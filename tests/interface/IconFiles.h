#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "interface/IconManager.h"

// Tiny pictures in the icon folder of the resources a test points the engine at.
namespace IconFiles {

inline std::string File(const std::string& name) {
    return engine::Paths::ResourcesPath() + "/" + std::string(IconManager::kFolder) + "/" + name +
           ".svg";
}

inline void Put(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    std::ofstream(File(name)) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
                                 "height=\"8\"/>";
}

// Gone from the disk and from the engine's cache: only the registry can still have it.
inline void Remove(const std::string& name) {
    std::filesystem::remove(File(name));
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace IconFiles
