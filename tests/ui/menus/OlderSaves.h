#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Yaml.h"
#include "save/SaveGameSerialiser.h"

// The saves a group keeps over a long run, weeks 2 up to `count` beside the week-1 save
// `first`, each a copy of it with its own week, date and later creation time. A week's save
// prunes the group's older ones, so a run of saves made in a test keeps fewer than that.
// They are entered into the index as they are written.
// Newest first, as the load menu lists them.
inline std::vector<std::string> WriteOlderSaves(const std::string& first, int count) {
    std::vector<std::string> names{first};
    std::optional<SaveGame> save = SaveGameSerialiser::PreLoad(first);
    EXPECT_TRUE(save) << first;
    if (!save) return names;
    for (int week = 2; week <= count; ++week) {
        const std::string two = (week < 10 ? "0" : "") + std::to_string(week);
        const std::string name = "autosave_193302" + two + "_25121719" + two + ".yaml";
        save->dataControllerSerialisation.week = week;
        std::string text;
        EXPECT_TRUE(engine::Yaml::Write(*save, text));
        EXPECT_TRUE(SaveGameSerialiser::WriteStreamToFile(0, name, text)) << name;
        // Entered into the index as the game's own save enters it: the menu reads the index.
        if (SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get())
            saves->AddSaveGameToList(&*save, name, true);
        names.insert(names.begin(), name);
    }
    return names;
}
