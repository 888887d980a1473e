#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CM_ContactsInventory;

// Slides a panel in from the screen edge and back; the contacts panel's tab and key use it.
class CM_ContactsOpener : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> movedCard;
    engine::Ref<CM_ContactsInventory> myInventory;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    float movingTime = 0.25f;
    bool opened = false;
    float openXOffset = -36;
    float closedXOffset = -36;
    std::string Title = "Unsorted_Contacts";
    bool EnableClickSound = false;
    // A narrow upright tab spells its label one letter a line.
    bool uprightLabel = false;

    bool IsOpened() const { return opened; }
    bool Sliding() const { return sliding_; }
    void Open();
    void Close();
    void ToggleOpen() { ShiftOpen(!opened); }
    void ShiftOpen(bool open);
    // Closed at once: a slide still running is stopped, so it cannot move the panel back.
    void InstantClose();
    void Button_OpenOrClose();
    void UpdateTexts();

    // Lends the glossary's list this slide: it then comes in from the right edge to where it
    // was built and leaves the screen again.
    static void InstallGlossarySlide();

protected:
    void Start() override;

private:
    engine::Routine Slide(float targetX);
    void SetClickable(bool clickable);
    engine::Coroutine slide_;
    bool sliding_ = false;
};
