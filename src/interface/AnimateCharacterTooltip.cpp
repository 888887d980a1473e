/*
 * Opens and closes a tooltip by setting one animator flag and switching the object off, with a
 * method table that makes the three handlers callable by name.
 */
#include "interface/AnimateCharacterTooltip.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// The strings are what callers by name look for, so they must stay the same even if a method is
// renamed.
const engine::MethodTable* AnimateCharacterTooltip::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("ToolTipOn", &AnimateCharacterTooltip::ToolTipOn),
        engine::Method("ToolTipOff", &AnimateCharacterTooltip::ToolTipOff),
        engine::Method("DisableBox", &AnimateCharacterTooltip::DisableBox)};
    return &table;
}

void AnimateCharacterTooltip::ToolTipOn() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kParameter, true);
}

// Without an animator the flag is skipped, but the object still goes off.
void AnimateCharacterTooltip::ToolTipOff() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kParameter, false);
    gameObject().SetActive(false);
}

void AnimateCharacterTooltip::DisableBox() {
    engine::Log::Info("box off");
    gameObject().SetActive(false);
}
