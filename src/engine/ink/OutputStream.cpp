#include "engine/ink/OutputStream.h"

#include <algorithm>

namespace engine::ink {
namespace {

bool IsInline(char c) { return c == ' ' || c == '\t'; }

TextClass Classify(std::string_view s) {
    if (s.size() == 1 && s[0] == '\n') return TextClass::Newline;
    for (char c : s) {
        if (!IsInline(c)) return TextClass::Content;
    }
    return TextClass::InlineWhitespace;
}

}  // namespace

void OutputStream::Clear() {
    items_.clear();
    beginStrings_ = 0;
    glues_ = 0;
    Invalidate();
}

void OutputStream::Add(OutputItem item) {
    if (item.kind == OutputKind::BeginString) ++beginStrings_;
    if (item.kind == OutputKind::Glue) ++glues_;
    items_.push_back(std::move(item));
}

void OutputStream::EraseAt(size_t index) {
    if (items_[index].kind == OutputKind::BeginString) --beginStrings_;
    if (items_[index].kind == OutputKind::Glue) --glues_;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    Invalidate();
}

// A string with newlines in its leading or trailing whitespace is pushed as separate pieces,
// so the newline rules see each newline on its own.
void OutputStream::PushText(const SharedString& text, CallStack& callStack) {
    const std::string& s = text.Str();
    const auto n = static_cast<int64_t>(s.size());
    int64_t headFirst = -1, headLast = -1;
    for (int64_t i = 0; i < n; ++i) {
        if (s[static_cast<size_t>(i)] == '\n') {
            if (headFirst == -1) headFirst = i;
            headLast = i;
        } else if (!IsInline(s[static_cast<size_t>(i)])) {
            break;
        }
    }
    int64_t tailLast = -1, tailFirst = -1;
    for (int64_t i = n - 1; i >= 0; --i) {
        if (s[static_cast<size_t>(i)] == '\n') {
            if (tailLast == -1) tailLast = i;
            tailFirst = i;
        } else if (!IsInline(s[static_cast<size_t>(i)])) {
            break;
        }
    }
    if ((headFirst == -1 && tailLast == -1) || (n == 1 && headFirst == 0)) {
        PushClassified(text, Classify(s), callStack);
        return;
    }
    auto piece = [&](int64_t from, int64_t len) {
        const std::string_view part =
            std::string_view(s).substr(static_cast<size_t>(from), static_cast<size_t>(len));
        PushClassified(SharedString(part), Classify(part), callStack);
    };
    const SharedString newline{std::string("\n")};
    int64_t innerStart = 0, innerEnd = n;
    if (headFirst != -1) {
        if (headFirst > 0) piece(0, headFirst);
        PushClassified(newline, TextClass::Newline, callStack);
        innerStart = headLast + 1;
    }
    if (tailLast != -1) innerEnd = tailFirst;
    if (innerEnd > innerStart) piece(innerStart, innerEnd - innerStart);
    if (tailLast != -1 && tailFirst > headLast) {
        PushClassified(newline, TextClass::Newline, callStack);
        if (tailLast < n - 1) piece(tailLast + 1, n - tailLast - 1);
    }
}

void OutputStream::PushClassified(SharedString text, TextClass cls, CallStack& callStack) {
    int64_t functionTrimIndex = -1;
    const CallFrame& frame = callStack.Current();
    if (frame.type == PushPopType::Function) functionTrimIndex = frame.functionStartInOutputStream;
    int64_t glueTrimIndex = -1;
    if (glues_ > 0 || beginStrings_ > 0) {
        for (int64_t i = static_cast<int64_t>(items_.size()) - 1; i >= 0; --i) {
            const OutputItem& item = items_[static_cast<size_t>(i)];
            if (item.kind == OutputKind::Glue) {
                glueTrimIndex = i;
                break;
            }
            if (item.kind == OutputKind::BeginString) {
                if (i >= functionTrimIndex) functionTrimIndex = -1;
                break;
            }
        }
    }
    int64_t trimIndex = -1;
    if (glueTrimIndex != -1 && functionTrimIndex != -1) {
        trimIndex = std::min(functionTrimIndex, glueTrimIndex);
    } else if (glueTrimIndex != -1) {
        trimIndex = glueTrimIndex;
    } else {
        trimIndex = functionTrimIndex;
    }
    bool include = true;
    if (trimIndex != -1) {
        if (cls == TextClass::Newline) {
            include = false;
        } else if (cls == TextClass::Content) {
            if (glueTrimIndex > -1) RemoveExistingGlue();
            if (functionTrimIndex > -1) {
                auto& frames = callStack.CurrentThread().frames;
                for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
                    if (it->type != PushPopType::Function) break;
                    it->functionStartInOutputStream = -1;
                }
            }
        }
    } else if (cls == TextClass::Newline) {
        if (EndsInNewline() || !ContainsContent()) include = false;
    }
    if (include) Add(OutputItem{OutputKind::Text, cls, std::move(text)});
}

