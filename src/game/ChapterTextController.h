#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The older chapter-end panel: the chronicle's text, and a continue button that goes on to the
// next chapter, or to the epilogue panel when the chapter was lost, or out of the demo.
class ChapterTextController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> chapterText;
    engine::Ref<engine::GameObject> epiloguePanel;

    void NextChapterOrDisplayEpilogue();
    void LeaveDemo();

protected:
    void Start() override;
};
