#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/io/TextAsset.h"
#include "narrative/MemberEventRecord.h"

// One entry of the member-event catalogue, placed in a chapter scene; the meeting's
// controller finds the active ones when it chooses the week's event.
class MemberEventObject : public engine::Behaviour, public memberevents::MemberEventRecord {
public:
    using WeekCondition = memberevents::WeekCondition;
    using AffectedCharacters = memberevents::AffectedCharacters;
    using RequiredItem = memberevents::RequiredItem;
    using CharacterCondition = memberevents::CharacterCondition;
    using Outcome = memberevents::Outcome;

    std::shared_ptr<engine::TextAsset> inkJSONAsset;

    void SetRecord(const memberevents::MemberEventRecord& record) {
        static_cast<memberevents::MemberEventRecord&>(*this) = record;
    }
};

// Turns a chapter's catalogue file into active event objects under a parent, each with its
// script loaded; the chapter scenes call it when they are built.
class MemberEventCatalogue {
public:
    // "MemberEvents/MemberEvents_Chapter1" and so on.
    static std::string ResourceName(int chapterNumber);
    static std::vector<MemberEventObject*> Build(std::string_view yaml, std::string_view source,
                                                 engine::GameObject& parent);
    static std::vector<MemberEventObject*> BuildChapter(int chapterNumber,
                                                        engine::GameObject& parent);
};
