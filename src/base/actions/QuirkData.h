#pragma once

#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "base/actions/QuirkKey.h"

class MemberData;

// One row of the quirk table: a quirk and whether members may be given it.
class QuirkData {
public:
    using QuirkKey = keys::QuirkKey;

    QuirkKey quirkKey = QuirkKey::none;
    bool forMembers = true;

    void SerializeFromCSV(const CSVHelper::Line& line);
    static QuirkKey QuirkKeyFromString(std::string_view text);

    // Replaces both lists with the table's rows; every member quirk is free again afterwards.
    static void LoadTable(const CSVHelper& table, std::vector<QuirkData>& allQuirks,
                          std::vector<QuirkKey>& availableQuirkKeys);
};
