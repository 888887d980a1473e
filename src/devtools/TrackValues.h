#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends rows of tracked values to text tables in the tracked folder of the persistent data,
// for balancing runs to read afterwards. Nothing in the game calls it; it is there to be used.
class TrackValues {
public:
    using Row = std::vector<std::string>;

    // False, with a log line, when the name would leave the tracked folder or the table cannot
    // be written; what a table already holds is never rewritten.
    static bool Write(std::string_view tableName, const std::vector<Row>& values,
                      const std::vector<std::string>& columnames, std::string_view separator);
    // One row, with the player and the week put in front of it.
    static bool Write(std::string_view tableName, Row values,
                      const std::vector<std::string>& columnames, std::string_view separator);
    // The column names with "Player" and "Week" in front (none stays none), and the row with
    // the player's short name and the current week in front; both unchanged without a run.
    static std::vector<std::string> VOVER_Extend(Row& values,
                                                 const std::vector<std::string>& columnames);

    // The file a table name is written to: the name itself when it holds a ".", else the name,
    // "_" and the version without "VOVER" and "_", then ".csv". Empty for a name that is no
    // plain file name.
    static std::string FileName(std::string_view tableName, std::string version);
    static std::string FileName(std::string_view tableName);
};
