#include <limits>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "save/SaveFileCheck.h"
#include "save/SaveGameSerialiser.h"

namespace {

struct KeyNames {
    std::vector<std::string_view> names;
    template <class F>
    void operator()(std::string_view key, F&) {
        names.push_back(key);
    }
};

// The writer puts every key of the root record at the start of a line, in order, defaults
// too; a file from before the check line that lacks one of them was cut short.
std::string FirstMissingRootKey(std::string_view text) {
    std::set<std::string_view> present;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos &&
                                                      !line.empty() && line.front() != ' ' &&
                                                      line.front() != '#' && line.front() != '-')
            present.insert(line.substr(0, colon));
        start = end + 1;
    }
    SaveGame record;
    KeyNames keys;
    record.Fields(keys);
    for (std::string_view key : keys.names)
        if (!present.contains(key)) return std::string(key);
    return {};
}

// A run makes a few thousand persons at most; an id near the integer limit would make the
// next new person's id overflow.
constexpr int kMaxPersonID = std::numeric_limits<int>::max() / 2;

std::string PersonIdProblem(const DataController_serialisation& run) {
    std::vector<const std::shared_ptr<MemberData>*> people;
    for (const auto* list :
         {&run.allMemberData, &run.removedMember, &run.memberCandidates, &run.namedSupporters})
        for (const auto& person : *list) people.push_back(&person);
    for (const auto& [perk, contact] : run.playthroughProgressData.genericContacts)
        people.push_back(&contact);
    // The same person reached twice is one record; two records with one id are two persons
    // that every look-up by id would mistake for each other.
    std::map<int, const MemberData*> byID;
    for (const auto* person : people) {
        if (!*person) continue;
        const int id = (*person)->charID;
        if (id > kMaxPersonID)
            return "a person id of " + std::to_string(id) + " is beyond what a run can reach";
        const auto [known, added] = byID.emplace(id, person->get());
        if (!added && known->second != person->get())
            return "two persons share the id " + std::to_string(id) + " (" +
                   known->second->fullName() + " and " + (*person)->fullName() + ")";
    }
    return {};
}

}  // namespace

engine::IoResult SaveGameSerialiser::ParseSave(std::string_view fileName, std::string_view text,
                                               SaveGame& save) {
    const std::string name(fileName);
    if (text.size() > kMaxSaveBytes)
        return engine::IoResult::Failure(name + " is " + std::to_string(text.size()) +
                                         " bytes long, more than a save can be");
    std::string why;
    const SaveFileCheck::Result check = SaveFileCheck::Verify(text, why);
    if (check == SaveFileCheck::Result::Broken) return engine::IoResult::Failure(name + ": " + why);
    SaveGame read;
    if (engine::IoResult parsed = engine::Yaml::Read(text, read); !parsed)
        return engine::IoResult::Failure(name + ": " + parsed.error);
    if (read.version < 0 || read.version > SaveGame::NEWEST_SAVE_VERSION)
        return engine::IoResult::Failure(name + " is of save version " +
                                         std::to_string(read.version) +
                                         ", which this game cannot read");
    // A check line only proves the file is as it was written, not that everything was.
    if (read.version >= 1) {
        if (const std::string missing = FirstMissingRootKey(text); !missing.empty())
            return engine::IoResult::Failure(name + " ends before '" + missing +
                                             "': it was cut short");
    }
    if (read.savePoint == SaveGame::SavePoint::Done)
        return engine::IoResult::Failure(name + " was saved at no point that play can resume from");
    if (check == SaveFileCheck::Result::Unsealed)
        engine::Log::Warning("Save\t" + name +
                             " carries no check line; it is read as an older save.\n");
    const std::string& group = read.dataControllerSerialisation.gameSystemData.groupName;
    if (group.size() > kMaxGroupNameBytes)
        return engine::IoResult::Failure(name + ": a group name of " +
                                         std::to_string(group.size()) + " bytes");
    if (const std::string problem = PersonIdProblem(read.dataControllerSerialisation);
        !problem.empty())
        return engine::IoResult::Failure(name + ": " + problem);
    save = std::move(read);
    return engine::IoResult::Success();
}

engine::IoResult SaveGameSerialiser::ReadSaveText(std::string_view fileName, std::string& text) {
    if (!IsPlainFileName(fileName))
        return engine::IoResult::Failure("\"" + std::string(fileName) +
                                         "\" is not the name of a file in the save folder");
    const std::string path = SlotFolderPath(CurrentProfile()) + std::string(fileName);
    const std::optional<std::uintmax_t> size = engine::Files::Size(path);
    if (!size) return engine::IoResult::Failure("Couldn't find " + path + ".");
    if (*size > kMaxSaveBytes)
        return engine::IoResult::Failure(std::string(fileName) + " is " + std::to_string(*size) +
                                         " bytes long, more than a save can be");
    std::optional<std::string> read = engine::Files::ReadText(path);
    if (!read) return engine::IoResult::Failure("Couldn't read " + path + ".");
    text = std::move(*read);
    return engine::IoResult::Success();
}

engine::IoResult SaveGameSerialiser::ReadSave(std::string_view fileName, SaveGame& save,
                                              std::string& text) {
    if (engine::IoResult read = ReadSaveText(fileName, text); !read) return read;
    return ParseSave(fileName, text, save);
}
