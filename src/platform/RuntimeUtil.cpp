#include "platform/RuntimeUtil.h"

#include "platform/AndroidPlatform.h"

namespace Vexa::ContentManagement {
namespace {

const RuntimeUtil::Registry& Records() {
    static const RuntimeUtil::Registry registry = [] {
        RuntimeUtil::Registry records;
        RegisterGeneratedRecords(records);
        records[std::string("Vexa.ContentManagement.Platforms.Android.Platform, ") +
                std::string(kAndroidModule)] = [] {
            return std::make_unique<Platforms::Android::Platform>();
        };
        return records;
    }();
    return registry;
}

}  // namespace

std::unique_ptr<GeneratedRecord> RuntimeUtil::Create(std::string_view typeName,
                                                     std::string_view assemblyName) {
    const std::string fullName = std::string(typeName) + ", " + std::string(assemblyName);
    auto found = Records().find(fullName);
    if (found == Records().end()) {
        engine::Log::Error("Platform\tNo generated record is named " + fullName + ".");
        return nullptr;
    }
    return found->second();
}

}  // namespace Vexa::ContentManagement
