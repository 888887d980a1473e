/*
 * Moves a panel sideways between a closed and an open position and writes the label on its tab.
 * ShiftOpen sets the opened flag at once and starts the Slide coroutine, which eases the panel
 * over the following frames; InstantClose drops a running slide and jumps to the closed position.
 * The tab button takes no clicks during a slide. A press goes through the contacts panel if one is
 * found, so that opening also fills its slots, and toggles the slide directly if not.
 */
#include "perks/CM_ContactsOpener.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "perks/CM_ContactsInventory.h"
#include "ui/HelpFoldOutSlide.h"
#include "ui/UI_Management.h"

void CM_ContactsOpener::Start() { UpdateTexts(); }

namespace {

std::string OneLetterALine(const std::string& word) {
    std::string lines;
    for (size_t i = 0; i < word.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and must stay with their lead byte. The
        // bytes C3 84 42 thus give Ä, a line break and B, not a break inside the Ä.
        const bool continuation = (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80;
        if (i > 0 && !continuation) lines += '\n';
        lines += word[i];
    }
    return lines;
}

}  // namespace

void CM_ContactsOpener::UpdateTexts() {
    engine::Text* label = text.Get();
    if (!label) return;
    std::string title =
        engine::TextTools::ToUpper(Tooltip::Title(Title, MemberData::Gender::none),
                                   Localisation::Abbreviation(Localisation::CurrentLanguage()));
    label->SetText(uprightLabel ? OneLetterALine(title) : title);
}

void CM_ContactsOpener::Open() {
    if (!opened) ShiftOpen(true);
}

void CM_ContactsOpener::Close() {
    if (opened) ShiftOpen(false);
}

void CM_ContactsOpener::ShiftOpen(bool open) {
    opened = open;
    engine::RectTransform* rect = movedCard.Get();
    if (!rect) return;
    // With a width of 400 and both offsets at -36, open is -(400 - 36) = -364 and closed is -36.
    const float target = open ? -(rect->SizeDelta().x + openXOffset) : closedXOffset;
    // Two slides would write the same position in turn. The new one starts from where the panel
    // stands, so reversing halfway causes no jump.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide(target));
}

void CM_ContactsOpener::InstantClose() {
    // A stopped slide never reaches its last lines, so its flag and the button are reset here.
    StopCoroutine(slide_);
    sliding_ = false;
    SetClickable(true);
    opened = false;
    if (engine::RectTransform* rect = movedCard.Get())
        rect->SetAnchoredPosition({closedXOffset, rect->AnchoredPosition().y});
}

void CM_ContactsOpener::Button_OpenOrClose() {
    if (!myInventory && movedCard)
        myInventory = movedCard->gameObject().GetComponentInChildren<CM_ContactsInventory>(true);
    if (EnableClickSound) SoundManager::Play(SoundManager::UI::MouseClick);
    CM_ContactsInventory* panel = myInventory.Get();
    if (!panel) {
        ToggleOpen();
        return;
    }
    if (!panel->IsVisible())
        panel->Open();
    else
        UI_Management::Close(panel);
}

void CM_ContactsOpener::SetClickable(bool clickable) {
    if (engine::Button* tab = button.Get()) tab->SetInteractable(clickable);
}

engine::Routine CM_ContactsOpener::Slide(float targetX) {
    sliding_ = true;
    SetClickable(false);
    engine::RectTransform* rect = movedCard.Get();
    const engine::Vector2 start = rect->AnchoredPosition();
    const engine::Vector2 target{targetX, start.y};
    // Starting with one frame's time makes the panel move in the first frame. A movingTime of 0
    // skips the loop and goes straight to the target.
    float elapsed = engine::Time::deltaTime();
    while (elapsed < movingTime) {
        const float t = elapsed / movingTime;
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // exactly half.
        const float s = t * t * (3 - 2 * t);
        // Fetched again after each wait, since the panel may be destroyed between frames.
        if ((rect = movedCard.Get()))
            rect->SetAnchoredPosition({start.x * (1 - s) + target.x * s, start.y});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if ((rect = movedCard.Get())) rect->SetAnchoredPosition(target);
    SetClickable(true);
    sliding_ = false;
}

void CM_ContactsOpener::InstallGlossarySlide() {
    HelpFoldOutSlide::attach = [](engine::GameObject& list) {
        HelpFoldOutSlide::Slide slide;
        auto* rect = list.GetComponent<engine::RectTransform>();
        if (!rect) return slide;
        auto* opener = list.AddComponent<CM_ContactsOpener>();
        opener->movedCard = engine::Ref<engine::RectTransform>(rect);
        const float width = rect->SizeDelta().x;
        // Chosen so that the open target is the built position: with x at -320 and a width of 300
        // the offset is 20, and -(300 + 20) is -320 again.
        opener->openXOffset = -rect->AnchoredPosition().x - width;
        opener->closedXOffset = width;
        rect->SetAnchoredPosition({opener->closedXOffset, rect->AnchoredPosition().y});
        // The callbacks hold a reference that is checked on each call, so they do nothing once the
        // list is destroyed.
        engine::Ref<CM_ContactsOpener> ref(opener);
        slide.shift = [ref](bool open) {
            if (CM_ContactsOpener* tab = ref.Get()) tab->ShiftOpen(open);
        };
        slide.instantClose = [ref] {
            if (CM_ContactsOpener* tab = ref.Get()) tab->InstantClose();
        };
        slide.opened = [ref] {
            const CM_ContactsOpener* tab = ref.Get();
            return tab && tab->IsOpened();
        };
        return slide;
    };
}