void OutputStream::PushGlue() {
    TrimNewlines();
    Add(OutputItem{OutputKind::Glue, TextClass::Content, {}});
}

void OutputStream::PushMarker(OutputKind kind) { Add(OutputItem{kind, TextClass::Content, {}}); }

void OutputStream::PushTag(SharedString text) {
    Add(OutputItem{OutputKind::Tag, TextClass::Content, std::move(text)});
}

void OutputStream::TrimNewlines() {
    int64_t removeFrom = -1;
    for (int64_t i = static_cast<int64_t>(items_.size()) - 1; i >= 0; --i) {
        const OutputItem& item = items_[static_cast<size_t>(i)];
        if (item.IsControl() ||
            (item.kind == OutputKind::Text && item.textClass == TextClass::Content))
            break;
        if (item.kind == OutputKind::Text && item.textClass == TextClass::Newline) removeFrom = i;
    }
    if (removeFrom < 0) return;
    for (size_t i = static_cast<size_t>(removeFrom); i < items_.size();) {
        if (items_[i].kind == OutputKind::Text) {
            EraseAt(i);
        } else {
            ++i;
        }
    }
}

void OutputStream::RemoveExistingGlue() {
    for (int64_t i = static_cast<int64_t>(items_.size()) - 1; i >= 0; --i) {
        const OutputItem& item = items_[static_cast<size_t>(i)];
        if (item.kind == OutputKind::Glue) {
            EraseAt(static_cast<size_t>(i));
        } else if (item.IsControl()) {
            break;
        }
    }
}

bool OutputStream::EndsInNewline() const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->IsControl()) break;
        if (it->kind != OutputKind::Text) continue;
        if (it->textClass == TextClass::Newline) return true;
        if (it->textClass == TextClass::Content) break;
    }
    return false;
}

bool OutputStream::ContainsContent() const {
    return std::any_of(items_.begin(), items_.end(),
                       [](const OutputItem& item) { return item.kind == OutputKind::Text; });
}

std::string OutputStream::ExtractStringEvaluation(std::vector<SharedString>& tags) {
    size_t start = items_.size();
    while (start > 0 && items_[start - 1].kind != OutputKind::BeginString) --start;
    std::string result;
    for (size_t i = start; i < items_.size(); ++i) {
        if (items_[i].kind == OutputKind::Text) result += items_[i].text.Str();
        if (items_[i].kind == OutputKind::Tag) tags.push_back(items_[i].text);
    }
    const size_t eraseFrom = start > 0 ? start - 1 : 0;
    while (items_.size() > eraseFrom) EraseAt(items_.size() - 1);
    return result;
}

