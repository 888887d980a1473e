/*
 * Fills in the name and gender tokens of localised texts. A table read for one language is sorted
 * into three slots, one for each numbered person, and each token there holds a male and a female
 * form. The Replace methods then swap a token for the form that fits the member's gender, loading
 * the table first when they find a slot empty. The slots are shared static state, so a reload
 * changes what later replacements insert. Fixed character names take a separate path through
 * vars().
 */
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"

namespace {

constexpr std::string_view kInvolved = "{involved";
constexpr std::string_view kCharacter = "{character_";

// Slot by the first of the digits 1, 2, 3 that the id contains; -1 for none.
int DigitSlot(std::string_view id) {
    // The digits are tried by value, not by their place in the id: "{a2b1}" gives slot 0, because
    // 1 is looked for first.
    for (int slot = 0; slot < 3; ++slot)
        if (id.find(static_cast<char>('1' + slot)) != std::string_view::npos) return slot;
    return -1;
}

// The result must match the order male, female in which GenderTextTokenFromTable fills Forms. Any
// other gender is logged and read as male.
size_t FormIndex(MemberData::Gender gender) {
    if (gender == MemberData::Gender::male) return 0;
    if (gender == MemberData::Gender::female) return 1;
    engine::Log::Warning("Text\tUndefined Gender " +
                         engine::Enum<MemberData::Gender>::Name(gender) +
                         ", using male as fallback");
    return 0;
}

bool IsSlotIndex(int player) {
    if (player >= 0 && player <= 2) return true;
    engine::Log::Warning("Index\tWrong index? " + std::to_string(player) +
                         " extends over table length");
    return false;
}

std::string ReplaceDigits(std::string id, char digit) {
    for (char& c : id)
        if (c == '1') c = digit;
    return id;
}

// One empty slot in either store triggers the load, which rebuilds all three slots of both.
void EnsureLoaded(size_t slot) {
    if (Localisation::genderToken[slot].empty() || Localisation::involvedToken[slot].empty())
        Localisation::UpdateGenderTextToken(Localisation::CurrentLanguage(),
                                            Localisation::genderToken, true);
}

}  // namespace

// involvedToken is rebuilt whichever target is passed, so filling some other target still changes
// shared state.
const Localisation::TokenSlots& Localisation::UpdateGenderTextToken(Language language,
                                                                    TokenSlots& target,
                                                                    bool separateInvolved) {
    return GenderTextTokenFromTable(LocaTable::Read(VOVER_File::LocaID::GenderTextToken, language),
                                    language, target, separateInvolved);
}

// Fills target through the reference but returns involvedToken, so the result is not the set of
// slots the caller passed in. Both are cleared first, so no token of an earlier language survives.
const Localisation::TokenSlots& Localisation::GenderTextTokenFromTable(const CSVHelper& table,
                                                                       Language language,
                                                                       TokenSlots& target,
                                                                       bool separateInvolved) {
    target = TokenSlots{};
    involvedToken = TokenSlots{};
    const std::string englishMale = "English(m)";
    const std::string male = LocaTable::GenderedColumn(table, language, false, englishMale);
    // A language without its own columns reads the English ones; its female forms must come
    // from the English female column, not the male one.
    const std::string englishFemale = "English(f)";
    const std::string female = LocaTable::GenderedColumn(
        table, language, true, table.Contains(englishFemale) ? englishFemale : male);
    GenderTokenSlot common;
    for (const CSVHelper::Line line : table) {
        std::string id(line[VOVER_Const::TABLE_EntryID]);
        if (id.empty()) continue;
        GenderTokenSlot::Forms forms{std::string(line[male]), std::string(line[female])};
        int slot = DigitSlot(id);
        // The involved test has to come before the slot tests, or a numbered involved id would
        // land in target. An involved id without a digit goes to slot 0.
        if (id.find(kInvolved) != std::string::npos)
            involvedToken[static_cast<size_t>(slot < 0 ? 0 : slot)].Add(id, forms);
        else if (slot < 0)
            common.Add(id, forms);
        else
            target[static_cast<size_t>(slot)].Add(id, forms);
    }
    // The rows of person 1 are copied on before the common tokens join slot 0; in the other order,
    // ids without a digit would be added unchanged to slots 1 and 2 as well. "{x1}" is added as
    // "{x2}" and "{x3}" with the same forms.
    const GenderTokenSlot firstPerson = target[0];
    for (const auto& [id, forms] : firstPerson.Tokens()) {
        target[1].Add(ReplaceDigits(id, '2'), forms);
        target[2].Add(ReplaceDigits(id, '3'), forms);
    }
    for (const auto& [id, forms] : common.Tokens()) target[0].Add(id, forms);
    if (!separateInvolved)
        for (size_t slot = 0; slot < 3; ++slot)
            for (const auto& [id, forms] : involvedToken[slot].Tokens())
                target[slot].Add(id, forms);
    return involvedToken;
}

