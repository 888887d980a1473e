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
    size_t TagCount();

    static std::string CleanWhitespace(std::string_view text);

private:
    void PushClassified(SharedString text, TextClass cls, CallStack& callStack);
    void Add(OutputItem item);
    void EraseAt(size_t index);
    void TrimNewlines();
    void RemoveExistingGlue();
    bool ContainsContent() const;

    // Whitespace cleaning runs left to right, so text and tags are extended item by item as
    // items arrive and only rebuilt after something was taken out. That keeps the per-step
    // comparisons of the newline lookahead from growing with the length of the line.
    struct CleanState {
        int64_t rawPos = 0;
        int64_t whitespaceStart = -1;
        int64_t startOfLine = 0;
    };
    static void AppendClean(std::string& out, CleanState& state, std::string_view raw);
    void CatchUpText();
    void CatchUpTags();
    void Invalidate() { textStale_ = tagsStale_ = true; }

    std::vector<OutputItem> items_;
    int32_t beginStrings_ = 0;
    int32_t glues_ = 0;

    bool textStale_ = true;
    size_t textItems_ = 0;
    bool textInTag_ = false;
    CleanState textState_;
    std::string text_;

    bool tagsStale_ = true;
    size_t tagItems_ = 0;
    bool tagInTag_ = false;
    std::string tagPending_;
    std::vector<std::string> committedTags_;
    std::vector<std::string> tags_;
};

}  // namespace engine::ink
