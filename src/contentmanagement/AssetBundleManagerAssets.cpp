/*
 * Loads text assets out of bundles, either at once or over frames, and finds resources by path in
 * the packages' resource bundles. The loads open a bundle, take a reference, read, and give the
 * reference back, so the count ends where it began. Resource lookups build a full path or prefix
 * and match it against the bundle's manifest before reading anything. The async loads share one
 * coroutine, which waits for the bundle and one more frame and then runs a callback that fills the
 * state shared with the caller's handle.
 */
#include <algorithm>
#include <cstdint>
#include <functional>

#include "contentmanagement/AssetBundleManager.h"
#include "contentmanagement/ContentPackages.h"

// The manager's asset loads: single assets, all of a bundle, over frames, and resources by path.
namespace Vexa::ContentManagement::AssetBundles {

namespace {

constexpr const char* kTemplateExtension = ".template";
constexpr const char* kAssetExtension = ".asset";

}  // namespace

// Finds nothing for any path, so ReadAsset goes to the open bundle on each call.
std::shared_ptr<engine::TextAsset> AssetBundleManager::TryLoadFromAssetCache(
    std::string_view /*bundleName*/, std::string_view /*assetPath*/) const {
    return nullptr;
}

void AssetBundleManager::WriteToAssetCache(std::string_view /*bundleName*/,
                                           std::string_view /*assetPath*/,
                                           const std::shared_ptr<engine::TextAsset>& /*asset*/) {}

// Opens nothing and takes no reference: the caller has to load the bundle first and hold it around
// the call. The result is null when BundleOf has no bundle or the bundle yields no asset.
std::shared_ptr<engine::TextAsset> AssetBundleManager::ReadAsset(const std::string& bundleName,
                                                                 std::string_view assetPath) {
    std::shared_ptr<engine::TextAsset> asset = TryLoadFromAssetCache(bundleName, assetPath);
    if (asset) return asset;
    if (engine::AssetBundle* bundle = BundleOf(bundleName))
        asset = bundle->LoadTextAsset(engine::AssetBundle::AssetNameOf(assetPath));
    if (asset) WriteToAssetCache(bundleName, assetPath, asset);
    return asset;
}

std::shared_ptr<engine::TextAsset> AssetBundleManager::LoadAsset(const std::string& bundleName,
                                                                 std::string_view assetPath) {
    // Both checks stand before AddReference, so a failed load leaves no reference to give back.
    if (!LoadAssetBundle(bundleName, Mode::REFERENCE_COUNTED, false)) return nullptr;
    if (!IsLoaded(bundleName)) return nullptr;
    AddReference(bundleName);
    std::shared_ptr<engine::TextAsset> asset = ReadAsset(bundleName, assetPath);
    // Reached with a null asset too, so the release always matches the AddReference above.
    ReleaseReference(bundleName);
    return asset;
}

std::vector<std::shared_ptr<engine::TextAsset>> AssetBundleManager::LoadAllAssets(
    const std::string& bundleName) {
    std::vector<std::shared_ptr<engine::TextAsset>> assets;
    // A bundle that does not load gives the same empty list as one without text assets; callers
    // cannot tell the two apart.
    if (!LoadAssetBundle(bundleName, Mode::REFERENCE_COUNTED, false) || !IsLoaded(bundleName))
        return assets;
    AddReference(bundleName);
    if (engine::AssetBundle* bundle = BundleOf(bundleName)) assets = bundle->LoadAllTextAssets();
    ReleaseReference(bundleName);
    return assets;
}

// An entry in resourceBundles wins; a package without one falls back to the name
// ResourceBundleName builds from its number.
std::string AssetBundleManager::ResourceBundleOf(int package) const {
    auto named = resourceBundles.find(package);
    return named != resourceBundles.end() ? named->second : ResourceBundleName(package);
}

std::shared_ptr<engine::TextAsset> AssetBundleManager::LoadResource(
    std::string_view resourcePath, std::optional<std::string_view> extension,
    std::optional<int> package) {
    if (!extension) {
        // Each ending is tried over all the packages before the next one, so a .template in a
        // later package is found ahead of an .asset in an earlier one.
        for (const char* tried : {kTemplateExtension, kAssetExtension})
            if (auto asset = LoadResource(resourcePath, std::string_view(tried), package))
                return asset;
        return nullptr;
    }
    std::vector<int> packages;
    if (package) {
        if (!ContentPackages::IsInstalled(*package)) return nullptr;
        packages.push_back(*package);
    } else {
        // With no package given, only those with an entry in resourceBundles are searched, in that
        // container's order, and the first hit wins.
        for (const auto& [number, name] : resourceBundles) packages.push_back(number);
    }
    for (int number : packages) {
        const std::string bundle = ResourceBundleOf(number);
        // The match against the manifest is exact, so the path needs root and ending:
        // "Assets/Resource", "Menu/Intro" and ".asset" give "Assets/Resource/Menu/Intro.asset".
        const std::string path = ContentPackages::ResourcePath(number) + "/" +
                                 std::string(resourcePath) + std::string(*extension);
        // Asked for by the manifest first, so trying the endings in turn logs no misses.
        if (!LoadAssetBundle(bundle, Mode::REFERENCE_COUNTED, false)) continue;
        const BundleManifest* manifest = ManifestOf(bundle);
        // A missing manifest or an unlisted path only rules out this package; the search goes on
        // with the next.
        if (!manifest || std::find(manifest->Assets.begin(), manifest->Assets.end(), path) ==
                             manifest->Assets.end())
            continue;
        if (auto asset = LoadAsset(bundle, path)) return asset;
    }
    return nullptr;
}

std::vector<std::shared_ptr<engine::TextAsset>> AssetBundleManager::LoadAllResources(
    std::string_view resourcePath, std::optional<int> package) {
    std::vector<std::shared_ptr<engine::TextAsset>> found;
    // Without a package the method calls itself for each listed one and joins the results in list
    // order. Packages that are not installed add nothing, as the check below returns early for
    // them.
    if (!package) {
        for (int listed : ContentPackages::Listed()) {
            std::vector<std::shared_ptr<engine::TextAsset>> more =
                LoadAllResources(resourcePath, listed);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    if (!ContentPackages::IsInstalled(*package)) return found;
    const std::string bundle = ResourceBundleOf(*package);
    if (!LoadAssetBundle(bundle, Mode::REFERENCE_COUNTED, false) || !IsLoaded(bundle)) return found;
    // A plain text prefix, not a folder: "Menu" picks up "Menu/Intro.asset" and
    // "MenuOld/Intro.asset" alike, and an empty path takes everything below the package's resource
    // folder.
    const std::string prefix =
        ContentPackages::ResourcePath(*package) + "/" + std::string(resourcePath);
    // The names are copied out first, so the reads below do not depend on the manifest pointer
    // staying valid.
    std::vector<std::string> paths;
    if (const BundleManifest* manifest = ManifestOf(bundle))
        for (const std::string& path : manifest->Assets)
            if (path.starts_with(prefix)) paths.push_back(path);
    // Held over the walk and given back after it: a bundle that only came for the walk goes
    // with it, as after a single asset's load.
    AddReference(bundle);
    for (const std::string& path : paths)
        if (std::shared_ptr<engine::TextAsset> asset = ReadAsset(bundle, path))
            found.push_back(std::move(asset));
    ReleaseReference(bundle);
    return found;
}

// Folds the two names into one number, which differs when they are swapped but can be the same for
// different pairs. std::hash need not give the same values in another run of the program, so the
// id must not be saved.
int AssetBundleManager::GetAssetCacheId(std::string_view bundleName,
                                        std::string_view assetPath) const {
    // Wraps as the difference of two hash codes does, instead of overflowing.
    const auto code = [](std::string_view text) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
    };
    // Unsigned subtraction wraps: codes 1 and 3 give 4294967294, which the cast turns into -2.
    return static_cast<int>(code(bundleName) - code(assetPath));
}

AsyncOp<std::shared_ptr<engine::TextAsset>> AssetBundleManager::LoadAssetAsync(
    std::string bundleName, std::string assetPath) {
    // Owned by both the handle and the callback, so the result has somewhere to go even if the
    // caller drops the handle early.
    auto state = std::make_shared<AsyncOp<std::shared_ptr<engine::TextAsset>>::State>();
    return AsyncOp<std::shared_ptr<engine::TextAsset>>(
        LoadAssetsOverFrames(engine::Ref<AssetBundleManager>(this), std::move(bundleName),
                             [assetPath = std::move(assetPath), state](AssetBundleManager* self,
                                                                       const std::string& bundle) {
                                 // The result is set before IsDone, so a handle that reports done
                                 // already has its asset; without a manager the result stays null.
                                 if (self) state->Result = self->ReadAsset(bundle, assetPath);
                                 state->IsDone = true;
                             }),
        state);
}

AsyncOp<std::vector<std::shared_ptr<engine::TextAsset>>> AssetBundleManager::LoadAllAssetsAsync(
    std::string bundleName) {
    using Assets = std::vector<std::shared_ptr<engine::TextAsset>>;
    auto state = std::make_shared<AsyncOp<Assets>::State>();
    return AsyncOp<Assets>(
        LoadAssetsOverFrames(engine::Ref<AssetBundleManager>(this), std::move(bundleName),
                             [state](AssetBundleManager* self, const std::string& bundle) {
                                 // With the manager gone or the bundle not open the result stays
                                 // empty, but the handle is still marked done below.
                                 if (engine::AssetBundle* open =
                                         self ? self->BundleOf(bundle) : nullptr)
                                     state->Result = Assets(open->LoadAllTextAssets());
                                 state->IsDone = true;
                             }),
        state);
}

// Takes its arguments by value because the coroutine outlives the call that made it; references to
// the caller's strings would dangle after the first wait. The manager may go away during any wait,
// so self is tested again after each one.
engine::Routine AssetBundleManager::LoadAssetsOverFrames(
    engine::Ref<AssetBundleManager> self, std::string bundleName,
    std::function<void(AssetBundleManager*, const std::string&)> read) {
    // A manager gone half way still ends the handle, with nothing.
    if (!self) {
        read(nullptr, bundleName);
        co_return;
    }
    co_await self->LoadAssetBundleAsync(bundleName, Mode::REFERENCE_COUNTED, false);
    // Remembers whether this routine takes a reference, as the bundle's state may change during
    // the next wait.
    const bool loaded = self && self->IsLoaded(bundleName);
    // Held while the asset is read, so no sweep in between takes the bundle away.
    if (loaded) self->AddReference(bundleName);
    // The engine reads an asset from an open bundle at once; the frame it would take to load
    // keeps every handle's order the same: never done in the call that made it.
    engine::Wait assetFrame = engine::NextFrame();
    co_await std::move(assetFrame);
    // Called whether or not the bundle loaded, since this callback is what marks the handle done.
    read(self.Get(), bundleName);
    // Gives back only a reference that was taken and still counts; the bundle may have been
    // unloaded during the wait or by the callback.
    if (loaded && self && self->IsLoaded(bundleName) && self->References(bundleName) > 0)
        self->ReleaseReference(bundleName);
}

}  // namespace Vexa::ContentManagement::AssetBundles
