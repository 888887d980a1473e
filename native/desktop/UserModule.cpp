/*
 * Presents the operating system's account as the desktop's one user and keeps achievement progress
 * in a text file of the persistent folder. UserManager_initModule stores the receiver and the
 * achievement ids and loads the file. Sign-in and the achievement requests then queue tasks on the
 * worker, which answer through Send, while updates and resets change the map and rewrite the file
 * on the caller's thread. Everything shared sits in UserState behind one lock that is not
 * recursive, so a function that takes it must not be called with it held.
 */
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

#include "Internal.h"

namespace vexa_desktop {
namespace {

constexpr int32_t kInitFinished = 0;
constexpr int32_t kSignIn = 2;
constexpr int32_t kAvatarReceived = 4;
constexpr int32_t kAchievementsReceived = 5;
constexpr int32_t kAchievementsClosed = 6;
constexpr std::string_view kModule = "user";
constexpr std::string_view kFileHeader = "# achievement\tsteps\ttotal\tunlocked\n";

// Our own badge for the desktop player: a figure in a coat and hat against a dusk sky.
constexpr std::string_view kAvatar =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 "
    "128\"><rect width=\"128\" height=\"128\" fill=\"#3b4a5a\"/><circle cx=\"64\" cy=\"50\" "
    "r=\"20\" fill=\"#e8dcc4\"/><path d=\"M38 40h52l-6-10H44z\" fill=\"#1d1d1d\"/><path "
    "d=\"M24 128c4-30 20-44 40-44s36 14 40 44z\" fill=\"#7a2e22\"/></svg>";

struct Progress {
    std::uint32_t steps = 0;
    std::uint32_t total = 0;
    // Stored rather than derived from steps and total, so an achievement stays unlocked if its
    // total is raised later.
    bool unlocked = false;
};

struct UserState {
    std::mutex lock;
    std::map<std::string, std::string> backend;
    // Decides which achievements are answered and in what order; the map below may hold others as
    // well.
    std::vector<std::string> configured;
    int32_t receiver = 0;
    // Set at the first attempt to load, even if there was no file, so the file is read once until
    // ResetUser clears it.
    bool loaded = false;
    bool signedIn = false;
    std::map<std::string, Progress> achievements;
};

UserState& User() {
    static UserState state;
    return state;
}

std::string UserId() { return std::to_string(getuid()); }

// The account's full name when the system has one, else its login name.
std::string UserName() {
    if (const passwd* entry = getpwuid(getuid())) {
        std::string gecos = entry->pw_gecos ? entry->pw_gecos : "";
        // The full name is the part before the first comma: "Player One,Room 5" gives "Player
        // One". Without a comma find returns npos and the whole text stays.
        gecos = gecos.substr(0, gecos.find(','));
        if (!gecos.empty()) return gecos;
        if (entry->pw_name && *entry->pw_name) return entry->pw_name;
    }
    const char* login = std::getenv("USER");
    return login && *login ? login : "Player";
}

std::string AchievementFile() {
    const std::string folder = PersistentFolder();
    // Without a persistent folder the path is empty; loading and saving then do nothing and
    // progress lives in memory only.
    return folder.empty() ? std::string() : folder + "/platform/achievements.txt";
}

bool ParseNumber(std::string_view text, std::uint32_t& value) {
    // The whole cell has to be a number: an empty cell, "12x", "-1" and 4294967296, which is one
    // too large for 32 bits, are all rejected.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// One line: id, steps, total and 0 or 1, separated by tabs.
bool ParseLine(std::string_view line, std::string& id, Progress& progress) {
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // In the last cell tab is npos; the length is then still larger than what is left, and
        // substr cuts it to the end of the line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (cells.size() != 4 || cells[0].empty() || (cells[3] != "0" && cells[3] != "1")) return false;
    // From here on id and progress may be written even if the result is false, so callers use them
    // only on true.
    id = cells[0];
    progress.unlocked = cells[3] == "1";
    return ParseNumber(cells[1], progress.steps) && ParseNumber(cells[2], progress.total);
}

// Reads what is readable. A damaged file is kept aside before anything overwrites it, so a
// player's progress is never lost to a bad line.
void LoadLocked(UserState& user) {
    // The caller holds user.lock, here and in SaveLocked. Each function that reads or changes the
    // achievements calls this first; a save without it would overwrite the file with an incomplete
    // map.
    if (user.loaded) return;
    user.loaded = true;
    const std::string path = AchievementFile();
    std::string text;
    if (path.empty() || !ReadWhole(path, text)) return;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int damaged = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::string id;
        Progress progress;
        if (!ParseLine(line, id, progress)) {
            if (!damaged) damaged = number;
            continue;
        }
        // If an id appears twice, the later line wins.
        user.achievements[id] = progress;
    }
    // SaveLocked ends every line with a newline, so a last line without one points to a file cut
    // short, even if that line could be parsed.
    if (!text.empty() && text.back() != '\n' && !damaged) damaged = number;
    if (damaged) {
        std::error_code error;
        // An older ".damaged" copy is replaced by this one.
        std::filesystem::copy_file(path, path + ".damaged",
                                   std::filesystem::copy_options::overwrite_existing, error);
        Report("The achievement file " + path + " is damaged from line " + std::to_string(damaged) +
               "; it is kept as " + path + ".damaged and its readable entries are used.");
    }
}

void SaveLocked(const UserState& user) {
    const std::string path = AchievementFile();
    if (path.empty()) return;
    std::string text(kFileHeader);
    // Writes the whole map, including ids that are not configured, so their progress survives in
    // the file.
    for (const auto& [id, progress] : user.achievements)
        text += id + '\t' + std::to_string(progress.steps) + '\t' + std::to_string(progress.total) +
                '\t' + (progress.unlocked ? "1" : "0") + '\n';
    if (!WriteAtomically(path, text))
        Report("Could not write the achievement file " + path +
               "; the progress is kept for this session and written with the next change.");
}

// Builds one flat list: the user id, then id, percent and "true" or "false" for each configured
// achievement. Ids without stored progress are left out. It takes the lock itself and releases it
// before the result goes to Send.
std::vector<std::string> AchievementArguments(const std::string& userId) {
    UserState& user = User();
    std::lock_guard guard(user.lock);
    LoadLocked(user);
    std::vector<std::string> arguments{userId};
    for (const std::string& id : user.configured) {
        const auto found = user.achievements.find(id);
        if (found == user.achievements.end()) continue;
        const Progress& p = found->second;
        // Multiplying in 64 bits matters: 50000000 steps times 100 no longer fits into 32. The
        // division rounds down, so 199 of 200 gives 99, and a total of 0 gives 0 instead of
        // dividing by it.
        const std::uint64_t percent = p.unlocked ? 100
                                      : p.total  ? std::uint64_t(p.steps) * 100 / p.total
                                                 : 0;
        arguments.insert(arguments.end(),
                         {id, std::to_string(percent), p.unlocked ? "true" : "false"});
    }
    return arguments;
}

int32_t Receiver() {
    std::lock_guard guard(User().lock);
    return User().receiver;
}

}  // namespace

void ResetUser() {
    UserState& user = User();
    std::lock_guard guard(user.lock);
    user.backend.clear();
    user.configured.clear();
    user.receiver = 0;
    // Makes the next start read the file again, which may lie in another folder by then.
    user.loaded = false;
    user.signedIn = false;
    user.achievements.clear();
}

}  // namespace vexa_desktop