std::string OutputStream::ExtractTag(bool& foundUnexpectedMarker) {
    foundUnexpectedMarker = false;
    size_t start = items_.size();
    while (start > 0) {
        const OutputItem& item = items_[start - 1];
        if (item.kind == OutputKind::BeginTag) break;
        if (item.IsControl()) {
            foundUnexpectedMarker = true;
            break;
        }
        --start;
    }
    std::string text;
    for (size_t i = start; i < items_.size(); ++i) {
        if (items_[i].kind == OutputKind::Text) text += items_[i].text.Str();
    }
    const size_t eraseFrom = start > 0 ? start - 1 : 0;
    while (items_.size() > eraseFrom) EraseAt(items_.size() - 1);
    return CleanWhitespace(text);
}

void OutputStream::TrimWhitespaceFromFunctionEnd(int32_t functionStart) {
    const int64_t start = functionStart < 0 ? 0 : functionStart;
    for (int64_t i = static_cast<int64_t>(items_.size()) - 1; i >= start; --i) {
        const OutputItem& item = items_[static_cast<size_t>(i)];
        if (item.IsControl()) break;
        if (item.kind != OutputKind::Text) continue;
        if (item.textClass == TextClass::Content) break;
        EraseAt(static_cast<size_t>(i));
    }
}

void OutputStream::CatchUpText() {
    if (textStale_) {
        text_.clear();
        textState_ = CleanState{};
        textInTag_ = false;
        textItems_ = 0;
        textStale_ = false;
    }
    for (; textItems_ < items_.size(); ++textItems_) {
        const OutputItem& item = items_[textItems_];
        if (item.kind == OutputKind::Text && !textInTag_) {
            AppendClean(text_, textState_, item.text.View());
        } else if (item.kind == OutputKind::BeginTag) {
            textInTag_ = true;
        } else if (item.kind == OutputKind::EndTag) {
            textInTag_ = false;
        }
    }
}

const std::string& OutputStream::Text() {
    CatchUpText();
    return text_;
}

void OutputStream::CatchUpTags() {
    if (tagsStale_) {
        committedTags_.clear();
        tagPending_.clear();
        tagInTag_ = false;
        tagItems_ = 0;
        tagsStale_ = false;
    }
    for (; tagItems_ < items_.size(); ++tagItems_) {
        const OutputItem& item = items_[tagItems_];
        if (item.kind == OutputKind::BeginTag) {
            if (tagInTag_ && !tagPending_.empty()) {
                committedTags_.push_back(CleanWhitespace(tagPending_));
                tagPending_.clear();
            }
            tagInTag_ = true;
        } else if (item.kind == OutputKind::EndTag) {
            if (!tagPending_.empty()) {
                committedTags_.push_back(CleanWhitespace(tagPending_));
                tagPending_.clear();
            }
            tagInTag_ = false;
        } else if (tagInTag_) {
            if (item.kind == OutputKind::Text) tagPending_ += item.text.Str();
        } else if (item.kind == OutputKind::Tag && !item.text.Str().empty()) {
            committedTags_.push_back(item.text.Str());
        }
    }
}

size_t OutputStream::TagCount() {
    CatchUpTags();
    return committedTags_.size() + (tagPending_.empty() ? 0 : 1);
}

const std::vector<std::string>& OutputStream::Tags() {
    CatchUpTags();
    tags_ = committedTags_;
    if (!tagPending_.empty()) tags_.push_back(CleanWhitespace(tagPending_));
    return tags_;
}

// Collapses runs of spaces and tabs to one space and drops them at the start and end of lines.
void OutputStream::AppendClean(std::string& out, CleanState& st, std::string_view raw) {
    for (char c : raw) {
        const int64_t i = st.rawPos++;
        const bool inlineWs = IsInline(c);
        if (inlineWs && st.whitespaceStart == -1) st.whitespaceStart = i;
        if (!inlineWs) {
            if (c != '\n' && st.whitespaceStart > 0 && st.whitespaceStart != st.startOfLine)
                out += ' ';
            st.whitespaceStart = -1;
        }
        if (c == '\n') st.startOfLine = i + 1;
        if (!inlineWs) out += c;
    }
}

std::string OutputStream::CleanWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    CleanState state;
    AppendClean(out, state, text);
    return out;
}

}  // namespace engine::ink
