#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/GeneratedRecords.h"

namespace Vexa::ContentManagement {

class RuntimeUtil {
public:
    using Factory = std::function<std::unique_ptr<GeneratedRecord>()>;
    using Registry = std::map<std::string, Factory, std::less<>>;

    // A new object of the record named typeName in the module assemblyName, or null with an
    // error logged when there is no such record or it is not a T.
    template <class T>
    static std::unique_ptr<T> GetGeneratedRuntimeType(std::string_view typeName,
                                                      std::string_view assemblyName) {
        std::unique_ptr<GeneratedRecord> record = Create(typeName, assemblyName);
        if (!record) return nullptr;
        if (auto* wanted = dynamic_cast<T*>(record.get())) {
            record.release();
            return std::unique_ptr<T>(wanted);
        }
        engine::Log::Error("Platform\tThe generated record " + std::string(typeName) +
                           " is not of the asked kind.");
        return nullptr;
    }

    static std::unique_ptr<GeneratedRecord> Create(std::string_view typeName,
                                                   std::string_view assemblyName);
};

// Written by the build (cmake/PlatformRecords.cpp.in).
void RegisterGeneratedRecords(RuntimeUtil::Registry& registry);

inline constexpr std::string_view kGeneratedModule =
    "Vexa.ContentManagement.Generated.Internal.Runtime";
inline constexpr std::string_view kAndroidModule = "Vexa.ContentManagement.Android.Runtime";

}  // namespace Vexa::ContentManagement
