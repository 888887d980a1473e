#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "IconFiles.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryPaths.h"
#include "interface/IconManager.h"

// A resources folder of a few tiny pictures in a temporary folder, with the registry's and the
// engine's caches emptied, so each test says which pictures exist.
class IconFixture : public ::testing::Test {
protected:
    IconFixture() {
        engine::Log::SetEcho(false);
        engine::Resources::UnloadUnusedAssets();
        IconManager::Clear();
    }
    // The political views and the propaganda picture outlive Clear for the whole program, so
    // each test that needs one uses a view no other test asks for.
    ~IconFixture() override {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
    }

    static void Put(const std::string& name) { IconFiles::Put(name); }
    static void Remove(const std::string& name) { IconFiles::Remove(name); }
    static std::string NameOf(const IconManager::SVG& picture) {
        return picture ? picture->Name() : "(none)";
    }
    size_t Warnings(const std::string& text) const {
        return static_cast<size_t>(std::count_if(
            log.Entries().begin(), log.Entries().end(), [&](const engine::LogEntry& e) {
                return e.level == engine::LogLevel::Warning && e.text == text;
            }));
    }

    engine::TemporaryPaths paths;
    engine::LogCapture log;
};
