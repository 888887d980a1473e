#pragma once

#include <functional>
#include <memory>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine
class DragAndDropCell;

#define DRAG_AND_DROP_ITEM_TYPE_VALUES(X) X(Unknown, 0) X(Member, 1) X(Item, 2)

// The member button a dragged item carries; the member bar's buttons are these.
class DragAndDropMember {
public:
    virtual ~DragAndDropMember() = default;
    virtual std::shared_ptr<MemberData> DraggedMember() const = 0;
    virtual void TakeMember(const std::shared_ptr<MemberData>& member) = 0;
    virtual void SetDragAndDrop(bool enabled) = 0;
    virtual void SetAllowedToTalk(bool allowed) = 0;
    virtual void HideTooltip() = 0;
};

// One thing that can be dragged on the city map's screens. Only one drag runs at a time, so
// the drag's state is shared: the markers read it to open a screen with the dragged member.
class DragAndDropItem : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    ENGINE_NESTED_ENUM(Type, int, DRAG_AND_DROP_ITEM_TYPE_VALUES)
    using DragEvent = engine::StaticEvent<DragAndDropItem*>;

    // What the layers above lend the drag: its sounds, the cursor and the member bar's
    // speech bubbles.
    struct Hooks {
        std::function<void()> grabSound;
        std::function<void()> dropSound;
        std::function<void(bool)> cursorVisible;
        std::function<void()> turnOffSpeechBubbles;
    };
    static inline Hooks hooks;

    static constexpr const char* canvasName = "DragAndDropCanvas";
    static constexpr int canvasSortOrder = 100;
    static constexpr const char* kSortingLayer = "UIForeground";

    static inline bool dragDisabled = false;
    // Set once a marker's screen has taken the running drag's member: the release that ends the
    // drag lands on that screen and must not drop the member a second time.
    static inline bool dropDelivered = false;
    static inline engine::Ref<DragAndDropItem> draggedItem;
    static inline engine::Ref<engine::GameObject> icon;
    static inline engine::Ref<DragAndDropCell> sourceCell;
    static inline engine::Ref<engine::Canvas> canvas;
    static inline DragEvent OnItemDragStartEvent;
    static inline DragEvent OnItemDragEndEvent;

    Type type = Type::Unknown;
    bool NeverDrag = false;

    // True while a member is being dragged.
    static bool DraggingMember() {
        DragAndDropItem* item = draggedItem.Get();
        return item && item->type == Type::Member;
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    DragAndDropCell* GetCell() const;
    DragAndDropMember* MemberButton() const;
    void SetRaycast(bool catches);
    void ResetConditions();
    static void ToggleRaycastOnAllMemberButtons(bool catches);
    static void ToggleRaycastOnAllItemButtons(bool catches);
    static void TurnOffSpeechBubble();
    void TurnMemberBarMemberButtonDragAndDropBackOn();

protected:
    void Start() override;
    void OnDisable() override;

private:
    static void EnsureCanvas();
    void BuildIcon();
};
