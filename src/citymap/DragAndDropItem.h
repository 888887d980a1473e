#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

#define DRAG_AND_DROP_ITEM_TYPE_VALUES(X) X(Unknown, 0) X(Member, 1) X(Item, 2)

// One thing that can be dragged on the city map's screens. Only one drag runs at a time, so
// the drag's state is shared: the markers read it to open a screen with the dragged member.
class DragAndDropItem : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Type, int, DRAG_AND_DROP_ITEM_TYPE_VALUES)

    static inline bool dragDisabled = false;
    static inline engine::Ref<DragAndDropItem> draggedItem;
    static inline engine::Ref<engine::GameObject> icon;
    // The cell the drag started from.
    static inline engine::Ref<engine::Behaviour> sourceCell;
    static inline engine::StaticEvent<DragAndDropItem*> OnItemDragStartEvent;
    static inline engine::StaticEvent<DragAndDropItem*> OnItemDragEndEvent;

    Type type = Type::Unknown;
    bool NeverDrag = false;

    // True while a member is being dragged.
    static bool DraggingMember() {
        DragAndDropItem* item = draggedItem.Get();
        return item && item->type == Type::Member;
    }
};
