/*
 * Reads YAML into C++ values by recursive descent, with the branch for each type chosen at compile
 * time in ReadValue. The readers share one rule: on entry the current event is the first of the
 * value, and on success it is the one right after it. Records go through ReadRecord, which lists
 * their fields as slots in the context and calls back into ReadValue for each key found. The
 * context also carries the key path and the anchors, and since the first failure ends the read,
 * error paths do not unwind either. YamlReader wraps this in the document checks and only then
 * changes the caller's value.
 */
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/YamlReadContext.h"
#include "engine/io/YamlScalar.h"
#include "engine/io/YamlTraits.h"

namespace engine {
namespace yaml_detail {

using EventType = YamlEvent::Type;

// Declared ahead because ReadSlot needs it, while its own record branch leads back to ReadSlot.
template <class T>
bool ReadValue(YamlReadContext& c, T& value);

// Restores the field type that the slot's void pointer lost. The cast holds because SlotCollector
// stores the address of an F together with ReadSlot for that same F.
template <class F>
bool ReadSlot(YamlReadContext& c, void* field) {
    return ReadValue<F>(c, *static_cast<F*>(field));
}

// Visitor that turns a field into a slot. The slot keeps the view of the name and the address of
// the field, so both must live until the record is read.
struct SlotCollector {
    YamlReadContext& c;
    template <class F>
    void operator()(std::string_view name, F& field) {
        c.slots.push_back({name, &field, &ReadSlot<F>});
    }
};

// The slots vector serves as a stack: if the outer record holds slots 0 to 2, a nested one with
// two fields uses 3 and 4 and removes them when it is done. Base and end are therefore indices,
// which stay right when the vector grows.
template <class T>
bool ReadRecord(YamlReadContext& c, T& record) {
    if (c.Event().type != EventType::MappingStart) return c.WrongType("a mapping");
    const std::size_t base = c.slots.size();
    SlotCollector collector{c};
    VisitFields(collector, record);
    const std::size_t end = c.slots.size();
    // Files list keys in field order, so the next slot is almost always the one.
    std::size_t hint = base;
    // A key given twice would let a later value silently replace the first.
    std::vector<bool> seen(end - base, false);
    if (!c.Next()) return false;
    while (c.Event().type != EventType::MappingEnd) {
        if (c.Event().type != EventType::Scalar) return c.Fail("a mapping key must be a name");
        const std::string_view key = c.Event().value;
        std::size_t found = end;
        if (hint < end && c.slots[hint].name == key) {
            found = hint;
        } else {
            // Keys out of order fall back to a search. With fields a, b, c and a file listing a,
            // c, b, the hint misses twice and both keys are found here.
            for (std::size_t i = base; i < end; ++i)
                if (c.slots[i].name == key) {
                    found = i;
                    break;
                }
        }
        if (found == end) {
            if (!c.ignoreUnknownKeys) return c.UnknownKey(key);
            // The current event is still the key, so step to the value before skipping it.
            if (!c.Next() || !c.SkipNode()) return false;
            continue;
        }
        if (seen[found - base]) return c.Fail("duplicate key '" + std::string(key) + "'");
        seen[found - base] = true;
        // May equal end after the last field, which the check against end above allows for.
        hint = found + 1;
        // A copy, not a reference: reading a nested record pushes more slots and may move the
        // vector's storage.
        const YamlReadContext::Slot slot = c.slots[found];
        // Takes the slot's name rather than key, whose text belongs to the event that the next
        // step frees.
        c.keys.push_back(slot.name);
        if (!c.Next() || !slot.read(c, slot.field)) return false;
        c.keys.pop_back();
    }
    // Drops this record's slots, so the enclosing record finds only its own behind its base.
    c.slots.resize(base);
    return c.Next();
}

// Quoted digits are refused, so "5" is a text and not a number. The text is parsed wide and
// checked against T before the cast: 300 for an 8-bit unsigned type is an error instead of
// wrapping to 44.
template <class T>
bool ReadInteger(YamlReadContext& c, T& value) {
    const auto& e = c.Event();
    if (e.type != EventType::Scalar || !e.plain) return c.WrongType("an integer");
    if constexpr (std::is_signed_v<T>) {
        auto parsed = YamlScalar::ParseSigned(e.value);
        if (!parsed || *parsed < std::numeric_limits<T>::min() ||
            *parsed > std::numeric_limits<T>::max())
            return c.WrongType("an integer");
        value = static_cast<T>(*parsed);
    } else {
        auto parsed = YamlScalar::ParseUnsigned(e.value);
        if (!parsed || *parsed > std::numeric_limits<T>::max()) return c.WrongType("an integer");
        value = static_cast<T>(*parsed);
    }
    return c.Next();
}

template <class T>
bool ReadEnum(YamlReadContext& c, T& value) {
    const auto& e = c.Event();
    // Unlike numbers, member names are accepted quoted as well as plain.
    if (e.type != EventType::Scalar) return c.WrongType("a member name");
    auto parsed = Enum<T>::Parse(e.value);
    if (!parsed) return c.WrongType("a member name");
    value = *parsed;
    return c.Next();
}

// Checks for a scalar first, so a nested mapping or sequence used as a key gets a message about
// keys. Enum and integer keys then follow the same rules as values, which means a quoted integer
// key is refused.
template <class T>
bool ReadMapKey(YamlReadContext& c, T& key) {
    const auto& e = c.Event();
    if (e.type != EventType::Scalar) return c.Fail("a dictionary key must be a scalar");
    if constexpr (ReflectedEnum<T>)
        return ReadEnum(c, key);
    else if constexpr (Integer<T>)
        return ReadInteger(c, key);
    else {
        key.assign(e.value);
        return c.Next();
    }
}

template <class T>
bool ReadValue(YamlReadContext& c, T& value) {
    // Refers to the parser's current event, whose content changes with each step. What a branch
    // needs from it has to be used or copied before Next.
    const auto& e = c.Event();
    if constexpr (std::is_same_v<T, bool>) {
        auto parsed =
            e.type == EventType::Scalar && e.plain ? YamlScalar::ParseBool(e.value) : std::nullopt;
        if (!parsed) return c.WrongType("true or false");
        value = *parsed;
        return c.Next();
    } else if constexpr (ReflectedEnum<T>) {
        return ReadEnum(c, value);
    } else if constexpr (Integer<T>) {
        return ReadInteger(c, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (e.type != EventType::Scalar || !e.plain) return c.WrongType("a number");
        if constexpr (std::is_same_v<T, float>) {
            auto parsed = YamlScalar::ParseFloat(e.value);
            if (!parsed) return c.WrongType("a number");
            value = *parsed;
        } else {
            auto parsed = YamlScalar::ParseDouble(e.value);
            if (!parsed) return c.WrongType("a number");
            value = static_cast<T>(*parsed);
        }
        return c.Next();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (e.type != EventType::Scalar) return c.WrongType("a text");
        // A plain null becomes an empty text, while a quoted "null" is kept as written.
        if (c.IsNull())
            value.clear();
        else
            value.assign(e.value);
        return c.Next();
    } else if constexpr (IsOptional<T>::value) {
        if (c.IsNull()) {
            value.reset();
            return c.Next();
        }
        // Emplace drops an old value first, so the content is read into a fresh one and does not
        // merge with it.
        return ReadValue<typename T::value_type>(c, value.emplace());
    } else if constexpr (IsShared<T>::value) {
        using Element = typename T::element_type;
        static_assert(Record<Element>, "shared pointers must point at records");
        if (e.type == EventType::Alias) {
            // Aliases of one anchor all get the same object, so sharing between records survives
            // the read.
            auto known = c.anchors.find(std::string(e.anchor));
            if (known == c.anchors.end()) return c.Fail("alias to an unknown anchor");
            // The anchor table stores objects as void pointers; this comparison is what makes the
            // cast below valid.
            if (known->second.type != std::type_index(typeid(Element)))
                return c.WrongType("a record of another type than the alias names");
            value = std::static_pointer_cast<Element>(known->second.object);
            return c.Next();
        }
        if (c.IsNull()) {
            value.reset();
            return c.Next();
        }
        if (e.type != EventType::MappingStart) return c.WrongType("a mapping");
        // Always a new object, never the one value points to. Read works on a copy whose pointers
        // still share their targets with the caller's record, so filling the old target would
        // change that record even when the read fails.
        auto object = std::make_shared<Element>();
        // Registered before its fields are read, so a record may refer back to itself.
        if (!e.anchor.empty())
            c.anchors.insert_or_assign(
                std::string(e.anchor),
                YamlReadContext::Anchored{object, std::type_index(typeid(Element))});
        value = object;
        return ReadRecord(c, *object);
    } else if constexpr (IsMap<T>::value) {
        if (c.IsNull()) {
            value.clear();
            return c.Next();
        }
        if (e.type != EventType::MappingStart) return c.WrongType("a mapping");
        // The text replaces the whole map; entries from before are not merged in.
        value.clear();
        if (!c.Next()) return false;
        while (c.Event().type != EventType::MappingEnd) {
            typename T::key_type key{};
            // Copied now, because ReadMapKey steps on and the event's text is gone when the
            // duplicate message needs it.
            const std::string keyText(c.Event().value);
            if (!ReadMapKey(c, key)) return false;
            // Must come before value[key], which would insert the entry and make every key look
            // like a duplicate.
            if (value.contains(key)) return c.Fail("duplicate key '" + keyText + "'");
            if (!ReadValue<typename T::mapped_type>(c, value[key])) return false;
        }
        return c.Next();
    } else if constexpr (Sequence<T>) {
        using Item = typename T::value_type;
        // A fixed-size array cannot be emptied, so null is not accepted for it and ends in the
        // type error below.
        if constexpr (!IsArray<T>::value) {
            if (c.IsNull()) {
                value.clear();
                return c.Next();
            }
        }
        if (e.type != EventType::SequenceStart) return c.WrongType("a sequence");
        if constexpr (!IsArray<T>::value) value.clear();
        std::size_t count = 0;
        if (!c.Next()) return false;
        while (c.Event().type != EventType::SequenceEnd) {
            if constexpr (IsArray<T>::value) {
                // Stops before writing past the array: with size 3, a fourth item arrives when
                // count is 3. Fewer items are accepted and leave the remaining elements as they
                // were.
                if (count == value.size())
                    return c.WrongType("at most " + std::to_string(value.size()) + " items");
                if (!ReadValue<Item>(c, value[count])) return false;
            } else if constexpr (IsSet<T>::value || std::is_same_v<Item, bool>) {
                // Read into a local first, since set elements cannot be changed in place and a
                // vector of bool has no real bool to refer to.
                Item item{};
                if (!ReadValue<Item>(c, item)) return false;
                if constexpr (IsSet<T>::value)
                    value.insert(std::move(item));
                else
                    value.push_back(item);
            } else {
                // Read in place. Slots may point into this element, which holds because the next
                // one is added only after it is complete.
                if (!ReadValue<Item>(c, value.emplace_back())) return false;
            }
            ++count;
        }
        return c.Next();
    } else if constexpr (Record<T>) {
        if (c.IsNull()) {
            // Null resets the record to its defaults, unlike an empty mapping, which leaves the
            // fields as they are.
            value = T{};
            return c.Next();
        }
        return ReadRecord(c, value);
    } else {
        // The condition depends on T, so it stops the build only when a field of such a type is
        // really used.
        static_assert(kUnsupported<T>, "no YAML form for this field type");
    }
}

}  // namespace yaml_detail

// Fills a record from YAML text by key name. Missing keys keep the values the record already
// holds; an unknown key, a value of the wrong type or broken YAML fails the whole read, names
// the key and the line, and leaves the record untouched.
class YamlReader {
public:
    // Works on a separate value and moves it over only after EndDocument has accepted the rest of
    // the text. A good record followed by a second document thus changes nothing.
    template <class T>
    static IoResult Read(std::string_view text, T& value, bool ignoreUnknownKeys = false) {
        YamlReadContext c(text);
        c.ignoreUnknownKeys = ignoreUnknownKeys;
        if constexpr (std::is_copy_constructible_v<T>) {
            // Starts from the caller's values, which is how keys missing from the text keep them.
            T fresh = value;
            if (!c.BeginDocument() || !yaml_detail::ReadValue<T>(c, fresh) || !c.EndDocument())
                return IoResult::Failure(c.Error());
            value = std::move(fresh);
        } else {
            // A type that cannot be copied starts from its defaults, so here missing keys end up
            // with default values.
            T fresh{};
            if (!c.BeginDocument() || !yaml_detail::ReadValue<T>(c, fresh) || !c.EndDocument())
                return IoResult::Failure(c.Error());
            value = std::move(fresh);
        }
        return IoResult::Success();
    }
};

}  // namespace engine
