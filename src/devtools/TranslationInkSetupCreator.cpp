#include "devtools/TranslationInkSetupCreator.h"

#include <algorithm>

#include "base/CSVHelper.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TextTools.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kFunctionMarker = "=function";
constexpr std::string_view kGenderFunction = "DefineGenderTokens";
constexpr std::string_view kAddedComment = "// Added via Code";
constexpr std::string_view kModifiedComment = "\t// modified via Code";
constexpr std::string_view kTerminator = "\n";

using Language = Localisation::Language;
using SetupType = TranslationInkSetupCreator::SetupType;

std::string WithoutBom(std::string text) {
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

std::string VariableName(const std::string& id) {
    return id.size() < 2 ? std::string() : id.substr(1, id.size() - 2);
}

bool BothEmpty(const GenderTokenSlot::Forms& forms) { return forms[0].empty() && forms[1].empty(); }

// The whole line around `pos`: the line feed that ends it stays; a last line without one
// keeps the text's final character.
void ReplaceLine(std::string& text, size_t pos, const std::string& line) {
    size_t start = pos == 0 ? 0 : text.rfind('\n', pos - 1);
    start = start == std::string::npos ? 0 : start + 1;
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.empty() ? 0 : text.size() - 1;
    if (end < start) end = start;
    text.replace(start, end - start, line);
}

std::string JoinBlock(const std::vector<std::string>& lines) {
    std::string block;
    for (const auto& line : lines) block += line + std::string(kTerminator);
    return block;
}

// The slot each gender function fills, in the order the rewriting runs them.
struct FilledFunction {
    size_t slot;
    std::string name;
};

std::vector<FilledFunction> FilledFunctions(SetupType type) {
    std::vector<FilledFunction> functions{{0, std::string(kGenderFunction)}};
    if (type != SetupType::historic) {
        functions.push_back({1, std::string(kGenderFunction) + "MemberTwo"});
        functions.push_back({2, std::string(kGenderFunction) + "MemberThree"});
    }
    return functions;
}

// The conditional's text of a function, as the rewriting finds it: start and length.
struct Section {
    size_t start = std::string::npos;
    size_t length = 0;
    bool closed = false;
};

Section FindSection(std::string_view text, std::string_view functionName) {
    Section section;
    size_t name = text.find(functionName);
    if (name == std::string_view::npos) return section;
    size_t s = name + functionName.size();
    size_t colon = text.find(':', s);
    section.start = colon == std::string_view::npos ? s : std::min(colon + 2, text.size());
    size_t close = text.find('}', section.start);
    section.closed = close != std::string_view::npos;
    section.length = section.closed ? close - section.start : 0;
    return section;
}

bool ReadTable(const std::string& path, Language language, Localisation::TokenSlots& tokens) {
    auto text = engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Error("The gender-token table " + path + " cannot be read.");
        return false;
    }
    Localisation::GenderTextTokenFromTable(
        CSVHelper::CreateFromString(WithoutBom(std::move(*text)),
                                    TranslationInkSetupCreator::SEPARATOR_GenderToken),
        language, tokens, true);
    return true;
}

bool HasForm(const GenderTokenSlot& slot, const std::string& name) {
    for (const auto& [id, forms] : slot.Tokens())
        if (VariableName(id) == name && !BothEmpty(forms)) return true;
    return false;
}

}  // namespace

TranslationInkSetupCreator::Folders TranslationInkSetupCreator::ContentFolders(
    const std::string& contentRoot) {
    return {contentRoot + "/Resources/Stories/Localisation/Masters/",
            contentRoot + "/localisation/", contentRoot + "/Resources/Stories/"};
}

std::string_view TranslationInkSetupCreator::MasterName(SetupType type) {
    switch (type) {
        case SetupType::historic:
            return historic_setup_master;
        case SetupType::meeting:
            return meeting_setup_master;
        case SetupType::special:
            return special_setup_master;
    }
    return {};
}

std::string TranslationInkSetupCreator::MasterPath(const Folders& folders, SetupType type) {
    return folders.masters + std::string(MasterName(type));
}

std::string TranslationInkSetupCreator::TablePath(const Folders& folders, Language language) {
    const std::string abbreviation = Localisation::Abbreviation(language);
    return folders.tables + abbreviation + "/GenderTextTokens_" + abbreviation + ".tsv";
}

std::string TranslationInkSetupCreator::CopyFolder(const Folders& folders, Language language) {
    return folders.copies + engine::Enum<Language>::Name(language) + "/Translated/Resources/";
}

