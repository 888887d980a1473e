#pragma once

#include <string>
#include <string_view>

namespace engine::ink {
class Story;
}
class MemberData;

// What owners read from and write to a story. A variable the script lacks, or holds with
// another type, reads empty, 0 or false; writing one the script does not declare is skipped
// with a log line, so a script that needs fewer values than the game offers still runs.
class NarrativeVariables {
public:
    static std::string GetString(engine::ink::Story& story, std::string_view name);
    static int GetInt(engine::ink::Story& story, std::string_view name);
    static bool GetBool(engine::ink::Story& story, std::string_view name);
    static bool Has(engine::ink::Story& story, std::string_view name);

    static bool SetString(engine::ink::Story& story, std::string_view name, std::string value);
    static bool SetInt(engine::ink::Story& story, std::string_view name, int value);
    static bool SetBool(engine::ink::Story& story, std::string_view name, bool value);
    // A person's five role variables: `role` + "_sur_name", "_last_name", "_full_name",
    // "_gender" and "_political_view", the last as the caller words it.
    static void SetPerson(engine::ink::Story& story, const std::string& role,
                          const MemberData& person, const std::string& politicalView);
};
