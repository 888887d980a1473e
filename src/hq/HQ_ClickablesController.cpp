/*
 * Decides which name labels of the room are on screen and what they say. Labels below maxMember
 * and those from maxMember on stand for the same slots of the run's allMemberData. Showing a label
 * first refreshes its caption and its flag in memberShowable, and that flag then decides whether
 * the object is switched on; hiding needs neither. A meeting goes from a member's charID to a slot
 * and from there to a label in the second half.
 */
#include "hq/HQ_ClickablesController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"

void HQ_ClickablesController::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::ReplaceWithNewest);
    SizeFlags();
}

void HQ_ClickablesController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void HQ_ClickablesController::SizeFlags() {
    // The flags only grow, so entries already worked out survive; new ones start as false and stay
    // hidden until a refresh.
    if (memberShowable.size() < memberLabels.size()) memberShowable.resize(memberLabels.size());
}

int HQ_ClickablesController::MaxMember() const {
    DataController* run = DataController::instance.Get();
    return run ? run->maxMember : 0;
}

engine::GameObject* HQ_ClickablesController::Label(int label) const {
    if (label < 0 || label >= static_cast<int>(memberLabels.size())) return nullptr;
    return memberLabels[label].Get();
}

bool HQ_ClickablesController::LabelShown(int label) const {
    engine::GameObject* object = Label(label);
    return object && object->ActiveSelf();
}

void HQ_ClickablesController::MemberEventPrepareShow(bool visible, const MemberData* one,
                                                     const MemberData* two,
                                                     const MemberData* three) {
    // Stays off until someone sets it again; the headquarters controller does so in EndOfMeeting.
    selectable = false;
    for (const MemberData* member : {one, two, three})
        if (member) MemberEvent_Show(visible, member->charID);
}

void HQ_ClickablesController::MemberEvent_Show(bool visible, int memberCharID) {
    const int slot = MemberIDtoSlot(memberCharID);
    if (slot < 0) {
        engine::Log::Info(
            "Label\tCouldn't find Member for MemberID:" + std::to_string(memberCharID) + "\n");
        return;
    }
    // With a maxMember of 6, slot 2 becomes meeting label 8, and hover label 2 is left as it is.
    const int label = slot + MaxMember();
    if (visible)
        Show(label);
    else
        Visible_Hide(label);
}

int HQ_ClickablesController::MemberIDtoSlot(int memberCharID) {
    DataController* run = DataController::instance.Get();
    if (!run) return -1;
    const auto& group = run->allMemberData;
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->charID == memberCharID) return static_cast<int>(i);
    return -1;
}

void HQ_ClickablesController::Show(int label) {
    SizeFlags();
    if (label < 0 || label >= static_cast<int>(memberLabels.size())) return;
    engine::GameObject* object = Label(label);
    // The refresh has to come first because it sets the flag read below. A label without a person
    // keeps its present state instead of being hidden.
    if (!object || !UpdateLabel(label)) return;
    object->SetActive(memberShowable[label]);
}

bool HQ_ClickablesController::UpdateLabel(int index) {
    DataController* run = DataController::instance.Get();
    const int maxMember = MaxMember();
    // Reverses the sum in MemberEvent_Show: with a maxMember of 6, label 8 leads back to slot 2.
    const int member = index < maxMember ? index : index - maxMember;
    if (!Label(index) || !run || member < 0 || member >= run->GroupSize()) return false;
    const auto& person = run->allMemberData[member];
    if (!person) return false;
    engine::Log::Info("Label\t" + std::to_string(index) + " called with " + person->fullName());
    UpdateLabel(index, *person);
    return true;
}

void HQ_ClickablesController::UpdateLabel(int index, const MemberData& member) {
    SizeFlags();
    if (!Label(index)) return;
    engine::Text* caption =
        index < static_cast<int>(memberTexts.size()) ? memberTexts[index].Get() : nullptr;
    // A label that cannot name its person is marked as not showable, so Show switches it off
    // although the refresh itself counts as done.
    if (!caption) {
        memberShowable[index] = false;
        return;
    }
    memberShowable[index] = member.IsMemberActive();
    const int maxMember = MaxMember();
    // Slot 0 comes first in both halves and is addressed as "you", worded by gender, instead of by
    // name.
    if (index == 0 || index == maxMember)
        caption->SetText(Localisation::vars().Quirk(keys::QuirkKey::You, member.gender));
    else
        caption->SetText(member.fullName());
}

void HQ_ClickablesController::Update_AllLabels() {
    SizeFlags();
    DataController* run = DataController::instance.Get();
    const int maxMember = MaxMember();
    for (int index = 0; index < static_cast<int>(memberLabels.size()); ++index) {
        const int member = index < maxMember ? index : index - maxMember;
        // Captions and flags change here, but no object is switched, so a label already on screen
        // stays there until Show or a hide call.
        if (run && member < run->GroupSize() && run->allMemberData[member]) {
            engine::Log::Info("Called with " + run->allMemberData[member]->fullName());
            UpdateLabel(index, *run->allMemberData[member]);
        } else {
            memberShowable[index] = false;
        }
    }
}

void HQ_ClickablesController::Visible_Hide(int label) {
    if (engine::GameObject* object = Label(label)) object->SetActive(false);
}

void HQ_ClickablesController::Visible_HideAll() {
    for (const auto& label : memberLabels)
        if (engine::GameObject* object = label.Get()) object->SetActive(false);
}
