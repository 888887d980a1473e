#pragma once

#include <string>

#include "base/keys/Ending.h"
#include "base/keys/StoryID.h"

namespace engine {
class Text;
}

// What the chapter-end and end-of-game screens need from the layers above the narrative one:
// the run's ending, the chapter change and its save, the typewriter and the chapter texts. The
// scene's builder provides them; a test provides its own.
class EpilogueSceneServices {
public:
    virtual ~EpilogueSceneServices() = default;

    virtual keys::Ending RunEnding() const = 0;
    virtual void PrepareNextChapter() = 0;
    // False when the save could not be written; the run goes on all the same.
    virtual bool SaveAtChapterEnd() = 0;
    virtual void DeleteLastSaveIfResistanceMode() = 0;
    // The group-story text in the current language; a missing one comes back in brackets.
    virtual std::string GroupStoryText(keys::StoryID story) const = 0;
    // Types the text out in the field; its typewriter reports "MeshTyperFinished" by name to
    // the field's object and the objects below it.
    virtual void Type(engine::Text& field, const std::string& text) = 0;
    // Shows the whole text at once, as if the typewriter had finished.
    virtual void FinishTyping(engine::Text& field) = 0;
    virtual void NoteInMessageLog(const std::string& text) = 0;
};