using namespace vexa_desktop;

extern "C" void UserManager_setBackendData(const char* key, const char* value) {
    if (!key || !value) return;
    std::lock_guard guard(User().lock);
    User().backend[key] = value;
}

extern "C" int32_t UserManager_initModule(int32_t receiver, const char* const* achievementIds,
                                          int32_t count) {
    {
        UserState& user = User();
        std::lock_guard guard(user.lock);
        user.receiver = receiver;
        user.configured.clear();
        // Stops at count or at the first null id, whichever comes first; a null array configures
        // none.
        for (int32_t i = 0; achievementIds && i < count && achievementIds[i]; ++i)
            user.configured.emplace_back(achievementIds[i]);
        LoadLocked(user);
    }
    RunOnWorker([receiver] { Send(receiver, kInitFinished, kModule, {"1"}); });
    return 1;
}

extern "C" char** UserManager_getDefaultUser(int32_t* count) {
    if (count) *count = 0;
    const std::string texts[] = {UserId(), UserName()};
    // The array and its two strings, user id and then name, are separate allocations, so releasing
    // the array alone does not release the strings.
    char** array = static_cast<char**>(std::malloc(sizeof(char*) * 2));
    if (!array) return nullptr;
    for (int i = 0; i < 2; ++i) array[i] = CopyOut(texts[i]);
    if (count) *count = 2;
    return array;
}

