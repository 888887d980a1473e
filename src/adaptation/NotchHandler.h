#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Keeps registered panels inside the screen's safe area horizontally, so a notch on either
// side of a phone held sideways covers none of them. One handler serves the whole run.
class NotchHandler : public engine::Behaviour {
public:
    // A panel's anchors as its scene laid them out; every fitting starts again from them.
    struct NotchAdjustmentData {
        engine::Ref<engine::RectTransform> rectTransform;
        engine::Vector2 anchorMinBase;
        engine::Vector2 anchorMaxBase;
    };

    static inline engine::Ref<NotchHandler> instance;
    static float SafeAreaLeft() { return safeAreaLeft; }
    static float SafeAreaRight() { return safeAreaRight; }

    engine::Ref<engine::Image> notchCoverLeft;
    engine::Ref<engine::Image> notchCoverRight;
    NotchAdjustmentData notchCoverLeftData;
    NotchAdjustmentData notchCoverRightData;
    engine::Rect saveArea;
    engine::DeviceOrientation deviceOrientation = engine::DeviceOrientation::LandscapeLeft;

    static bool RegisterForNotchAdjustment(engine::RectTransform* rectTransform);
    static bool DeRegisterForNotchAdjustment(engine::RectTransform* rectTransform);
    static const NotchAdjustmentData* GetCorrespondingData(
        const engine::RectTransform* rectTransform);
    static const std::vector<NotchAdjustmentData>& Entries() { return notchAdjustmentEntries; }
    // A fresh world (a test, a restart) starts with no panels registered.
    static void ForgetEntries();

    void UpdateSafeArea();
    void ApplySafeArea(const NotchAdjustmentData& panel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadSafeArea();
    static void PruneDestroyed();
    static NotchAdjustmentData RecordOf(engine::RectTransform* rectTransform);

    static inline float safeAreaLeft = 0;
    static inline float safeAreaRight = 0;
    static inline std::vector<NotchAdjustmentData> notchAdjustmentEntries;
};
