#pragma once

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "support/ContentSource.h"

// Without the content every test of a binary that reads it would fail on some empty table or
// crash on a missing object; one clear failure before any test runs says why instead.
class ContentCheck : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(ContentSource::Available())
            << "The game's content is not there: neither " << engine::Paths::StreamingAssetsPath()
            << "/ab_datatables nor " << ContentSource::SourceDir()
            << "/content/datatables. Run the tests through ctest, or set GAME_SOURCE_DIR to the "
               "source folder or GAME_DATA_PATH to the built data folder.";
    }
};

inline ::testing::Environment* const kContentCheck =
    ::testing::AddGlobalTestEnvironment(new ContentCheck);
