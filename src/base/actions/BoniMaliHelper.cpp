#include "base/actions/BoniMaliHelper.h"

#include <algorithm>

#include "base/TableCells.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;
using Quirk = keys::QuirkKey;

// Not every member of the enumerations is a trait: no one is helped for being a Nazi, and
// `none` or `NONE` would match every person without the trait.
bool IsTraitView(View view) {
    return view != View::NONE && view != View::ChristianConservative && view != View::Nazi;
}

template <class T>
bool Listed(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool BoniMaliHelper::BoniMaliCollection::Contains(View view) const {
    return Listed(politics, view);
}
bool BoniMaliHelper::BoniMaliCollection::Contains(Job job) const { return Listed(jobs, job); }
bool BoniMaliHelper::BoniMaliCollection::Contains(Quirk quirk) const {
    return Listed(quirks, quirk);
}

int BoniMaliHelper::BoniMaliCollection::Contains(const MemberData& member) const {
    return (Contains(member.politicalView) ? 1 : 0) +
           (Contains(member.occupationCategory) ? 1 : 0) +
           (Contains(member.characterQuirk) ? 1 : 0);
}

BoniMaliHelper::Type BoniMaliHelper::RecogniseType(std::string_view text) {
    if (auto view = TableCells::Enum<View>(text); view && IsTraitView(*view))
        return Type::PoliticalView;
    if (auto job = TableCells::Enum<Job>(text); job && *job != Job::NONE) return Type::Job;
    if (auto quirk = TableCells::Enum<Quirk>(text); quirk && *quirk != Quirk::none)
        return Type::Quirk;
    engine::Log::Error("Boni/Mali\tUnknown Entry: '" + std::string(text) + "'");
    return Type::NONE;
}

bool BoniMaliHelper::CreateCollection(std::span<const std::string> entries,
                                      BoniMaliCollection& result) {
    result = BoniMaliCollection{};
    bool allRecognised = true;
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        switch (Type type = RecogniseType(entry)) {
            case Type::PoliticalView:
                result.politics.push_back(*TableCells::Enum<View>(entry));
                break;
            case Type::Job:
                result.jobs.push_back(*TableCells::Enum<Job>(entry));
                break;
            case Type::Quirk:
                result.quirks.push_back(*TableCells::Enum<Quirk>(entry));
                break;
            case Type::NONE:
                engine::Log::Warning("Boni/Mali\tentries resulted in unexpected Cathegory " +
                                     engine::Enum<Type>::Name(type));
                allRecognised = false;
                break;
        }
    }
    return allRecognised;
}

bool BoniMaliHelper::CreateCollection(std::string_view cell, BoniMaliCollection& result) {
    const std::vector<std::string_view> pieces = engine::TextTools::Split(cell, ';');
    std::vector<std::string> entries(pieces.begin(), pieces.end());
    return CreateCollection(entries, result);
}
