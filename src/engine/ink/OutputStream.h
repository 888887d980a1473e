#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ink/CallStack.h"
#include "engine/ink/SharedString.h"

namespace engine::ink {

enum class OutputKind : uint8_t { Text, Glue, BeginString, BeginTag, EndTag, Tag };
enum class TextClass : uint8_t { Newline, InlineWhitespace, Content };

struct OutputItem {
    OutputKind kind = OutputKind::Text;
    TextClass textClass = TextClass::Content;
    SharedString text;

    bool IsControl() const {
        return kind == OutputKind::BeginString || kind == OutputKind::BeginTag ||
               kind == OutputKind::EndTag;
    }
};

// The output of the line being produced. Glue, newline collapsing and the whitespace rules
// for function calls are applied as items arrive, so the text and tags can be read off it.
class OutputStream {
public:
    void Clear();
    void PushText(const SharedString& text, CallStack& callStack);
    void PushGlue();
    void PushMarker(OutputKind kind);
    void PushTag(SharedString text);

    bool EndsInNewline() const;
    bool InStringEvaluation() const { return beginStrings_ > 0; }
    size_t Size() const { return items_.size(); }
    const std::vector<OutputItem>& Items() const { return items_; }

    // Removes everything back to the last "str" marker and returns its text; tags found on
    // the way are handed back so they can go back into the stream.
    std::string ExtractStringEvaluation(std::vector<SharedString>& tags);
    // Removes everything back to the last tag marker and returns the tag's cleaned text.
    std::string ExtractTag(bool& foundUnexpectedMarker);
    void TrimWhitespaceFromFunctionEnd(int32_t functionStart);

    const std::string& Text();
    const std::vector<std::string>& Tags();
    size_t TagCount() { return Tags().size(); }

    static std::string CleanWhitespace(std::string_view text);

private:
    void PushClassified(SharedString text, TextClass cls, CallStack& callStack);
    void Add(OutputItem item);
    void EraseAt(size_t index);
    void TrimNewlines();
    void RemoveExistingGlue();
    bool ContainsContent() const;

    std::vector<OutputItem> items_;
    int32_t beginStrings_ = 0;
    int32_t glues_ = 0;
    bool textDirty_ = true;
    bool tagsDirty_ = true;
    std::string text_;
    std::vector<std::string> tags_;
};

}  // namespace engine::ink
