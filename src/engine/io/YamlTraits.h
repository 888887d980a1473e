#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"

// A record lists its saved fields once, in file order:
//   template <class V> void Fields(V& v) { v("groupName", groupName); v("week", week); }
// or, for a type that cannot carry a member, a free function found by argument lookup:
//   template <class V> void Fields(V& v, Hideout& h) { v("id", h.id); }
namespace engine::yaml_detail {

struct ProbeVisitor {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept MemberFields = requires(T& t, ProbeVisitor& v) {
    t.Fields(v);
};
template <class T>
concept FreeFields = requires(T& t, ProbeVisitor& v) {
    Fields(v, t);
};
template <class T>
concept Record = MemberFields<T> || FreeFields<T>;

template <class V, class T>
void VisitFields(V& visitor, T& record) {
    if constexpr (MemberFields<T>)
        record.Fields(visitor);
    else
        Fields(visitor, record);
}

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires {
    EnumEntries(T{});
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Sequence = IsVector<T>::value || IsArray<T>::value || IsSet<T>::value;

template <class T>
concept MapKey = ReflectedEnum<T> || Integer<T> || std::is_same_v<T, std::string>;

// Types whose values can hold a shared record somewhere below them; everything else is skipped
// by the writer's first pass without a look.
template <class T>
constexpr bool MayHoldShared() {
    if constexpr (IsShared<T>::value || Record<T>)
        return true;
    else if constexpr (IsOptional<T>::value || Sequence<T>)
        return MayHoldShared<typename T::value_type>();
    else if constexpr (IsMap<T>::value)
        return MayHoldShared<typename T::mapped_type>();
    else
        return false;
}

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace engine::yaml_detail
