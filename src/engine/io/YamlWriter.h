#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/YamlEmitter.h"
#include "engine/io/YamlScalar.h"
#include "engine/io/YamlTraits.h"

namespace engine {
namespace yaml_detail {

struct WriteContext {
    YamlEmitter emitter;
    // How often each shared record is reached; those reached twice get an anchor.
    std::unordered_map<const void*, int> reached;
    std::unordered_map<const void*, std::string> anchors;
    int nextAnchor = 1;
};

template <class T>
void CountShared(WriteContext& c, const T& value);

struct CountVisitor {
    WriteContext& c;
    template <class F>
    void operator()(std::string_view, F& field) {
        if constexpr (MayHoldShared<F>()) CountShared(c, field);
    }
};

template <class T>
void CountShared(WriteContext& c, const T& value) {
    if constexpr (IsShared<T>::value) {
        if (!value) return;
        // A record already seen is not entered again, which also ends cycles.
        if (c.reached[value.get()]++ == 0) CountShared(c, *value);
    } else if constexpr (Record<T>) {
        CountVisitor visitor{c};
        VisitFields(visitor, const_cast<T&>(value));
    } else if constexpr (IsOptional<T>::value) {
        if (value) CountShared(c, *value);
    } else if constexpr (IsMap<T>::value) {
        for (const auto& [key, item] : value) CountShared(c, item);
    } else if constexpr (Sequence<T>) {
        for (const auto& item : value) CountShared(c, item);
    }
}

template <class T>
void WriteValue(WriteContext& c, const T& value);

struct WriteVisitor {
    WriteContext& c;
    template <class F>
    void operator()(std::string_view key, F& field) {
        c.emitter.Scalar(key, YamlEmitter::Style::Plain);
        WriteValue<F>(c, field);
    }
};

template <class T>
void WriteRecord(WriteContext& c, const T& record, std::string_view anchor) {
    c.emitter.BeginMapping(anchor);
    WriteVisitor visitor{c};
    VisitFields(visitor, const_cast<T&>(record));
    c.emitter.EndMapping();
}

template <class T>
void WriteInteger(WriteContext& c, T value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    c.emitter.Scalar(std::string_view(buffer, static_cast<std::size_t>(end - buffer)),
                     YamlEmitter::Style::Plain);
}

template <class T>
void WriteMapKey(WriteContext& c, const T& key) {
    if constexpr (ReflectedEnum<T>)
        c.emitter.String(Enum<T>::Name(key));
    else if constexpr (Integer<T>)
        WriteInteger(c, key);
    else
        c.emitter.String(key);
}

template <class T>
void WriteValue(WriteContext& c, const T& value) {
    using Style = YamlEmitter::Style;
    if constexpr (std::is_same_v<T, bool>) {
        c.emitter.Scalar(value ? "true" : "false", Style::Plain);
    } else if constexpr (ReflectedEnum<T>) {
        c.emitter.String(Enum<T>::Name(value));
    } else if constexpr (Integer<T>) {
        WriteInteger(c, value);
    } else if constexpr (std::is_same_v<T, float>) {
        c.emitter.Scalar(YamlScalar::FormatFloat(value), Style::Plain);
    } else if constexpr (std::is_same_v<T, double>) {
        c.emitter.Scalar(YamlScalar::FormatDouble(value), Style::Plain);
    } else if constexpr (std::is_same_v<T, std::string>) {
        c.emitter.String(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue<typename T::value_type>(c, *value);
        else
            c.emitter.Null();
    } else if constexpr (IsShared<T>::value) {
        static_assert(Record<typename T::element_type>, "shared pointers must point at records");
        if (!value) {
            c.emitter.Null();
            return;
        }
        const void* address = value.get();
        if (auto known = c.anchors.find(address); known != c.anchors.end()) {
            c.emitter.Alias(known->second);
            return;
        }
        std::string anchor;
        if (auto count = c.reached.find(address); count != c.reached.end() && count->second > 1) {
            anchor = "id" + std::to_string(c.nextAnchor++);
            c.anchors.emplace(address, anchor);
        }
        WriteRecord(c, *value, anchor);
    } else if constexpr (IsMap<T>::value) {
        c.emitter.BeginMapping();
        if constexpr (IsUnorderedMap<T>::value) {
            // A stable order keeps files comparable between runs.
            std::vector<const typename T::value_type*> items;
            items.reserve(value.size());
            for (const auto& item : value) items.push_back(&item);
            std::sort(items.begin(), items.end(),
                      [](auto* a, auto* b) { return a->first < b->first; });
            for (auto* item : items) {
                WriteMapKey(c, item->first);
                WriteValue<typename T::mapped_type>(c, item->second);
            }
        } else {
            for (const auto& [key, item] : value) {
                WriteMapKey(c, key);
                WriteValue<typename T::mapped_type>(c, item);
            }
        }
        c.emitter.EndMapping();
    } else if constexpr (Sequence<T>) {
        c.emitter.BeginSequence();
        for (const auto& item : value) WriteValue<typename T::value_type>(c, item);
        c.emitter.EndSequence();
    } else if constexpr (Record<T>) {
        WriteRecord(c, value, {});
    } else {
        static_assert(kUnsupported<T>, "no YAML form for this field type");
    }
}

}  // namespace yaml_detail

// Turns a record into YAML text as the save files, the save index, the cloud container, scene
// tuning and the settings record all use it: every listed field in order, defaults included.
class YamlWriter {
public:
    template <class T>
    static IoResult Write(const T& value, std::string& out) {
        yaml_detail::WriteContext c;
        if constexpr (yaml_detail::MayHoldShared<T>()) yaml_detail::CountShared(c, value);
        yaml_detail::WriteValue<T>(c, value);
        std::string error;
        if (!c.emitter.Finish(out, error)) return IoResult::Failure("YAML write failed: " + error);
        return IoResult::Success();
    }
};

}  // namespace engine
