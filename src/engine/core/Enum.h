#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enumeration once with its fixed values and gives it names both ways, exact
// and case-insensitive parsing, its members in value order and their count.
//
//   #define CHAPTER_VALUES(X) X(Chapter1, 0) X(Chapter2, 1)
//   ENGINE_ENUM(Chapter, int, CHAPTER_VALUES)            // at namespace scope
//   ENGINE_NESTED_ENUM(Chapter, int, CHAPTER_VALUES)     // inside a class
//
// then engine::Enum<Chapter>::Name(v), Parse("Chapter2"), ParseIgnoreCase, Values(), Count().

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
class Enum {
public:
    static const std::vector<EnumEntry<E>>& Entries() {
        static const std::vector<EnumEntry<E>> sorted = [] {
            auto raw = EnumEntries(E{});
            std::vector<EnumEntry<E>> v(raw.begin(), raw.end());
            std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
                return static_cast<Underlying>(a.value) < static_cast<Underlying>(b.value);
            });
            return v;
        }();
        return sorted;
    }

    static std::vector<E> Values() {
        std::vector<E> out;
        for (const auto& e : Entries()) out.push_back(e.value);
        return out;
    }

    static size_t Count() { return Entries().size(); }

    static bool IsDefined(E value) {
        return std::any_of(Entries().begin(), Entries().end(),
                           [&](const auto& e) { return e.value == value; });
    }

    // Undefined values print as their number, the way the tables and logs expect.
    static std::string Name(E value) {
        for (const auto& e : Entries())
            if (e.value == value) return std::string(e.name);
        return std::to_string(static_cast<long long>(static_cast<Underlying>(value)));
    }

    static std::optional<E> Parse(std::string_view text) {
        for (const auto& e : Entries())
            if (e.name == text) return e.value;
        return ParseNumber(text);
    }

    static std::optional<E> ParseIgnoreCase(std::string_view text) {
        for (const auto& e : Entries())
            if (EqualsIgnoreCase(e.name, text)) return e.value;
        return ParseNumber(text);
    }

private:
    using Underlying = std::underlying_type_t<E>;

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }

    // A number that names a declared value parses too, as enum parsing does in the tables.
    static std::optional<E> ParseNumber(std::string_view text) {
        if (text.empty()) return std::nullopt;
        size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
        if (i == text.size()) return std::nullopt;
        long long n = 0;
        for (; i < text.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            n = n * 10 + (text[i] - '0');
            if (n > (1LL << 40)) return std::nullopt;
        }
        if (text[0] == '-') n = -n;
        E value = static_cast<E>(static_cast<Underlying>(n));
        return IsDefined(value) ? std::optional<E>(value) : std::nullopt;
    }
};

// The number of declared members, for compile-time checks beside a declaration.
template <class E>
inline constexpr size_t kDeclaredCount = std::tuple_size_v<decltype(EnumEntries(E{}))>;

}  // namespace engine

#define ENGINE_ENUM_MEMBER_(name, value) name = value,
#define ENGINE_ENUM_ENTRY_(name, value) ::engine::EnumEntry<EnumType_>{EnumType_::name, #name},

#define ENGINE_ENUM(Name, Type, LIST)                     \
    enum class Name : Type { LIST(ENGINE_ENUM_MEMBER_) }; \
    inline auto EnumEntries(Name) {                       \
        using EnumType_ = Name;                           \
        return std::array{LIST(ENGINE_ENUM_ENTRY_)};      \
    }

#define ENGINE_NESTED_ENUM(Name, Type, LIST)              \
    enum class Name : Type { LIST(ENGINE_ENUM_MEMBER_) }; \
    friend auto EnumEntries(Name) {                       \
        using EnumType_ = Name;                           \
        return std::array{LIST(ENGINE_ENUM_ENTRY_)};      \
    }