std::vector<Language> TranslationInkSetupCreator::Languages() {
    return {Language::English, Language::German,   Language::French,           Language::Spanish,
            Language::Russian, Language::Japanese, Language::SimplifiedChinese};
}

size_t TranslationInkSetupCreator::BeforeFunction(std::string_view text) {
    size_t f = text.find(kFunctionMarker);
    if (f == std::string_view::npos || f < 1) return f;
    for (size_t i = f; i >= 1; --i)
        if (text[i] == '\n') return i;
    return f;
}

void TranslationInkSetupCreator::LazyCleanUp(std::string& text) {
    text = engine::TextTools::ReplaceAll(std::move(text), "=", " = ");
    text = engine::TextTools::ReplaceAll(std::move(text), "=  ", "= ");
    text = engine::TextTools::ReplaceAll(std::move(text), "  =", " =");
}

void TranslationInkSetupCreator::DefineVariables(std::string& text, const GenderTokenSlot& tokens) {
    std::vector<std::string> block{"\n" + std::string(kAddedComment)};
    for (const auto& [id, forms] : tokens.Tokens()) {
        if (BothEmpty(forms)) continue;
        const std::string probe = " " + VariableName(id) + " ";
        const std::string declaration = "VAR" + probe + "= \"" + forms[0] + "\"";
        size_t found = text.find(probe);
        if (found == std::string::npos)
            block.push_back(declaration);
        else
            ReplaceLine(text, found, declaration + std::string(kModifiedComment));
    }
    size_t at = BeforeFunction(text);
    text.insert(at == std::string::npos ? text.size() : at, JoinBlock(block));
}

void TranslationInkSetupCreator::FillFunctionSubPart(std::string& part,
                                                     const GenderTokenSlot& tokens,
                                                     MemberData::Gender gender) {
    const size_t form = gender == MemberData::Gender::female ? 1 : 0;
    std::vector<std::string> block{"\n\t\t\t" + std::string(kAddedComment)};
    for (const auto& [id, forms] : tokens.Tokens()) {
        if (BothEmpty(forms)) continue;
        const std::string probe = "~" + VariableName(id) + " ";
        const std::string assignment = "\t\t\t" + probe + "= \"" + forms[form] + "\"";
        size_t found = part.find(probe);
        if (found == std::string::npos)
            block.push_back(assignment);
        else
            ReplaceLine(part, found, assignment + std::string(kModifiedComment));
    }
    part += JoinBlock(block);
}

void TranslationInkSetupCreator::FillFunction(std::string& text, const GenderTokenSlot& tokens,
                                              std::string_view functionName) {
    const Section found = FindSection(text, functionName);
    if (found.start == std::string::npos || found.length == 0) return;
    std::string section = text.substr(found.start, found.length);
    LazyCleanUp(section);
    size_t e = section.find("else:");
    if (e == std::string::npos) return;
    size_t b = section.rfind('\n', e);
    if (b == std::string::npos || b < 1) b = e;
    size_t femaleStart = section.find('\n', b + 5);
    femaleStart = femaleStart == std::string::npos ? b + 5 : femaleStart + 1;
    femaleStart = std::min(femaleStart, section.size());

    std::string female = section.substr(femaleStart);
    FillFunctionSubPart(female, tokens, MemberData::Gender::female);
    section = section.substr(0, femaleStart) + female + section.substr(section.size() - 1);

    std::string male = section.substr(0, b);
    FillFunctionSubPart(male, tokens, MemberData::Gender::male);
    section = male + section.substr(b);
    text.replace(found.start, found.length, section);
}

std::string TranslationInkSetupCreator::CreateSetupFile(SetupType type, std::string master,
                                                        const Localisation::TokenSlots& tokens) {
    size_t p = BeforeFunction(master);
    if (p != std::string::npos) {
        std::string declarations = master.substr(0, p);
        LazyCleanUp(declarations);
        master = declarations + master.substr(p);
    }
    for (const auto& function : FilledFunctions(type)) {
        DefineVariables(master, tokens[function.slot]);
        FillFunction(master, tokens[function.slot], function.name);
    }
    return master;
}

std::string TranslationInkSetupCreator::LayoutFault(std::string_view master, SetupType type) {
    size_t p = BeforeFunction(master);
    if (p == std::string_view::npos || p == 0)
        return "no \"=function\" line after the declarations";
    for (const auto& function : FilledFunctions(type)) {
        const Section section = FindSection(master, function.name);
        if (section.start == std::string::npos) return "no function " + function.name;
        if (!section.closed || section.length == 0)
            return "the conditional of " + function.name + " has no closing \"}\"";
        if (master.substr(section.start, section.length).find("else:") == std::string_view::npos)
            return "the conditional of " + function.name + " has no \"else:\" line";
    }
    return {};
}

