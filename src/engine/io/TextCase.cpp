#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace engine {
namespace {

icu::Locale LocaleFor(std::string_view language) {
    if (language == "sp") return icu::Locale("es");
    if (language == "sch") return icu::Locale("zh_Hans");
    return icu::Locale(std::string(language).c_str());
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

const icu::Collator* RootCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error("Text: no collator available, sorting by code point");
            made.reset();
        }
        return made;
    }();
    return collator.get();
}
}  // namespace

std::string TextTools::UpperFirst(std::string_view word, std::string_view language) {
    if (word.empty()) return {};
    // The first user-perceived character, so a letter with combining marks stays whole.
    icu::UnicodeString text = FromUtf8(word);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = LocaleFor(language);
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(locale, status));
    int32_t end = 1;
    if (U_SUCCESS(status)) {
        characters->setText(text);
        characters->first();
        end = characters->next();
        if (end == icu::BreakIterator::DONE) end = text.length();
    }
    icu::UnicodeString first(text, 0, end);
    icu::UnicodeString rest(text, end);
    // Title case, not upper case: "ǆ" becomes "ǅ", and "ß" becomes "Ss".
    first.toTitle(nullptr, locale, U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return ToUtf8(first + rest);
}

std::string TextTools::ToUpper(std::string_view text, std::string_view language) {
    icu::UnicodeString u = FromUtf8(text);
    u.toUpper(LocaleFor(language));
    return ToUtf8(u);
}

std::string TextTools::ToLower(std::string_view text, std::string_view language) {
    icu::UnicodeString u = FromUtf8(text);
    u.toLower(LocaleFor(language));
    return ToUtf8(u);
}

int TextTools::Compare(std::string_view a, std::string_view b) {
    const icu::Collator* collator = RootCollator();
    if (!collator) return a < b ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    auto result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a < b ? -1 : (a == b ? 0 : 1);
    // Texts the collation holds equal still get one order, so sorting is repeatable.
    if (result == UCOL_EQUAL) return a < b ? -1 : (a == b ? 0 : 1);
    return result == UCOL_LESS ? -1 : 1;
}

void TextTools::SortCollated(std::vector<std::string>& texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

}  // namespace engine
