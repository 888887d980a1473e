#pragma once

namespace Vexa::ContentManagement::AssetBundles {

// How long a loaded bundle stays: until it is unloaded by name, or only while a manually
// loaded bundle depends on it or someone holds a reference to it.
enum class AssetBundleLifecycleMode {
    MANUAL = 0,
    REFERENCE_COUNTED = 1,
};

}  // namespace Vexa::ContentManagement::AssetBundles