std::vector<std::string> TranslationInkSetupCreator::MissingTokens(
    std::string_view master, std::string_view masterFile, SetupType type,
    const Localisation::TokenSlots& english, const Localisation::TokenSlots& tokens,
    Language language) {
    std::vector<std::string> missing;
    for (const auto& function : FilledFunctions(type)) {
        const Section section = FindSection(master, function.name);
        if (section.start == std::string::npos) continue;
        const std::string_view body = master.substr(section.start, section.length);
        for (size_t at = body.find('~'); at != std::string_view::npos;
             at = body.find('~', at + 1)) {
            size_t end = body.find_first_of(" =\t\n", at + 1);
            const std::string name(body.substr(
                at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
            // Only the words the English table makes tokens of; other variables of the
            // function are the author's own.
            if (!HasForm(english[function.slot], name) || HasForm(tokens[function.slot], name))
                continue;
            const size_t offset = section.start + at;
            const size_t line =
                1 + static_cast<size_t>(std::count(
                        master.begin(), master.begin() + static_cast<long>(offset), '\n'));
            missing.push_back(std::string(masterFile) + ":" + std::to_string(line) +
                              ": the token {" + name + "} has no form in " +
                              engine::Enum<Language>::Name(language));
        }
    }
    return missing;
}

TranslationInkSetupCreator::Outcome TranslationInkSetupCreator::CreateSetupFiles(
    const Folders& folders, Language language, SetupType setupType,
    const std::string& targetDirectory, bool dryRun) {
    if (MasterName(setupType).empty()) {
        engine::Log::Info("Undefined Ink Setup Type " +
                          std::to_string(static_cast<int>(setupType)));
        return Outcome::Failed;
    }
    const std::string masterPath = MasterPath(folders, setupType);
    auto masterText = engine::Files::ReadText(masterPath);
    if (!masterText) {
        engine::Log::Error("The set-up master " + masterPath + " cannot be read.");
        return Outcome::Failed;
    }
    const std::string master = WithoutBom(std::move(*masterText));
    if (std::string fault = LayoutFault(master, setupType); !fault.empty()) {
        engine::Log::Error(masterPath + ": " + fault + "; no copy is made from it.");
        return Outcome::Refused;
    }
    Localisation::TokenSlots tokens;
    Localisation::TokenSlots english;
    const std::string tablePath = TablePath(folders, language);
    if (!ReadTable(tablePath, language, tokens) ||
        !ReadTable(TablePath(folders, Language::English), Language::English, english))
        return Outcome::Failed;
    auto missing = MissingTokens(master, masterPath, setupType, english, tokens, language);
    if (!missing.empty()) {
        for (const auto& line : missing) engine::Log::Error(line + " (" + tablePath + ")");
        return Outcome::Refused;
    }

    const std::string transformed = CreateSetupFile(setupType, master, tokens);
    const std::string folder =
        targetDirectory.empty() ? CopyFolder(folders, language) : targetDirectory;
    const std::string target = folder + std::string(MasterName(setupType));
    auto stored = engine::Files::Exists(target) ? engine::Files::ReadText(target)
                                                : std::optional<std::string>();
    const std::string languageName = engine::Enum<Language>::Name(language);
    if (stored && WithoutBom(std::move(*stored)) == transformed) {
        engine::Log::Info(languageName + "\tIdentical " + std::string(MasterName(setupType)) +
                          "\n");
        return Outcome::Identical;
    }
    if (!dryRun) {
        if (!engine::Files::DirectoryExists(folder) && !engine::Files::CreateDirectory(folder)) {
            engine::Log::Error("The folder " + folder + " cannot be made.");
            return Outcome::Failed;
        }
        if (!engine::Files::WriteText(target, std::string(kBom) + transformed)) {
            engine::Log::Error("The copy " + target + " cannot be written.");
            return Outcome::Failed;
        }
    }
    engine::Log::Info(languageName + "\tUpdated " + std::string(MasterName(setupType)) + "\n\t" +
                      VOVER_File::ShortPath(target) + "\n\n\tused as base:\n\t" +
                      VOVER_File::ShortPath(masterPath) + "\n");
    return Outcome::Updated;
}
