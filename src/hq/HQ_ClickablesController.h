#pragma once

#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The name labels of the headquarters' figures: a hover label for each group member and,
// after them, a meeting label for each, which the weekly meeting shows for the members it
// concerns while the hover labels stop reacting to the pointer.
class HQ_ClickablesController : public engine::Behaviour {
public:
    static inline engine::Ref<HQ_ClickablesController> instance;

    std::vector<engine::Ref<engine::GameObject>> memberLabels;
    std::vector<engine::Ref<engine::Text>> memberTexts;
    // One entry per label, so every label of a full group has its flag.
    std::vector<bool> memberShowable;
    bool selectable = true;

    void MemberEventPrepareShow(bool visible, const MemberData* one, const MemberData* two,
                                const MemberData* three);
    void MemberEvent_Show(bool visible, int memberCharID);
    static int MemberIDtoSlot(int memberCharID);
    void Show(int label);
    bool UpdateLabel(int index);
    void UpdateLabel(int index, const MemberData& member);
    void Update_AllLabels();
    void Visible_Hide(int label);
    void Visible_HideAll();
    void Selectable(bool isActive) { selectable = isActive; }
    // Whether the label is on screen now.
    bool LabelShown(int label) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int MaxMember() const;
    engine::GameObject* Label(int label) const;
    void SizeFlags();
};
