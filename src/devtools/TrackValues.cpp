/*
 * Turns a table name into a file name, puts the player and the week in front of a single row, and
 * appends the rows as CSV text to a file in the tracked folder. The one-row Write goes through
 * VOVER_Extend and then the many-row Write, which adds nothing to its rows. Names are checked
 * before the disk is touched, and each failure is logged and answered with false.
 */
#include "devtools/TrackValues.h"

#include "base/CSVHelper.h"
#include "base/VOVER_File.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TextTools.h"
#include "game/DataController.h"

namespace {

constexpr std::string_view kLineBreak = "\n";

// A table is one file right in the tracked folder: no folders, no way up, nothing hidden.
bool PlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    // The cast to unsigned keeps bytes above 127, such as those of UTF-8 letters, from counting as
    // negative and being refused as control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

}  // namespace

std::string TrackValues::FileName(std::string_view tableName) {
    return FileName(tableName, engine::Application::Version());
}

std::string TrackValues::FileName(std::string_view tableName, std::string version) {
    if (!PlainFileName(tableName)) return {};
    std::string name(tableName);
    // "Balance" with version "VOVER_1_2" becomes "Balance_12.csv", while "Balance.txt" is kept as
    // it is.
    if (name.find('.') == std::string::npos) {
        version = engine::TextTools::ReplaceAll(version, "VOVER", "");
        version = engine::TextTools::ReplaceAll(version, "_", "");
        name += "_" + version + ".csv";
    }
    // Checked again because the version is now part of the name and could bring in a character
    // such as a slash.
    return PlainFileName(name) ? name : std::string();
}

bool TrackValues::Write(std::string_view tableName, const std::vector<Row>& values,
                        const std::vector<std::string>&, std::string_view separator) {
    const std::string file = FileName(tableName);
    if (file.empty()) {
        engine::Log::Error("Tracked\tThe table name \"" + std::string(tableName) +
                           "\" is no plain file name of the tracked folder; nothing is written.");
        return false;
    }
    const std::string folder = VOVER_File::DIR_DataTable_Tracked();
    if (!engine::Files::DirectoryExists(folder) && !engine::Files::CreateDirectory(folder)) {
        engine::Log::Error("Tracked\tThe tracked folder " + folder + " cannot be made.");
        return false;
    }
    // Joined without a separator, so the folder's text has to end with one.
    const std::string path = folder + file;
    // The line break goes in front of the rows, so they begin on a new line even if the table's
    // last line was left open.
    if (engine::Files::DirectoryExists(path) ||
        !engine::Files::AppendText(
            path, std::string(kLineBreak) + CSVHelper::GenerateCSVstring(values, {}, separator))) {
        engine::Log::Error(
            "Tracked\tThe tracked table " + path +
            " cannot be written to; its rows are lost, the table is left as it was.");
        return false;
    }
    return true;
}

bool TrackValues::Write(std::string_view tableName, Row values,
                        const std::vector<std::string>& columnames, std::string_view separator) {
    VOVER_Extend(values, columnames);
    return Write(tableName, std::vector<Row>{std::move(values)}, {}, separator);
}

std::vector<std::string> TrackValues::VOVER_Extend(Row& values,
                                                   const std::vector<std::string>& columnames) {
    const DataController* run = DataController::instance.Get();
    if (!run) return columnames;
    std::string player;
    if (const auto& person = run->Player()) {
        player = person->surName;
        // Only the first character of lastName is kept: "Anna" and "Berg" give "Anna B.".
        if (!person->lastName.empty()) player += " " + person->lastName.substr(0, 1) + ".";
    }
    // Without a player the first cell is empty but still inserted, so the week stays in the second
    // column. The row is extended even when there are no column names.
    values.insert(values.begin(), {player, std::to_string(run->GetCurrentWeek())});
    if (columnames.empty()) return {};
    std::vector<std::string> extended{"Player", "Week"};
    extended.insert(extended.end(), columnames.begin(), columnames.end());
    return extended;
}