extern "C" void UserManager_signIn(const char* userId) {
    const std::string id = userId ? userId : "";
    const bool known = id == UserId();
    {
        // This block has to end before Receiver is called, since that takes the same lock.
        std::lock_guard guard(User().lock);
        // An unknown id is answered with "0" and leaves an earlier sign-in as it was.
        if (known) User().signedIn = true;
    }
    const int32_t receiver = Receiver();
    RunOnWorker([receiver, id, known] {
        Send(receiver, kSignIn, kModule, {id, known ? "1" : "0"});
        if (known) {
            // Sent from the same task, so the picture always follows the sign-in answer.
            const std::vector<std::uint8_t> picture(kAvatar.begin(), kAvatar.end());
            Send(receiver, kAvatarReceived, kModule, {id, "128", "128"}, picture);
        }
    });
}

extern "C" int32_t UserManager_isSignedIn(const char* userId) {
    std::lock_guard guard(User().lock);
    return userId && User().signedIn && userId == UserId() ? 1 : 0;
}

extern "C" void UserManager_requestAchievements(const char* userId) {
    const std::string id = userId ? userId : "";
    const int32_t receiver = Receiver();
    RunOnWorker([receiver, id] {
        // The list is built when the task runs, not when it is queued, so it includes updates made
        // in between.
        Send(receiver, kAchievementsReceived, kModule, AchievementArguments(id));
    });
}

extern "C" void UserManager_showAchievements(const char* userId) {
    const std::string id = userId ? userId : "";
    const int32_t receiver = Receiver();
    // The desktop has no achievement screen of its own; it closes at once.
    RunOnWorker([receiver, id] { Send(receiver, kAchievementsClosed, kModule, {id, "1"}); });
}

extern "C" void UserManager_updateAchievement(const char*, const char* achievementId,
                                              uint32_t steps, uint32_t totalSteps) {
    if (!achievementId || !*achievementId) return;
    UserState& user = User();
    std::lock_guard guard(user.lock);
    LoadLocked(user);
    // Creates an entry with zero steps for an id not seen before, configured or not.
    Progress& progress = user.achievements[achievementId];
    // Steps only grow: a report of 3 after one of 5 leaves 5.
    if (steps > progress.steps) progress.steps = steps;
    progress.total = totalSteps;
    // Only ever sets the flag. With 5 steps stored, a total of 10 leaves it alone and a total of 5
    // sets it; a total of 0 sets it at once.
    if (progress.steps >= totalSteps) progress.unlocked = true;
    SaveLocked(user);
}

extern "C" void UserManager_resetAchievement(const char*, const char* achievementId) {
    if (!achievementId || !*achievementId) return;
    UserState& user = User();
    std::lock_guard guard(user.lock);
    LoadLocked(user);
    // Nothing was stored for this id, so the file needs no rewrite.
    if (user.achievements.erase(achievementId) == 0) return;
    SaveLocked(user);
}