std::string Localisation::ReplaceGenderTextToken(std::string text, MemberData::Gender gender,
                                                 int player) {
    // Text without a brace leaves here, before a gender warning or a table load can occur.
    if (text.find('{') == std::string::npos) return text;
    const size_t form = FormIndex(gender);
    if (!IsSlotIndex(player)) return text;
    const size_t slot = static_cast<size_t>(player);
    if (genderToken[slot].empty()) UpdateGenderTextToken(CurrentLanguage(), genderToken, true);
    for (const auto& [id, forms] : genderToken[slot].Tokens())
        text = engine::TextTools::ReplaceAll(std::move(text), id, forms[form]);
    return text;
}

// Names go in first, so they pass through LineBreaks and the gender tokens like the rest of the
// text. Without a member, the name and gender tokens stay as written.
std::string Localisation::ReplaceMemberOne(std::string variableText, const MemberData* member) {
    if (member) {
        variableText = engine::TextTools::ReplaceAll(std::move(variableText),
                                                     "{memberOnes_sur_name}", member->surName);
        variableText = engine::TextTools::ReplaceAll(std::move(variableText),
                                                     "{memberOnes_last_name}", member->lastName);
        variableText = engine::TextTools::ReplaceAll(std::move(variableText),
                                                     "{memberOnes_full_name}", member->fullName());
    }
    variableText = LocaTable::LineBreaks(variableText);
    return member ? ReplaceGenderTextToken(std::move(variableText), member->gender, 0)
                  : variableText;
}

std::string Localisation::ReplaceInvolved(
    std::string text, const std::vector<std::shared_ptr<MemberData>>& involved) {
    // Position decides the number: index 0 fills the tokens ending in 1. A null entry leaves its
    // tokens in place without shifting the others.
    for (size_t i = 0; i < involved.size() && i < 3; ++i)
        text = ReplaceInvolved(std::move(text), involved[i].get(), static_cast<int>(i) + 1);
    return text;
}

std::string Localisation::ReplaceInvolved(std::string text, const MemberData* member, int id) {
    if (!member || !IsSlotIndex(id - 1)) return text;
    const std::string number = std::to_string(id);
    const std::string fullName = member->fullName();
    text =
        engine::TextTools::ReplaceAll(std::move(text), "{involved_name" + number + "}", fullName);
    text = engine::TextTools::ReplaceAll(std::move(text), "{involved_full_name" + number + "}",
                                         fullName);
    text = engine::TextTools::ReplaceAll(std::move(text), "{involved_sur_name" + number + "}",
                                         member->surName);
    text = engine::TextTools::ReplaceAll(std::move(text), "{involved_last_name" + number + "}",
                                         member->lastName);
    const size_t form = FormIndex(member->gender);
    const size_t slot = static_cast<size_t>(id - 1);
    EnsureLoaded(slot);
    // The involved variant of a gender token is built here: "{x2}" is looked for as
    // "{involved_x2}". Slot 0 also holds the common tokens, so "{involved_x}" without a number is
    // answered by person 1.
    for (const auto& [token, forms] : genderToken[slot].Tokens())
        text = engine::TextTools::ReplaceAll(
            std::move(text), engine::TextTools::ReplaceAll(token, "{", "{involved_"), forms[form]);
    for (const auto& [token, forms] : involvedToken[slot].Tokens())
        text = engine::TextTools::ReplaceAll(std::move(text), token, forms[form]);
    return text;
}

// One pass from left to right: each token is replaced where it stands and the scan goes on
// after the inserted name, so a name that itself holds a character token is shown as written
// instead of being expanded again and again.
std::string Localisation::ReplaceFixCharacters(std::string text) {
    size_t start = text.find(kCharacter);
    while (start != std::string::npos) {
        size_t close = text.find('}', start + kCharacter.size());
        if (close == std::string::npos) break;
        // For "{character_ab}" at position 0 the prefix takes 11 characters and the brace stands
        // at 13, so the id is the 2 characters from 11 on, and 14 characters are replaced below.
        const std::string id =
            text.substr(start + kCharacter.size(), close - start - kCharacter.size());
        const std::string name = vars().FixedCharacterName(id);
        text.replace(start, close - start + 1, name);
        start = text.find(kCharacter, start + name.size());
    }
    return text;
}
