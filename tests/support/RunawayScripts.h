#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"

// The installed data (`built`) with every script of the given resource folders replaced by one
// whose knot prints a line and diverts back to itself, so it never reaches a choice or an end.
// The game reads it once the data path points at the returned folder below `root`.
inline std::string DataWithRunawayScripts(const std::string& built, const std::string& root,
                                          std::initializer_list<const char*> folders) {
    namespace fs = std::filesystem;
    constexpr const char* kLoop =
        R"({"inkVersion":21,"root":[[{"->":"again"},["done",{"#n":"g-0"}],null],"done",)"
        R"({"again":["^The same words once more.","\n",{"->":"again"},null]}],"listDefs":{}})";
    const fs::path data = fs::path(root) / "runaway-data";
    fs::create_directories(data / "Resources");
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "Resources")
            fs::create_symlink(entry.path(), data / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(built) / "Resources")) {
        const fs::path target = data / "Resources" / entry.path().filename();
        bool replaced = false;
        for (const char* folder : folders) replaced |= entry.path().filename() == folder;
        if (!replaced) {
            fs::create_symlink(entry.path(), target);
            continue;
        }
        fs::create_directory(target);
        for (const auto& file : fs::directory_iterator(entry.path())) {
            if (file.path().extension() == ".json")
                std::ofstream(target / file.path().filename()) << kLoop;
            else
                fs::create_symlink(file.path(), target / file.path().filename());
        }
    }
    // Scripts read before would be handed out again from the cache.
    engine::Resources::UnloadUnusedAssets();
    return data.string();
}
