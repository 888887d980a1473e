#include "adaptation/NotchHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

constexpr size_t kExpectedPanels = 100;

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

NotchHandler::NotchAdjustmentData NotchHandler::RecordOf(engine::RectTransform* rectTransform) {
    NotchAdjustmentData record;
    if (!rectTransform) return record;
    record.rectTransform = engine::Ref<engine::RectTransform>(rectTransform);
    record.anchorMinBase = rectTransform->AnchorMin();
    record.anchorMaxBase = rectTransform->AnchorMax();
    return record;
}

void NotchHandler::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    notchCoverLeftData = RecordOf(RectOf(notchCoverLeft));
    notchCoverRightData = RecordOf(RectOf(notchCoverRight));
    ReadSafeArea();
    engine::DontDestroyOnLoad(&gameObject());
}

void NotchHandler::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void NotchHandler::ReadSafeArea() {
    saveArea = engine::Screen::SafeArea();
    safeAreaLeft = saveArea.xMin();
    safeAreaRight = saveArea.xMax();
}

bool NotchHandler::RegisterForNotchAdjustment(engine::RectTransform* rectTransform) {
    if (!rectTransform || GetCorrespondingData(rectTransform)) return false;
    // Every week's scene registers its panels anew; last week's are gone with their scene.
    PruneDestroyed();
    if (notchAdjustmentEntries.capacity() < kExpectedPanels)
        notchAdjustmentEntries.reserve(kExpectedPanels);
    notchAdjustmentEntries.push_back(RecordOf(rectTransform));
    if (NotchHandler* handler = instance.Get())
        handler->ApplySafeArea(notchAdjustmentEntries.back());
    return true;
}

bool NotchHandler::DeRegisterForNotchAdjustment(engine::RectTransform* rectTransform) {
    if (!rectTransform) return false;
    auto found = std::find_if(notchAdjustmentEntries.begin(), notchAdjustmentEntries.end(),
                              [rectTransform](const NotchAdjustmentData& entry) {
                                  return entry.rectTransform.Get() == rectTransform;
                              });
    if (found == notchAdjustmentEntries.end()) return false;
    notchAdjustmentEntries.erase(found);
    return true;
}

const NotchHandler::NotchAdjustmentData* NotchHandler::GetCorrespondingData(
    const engine::RectTransform* rectTransform) {
    if (!rectTransform) return nullptr;
    for (const NotchAdjustmentData& entry : notchAdjustmentEntries)
        if (entry.rectTransform.Get() == rectTransform) return &entry;
    return nullptr;
}

void NotchHandler::PruneDestroyed() {
    std::erase_if(notchAdjustmentEntries,
                  [](const NotchAdjustmentData& entry) { return !entry.rectTransform; });
}

void NotchHandler::ForgetEntries() { notchAdjustmentEntries.clear(); }

void NotchHandler::UpdateSafeArea() {
    ReadSafeArea();
    ApplySafeArea(notchCoverLeftData);
    ApplySafeArea(notchCoverRightData);
    PruneDestroyed();
    for (const NotchAdjustmentData& entry : notchAdjustmentEntries) ApplySafeArea(entry);
}

void NotchHandler::ApplySafeArea(const NotchAdjustmentData& panel) {
    engine::RectTransform* rect = panel.rectTransform.Get();
    if (!rect) return;
    rect->SetAnchors(panel.anchorMinBase, panel.anchorMaxBase);
    const engine::DeviceOrientation now = engine::Input::deviceOrientation();
    if (now == engine::DeviceOrientation::LandscapeLeft ||
        now == engine::DeviceOrientation::LandscapeRight)
        deviceOrientation = now;
    const float width = static_cast<float>(engine::Screen::Width());
    if (width <= 0) return;
    // The safe area's offset is the notch's width; held the other way round the notch sits
    // on the right, so the same width is kept clear there.
    float left = saveArea.x;
    float right = width;
    if (deviceOrientation != engine::DeviceOrientation::LandscapeLeft) {
        left = 0;
        right = width - saveArea.x;
    }
    const float from = left / width;
    const float to = right / width;
    rect->SetAnchors({from + (to - from) * panel.anchorMinBase.x, panel.anchorMinBase.y},
                     {from + (to - from) * panel.anchorMaxBase.x, panel.anchorMaxBase.y});
}
