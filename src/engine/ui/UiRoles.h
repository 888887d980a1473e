#pragma once

namespace engine {

class Component;

// What an interface component is, found by one dynamic_cast per concrete type and then cached,
// since the frame's layout, hit-test and draw walks ask this of every component every frame.
class UiRoles {
public:
    enum Role : unsigned {
        kGraphic = 1,
        kCanvasGroup = 2,
        kLayoutGroup = 4,
        kFitter = 8,
        kLayoutElement = 16,
        kRectMask = 32,
        kRaycastFilter = 64,
        kRectTransform = 128,
        kCanvas = 256,
        kSelectable = 512,
    };
    static unsigned Of(const Component& component);

    // The component as T when it has the role; T must derive singly from Component.
    template <class T>
    static T* As(Component* component, Role role) {
        return component && (Of(*component) & role) ? static_cast<T*>(component) : nullptr;
    }
};

}  // namespace engine
