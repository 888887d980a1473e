#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "localisation/Localisation.h"

// Derives each language's copy of the narrative set-up scripts from their one master: the
// declarations and the male and female branches of the gender functions get the forms of the
// language's gender-token table. A developer runs it by hand (apps/ink-setup); nothing in the
// game calls it.
class TranslationInkSetupCreator {
public:
#define INK_SETUP_TYPE_VALUES(X) X(historic, 0) X(meeting, 1) X(special, 2)
    ENGINE_NESTED_ENUM(SetupType, int, INK_SETUP_TYPE_VALUES)
#undef INK_SETUP_TYPE_VALUES

    static constexpr std::string_view historic_setup_master = "historic_event_setup";
    static constexpr std::string_view meeting_setup_master = "meeting_setup";
    static constexpr std::string_view special_setup_master = "special_events_setup";
    static constexpr std::string_view SEPARATOR_GenderToken = "\t";

    // Where the tool reads and writes, below one content folder.
    struct Folders {
        std::string masters;
        std::string tables;
        std::string copies;
    };
    static Folders ContentFolders(const std::string& contentRoot);
    static std::string MasterPath(const Folders& folders, SetupType type);
    static std::string TablePath(const Folders& folders, Localisation::Language language);
    static std::string CopyFolder(const Folders& folders, Localisation::Language language);

    enum class Outcome { Identical, Updated, Refused, Failed };

    // Builds one language copy of one master and stores it when it differs from the stored
    // one (or, with `dryRun`, only says so). An empty `targetDirectory` means the language's
    // own folder; a given one ends with a separator.
    static Outcome CreateSetupFiles(const Folders& folders, Localisation::Language language,
                                    SetupType setupType, const std::string& targetDirectory = {},
                                    bool dryRun = false);

    // The masters of every language in the order the tool runs them.
    static std::vector<Localisation::Language> Languages();

    // The tokens of the English table that the master assigns and the language gives no
    // form for, as "<file>:<line>: ..." lines; a copy is only written when there are none.
    static std::vector<std::string> MissingTokens(std::string_view master,
                                                  std::string_view masterFile, SetupType type,
                                                  const Localisation::TokenSlots& english,
                                                  const Localisation::TokenSlots& tokens,
                                                  Localisation::Language language);
    // What is wrong with a master's layout for the rewriting below, empty when nothing is.
    static std::string LayoutFault(std::string_view master, SetupType type);

    static std::string CreateSetupFile(SetupType type, std::string master,
                                       const Localisation::TokenSlots& tokens);
    static void DefineVariables(std::string& text, const GenderTokenSlot& tokens);
    static void FillFunction(std::string& text, const GenderTokenSlot& tokens,
                             std::string_view functionName);
    static void FillFunctionSubPart(std::string& part, const GenderTokenSlot& tokens,
                                    MemberData::Gender gender);
    // The line feed before the first function line, or where "=function" stands when no line
    // feed comes before it; npos without any function.
    static size_t BeforeFunction(std::string_view text);
    static void LazyCleanUp(std::string& text);

private:
    static std::string_view MasterName(SetupType type);
};
