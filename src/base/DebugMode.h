#pragma once

// Developer switches set on the scene; all off in a release.
struct DebugMode {
    bool Demo = false;
    bool skipLoadingScreen = false;
    bool showIndividualHeat = false;
    bool MissionsAlwaysDisrupted = false;
    bool detailedDisruptions = false;
    bool LogMemberStatements = false;
    bool LogNewsTexts = false;
    bool disableDragAndDrop = false;
    bool disableMemberEvents = false;
    bool disableHistoricalEvents = false;
    bool disablePlayerEvents = false;
    bool disableMissionEvents = false;
    int GeneratePotentialMember = 0;
    int startingWeek = 0;
    bool DrawFacesOutput = false;
    bool cheats = false;
    bool EnableEpilogueTest = false;
    bool killArrested = false;
    bool useScrollTextInInk = false;
};

// The switches each new run starts with: all off, unless the game was started for developers
// (--developer turns on `cheats`, which shows the pause menu's developer tools).
inline DebugMode& LaunchDebugMode() {
    static DebugMode mode;
    return mode;
}
