#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/QuirkKey.h"
#include "engine/core/Enum.h"

#define BONIMALI_TYPE_VALUES(X) X(NONE, 0) X(PoliticalView, 1) X(Job, 2) X(Quirk, 3)

// Sorts trait names (political views, job groups, quirks) into the lists an action's boni and
// mali are kept in. Holds no state.
class BoniMaliHelper {
public:
    ENGINE_NESTED_ENUM(Type, int, BONIMALI_TYPE_VALUES)

    struct BoniMaliCollection {
        std::vector<MemberData::PoliticalView> politics;
        std::vector<MemberData::OccupationCategory> jobs;
        std::vector<keys::QuirkKey> quirks;

        int Length() const {
            return static_cast<int>(politics.size() + jobs.size() + quirks.size());
        }
        bool Contains(MemberData::PoliticalView view) const;
        bool Contains(MemberData::OccupationCategory job) const;
        bool Contains(keys::QuirkKey quirk) const;
        // 0..3: one for each of the person's view, job group and quirk that is listed.
        int Contains(const MemberData& member) const;
    };

    static Type RecogniseType(std::string_view text);
    // False when a non-empty entry was not a trait; the recognised entries are kept anyway.
    static bool CreateCollection(std::span<const std::string> entries, BoniMaliCollection& result);
    // Splits a Boni or Mali cell at ";" and sorts its entries.
    static bool CreateCollection(std::string_view cell, BoniMaliCollection& result);
};
