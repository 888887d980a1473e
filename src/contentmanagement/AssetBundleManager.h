#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contentmanagement/AssetBundleLifecycleMode.h"
#include "contentmanagement/BundleManifest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/TextAsset.h"
#include "platform/AsyncOp.h"

namespace Vexa::ContentManagement::AssetBundles {

// The framework's loader for packed content in the streaming assets, per content package:
// a bundle's manifest names the bundles it needs, which are loaded first; loaded bundles are
// kept until nobody needs them. Separate from the game's own loader of tables and texts.
class AssetBundleManager : public engine::Behaviour {
public:
    using Mode = AssetBundleLifecycleMode;

    static inline engine::Ref<AssetBundleManager> instance;
    // The instance, looked for among the scene objects when none has claimed it yet.
    static AssetBundleManager* Instance();

    // The file of a bundle: in the first installed package's folder, its name prefixed with
    // the package's ("basegame_"). Nothing when no package is installed; with throwError that
    // is also an error line.
    std::optional<std::string> GetBundlePath(std::string_view bundleName, bool throwError) const;
    static std::string GetBundleInDirectory(std::string_view decoratedBundleName,
                                            std::string_view directory);
    bool AssetBundleExists(std::string_view bundleName) const;

    // Loads the bundle and, before it, every bundle its manifest needs. False with an error
    // line when the bundle, a manifest or a dependency cannot be found or read, or when the
    // manifests depend on each other in a circle; then nothing of it is left loading.
    bool LoadAssetBundle(const std::string& bundleName, Mode lifecycleMode, bool cacheInMemory);
    bool LoadAssetBundles(const std::vector<std::string>& bundleNames, Mode lifecycleMode,
                          bool cacheInMemory);
    // The same over frames; a second load of a bundle being loaded waits for the first.
    engine::Routine LoadAssetBundleAsync(std::string bundleName, Mode lifecycleMode,
                                         bool cacheInMemory);
    engine::Routine LoadAssetBundlesAsync(std::vector<std::string> bundleNames, Mode lifecycleMode,
                                          bool cacheInMemory);

    void UnloadAssetBundle(const std::string& bundleName, bool destroyObjects);
    // Unloads every bundle that no manual bundle needs directly and nobody holds a reference to.
    void UnloadUnusedBundles(bool destroyObjects);
    void AddReference(const std::string& bundleName);
    // The last reference of a bundle nothing else keeps unloads it.
    void ReleaseReference(const std::string& bundleName);

    void LoadResourceBundles();
    static std::string ResourceBundleName(int package);

    // An asset by its path in the bundle (the bundle is loaded for the call when it is not).
    std::shared_ptr<engine::TextAsset> LoadAsset(const std::string& bundleName,
                                                 std::string_view assetPath);
    std::vector<std::shared_ptr<engine::TextAsset>> LoadAllAssets(const std::string& bundleName);
    // The same over frames, run by the caller (co_await op.Run() or StartCoroutine): done at
    // the earliest in the frame after the call, with no asset (an empty list) when the bundle
    // or the asset cannot be loaded.
    AsyncOp<std::shared_ptr<engine::TextAsset>> LoadAssetAsync(std::string bundleName,
                                                               std::string assetPath);
    AsyncOp<std::vector<std::shared_ptr<engine::TextAsset>>> LoadAllAssetsAsync(
        std::string bundleName);
    // A resource by its path below a package's resource folder; without an extension the
    // template and asset endings are tried; without a package, every installed one in turn.
    std::shared_ptr<engine::TextAsset> LoadResource(std::string_view resourcePath,
                                                    std::optional<std::string_view> extension,
                                                    std::optional<int> package);

    // Every resource whose path starts with the package's resource path + "/" + resourcePath,
    // in its manifest's order; without a package, those of every listed package in turn.
    std::vector<std::shared_ptr<engine::TextAsset>> LoadAllResources(std::string_view resourcePath,
                                                                     std::optional<int> package);

    // Where a cache of loaded assets would sit; this build keeps none.
    std::shared_ptr<engine::TextAsset> TryLoadFromAssetCache(std::string_view bundleName,
                                                             std::string_view assetPath) const;
    void WriteToAssetCache(std::string_view bundleName, std::string_view assetPath,
                           const std::shared_ptr<engine::TextAsset>& asset);
    // The key such a cache would file an asset under; the same for the same two names.
    int GetAssetCacheId(std::string_view bundleName, std::string_view assetPath) const;

    bool IsLoaded(const std::string& bundleName) const;
    bool IsLoading(const std::string& bundleName) const;
    bool IsManual(const std::string& bundleName) const;
    int References(const std::string& bundleName) const;
    const BundleManifest* ManifestOf(const std::string& bundleName) const;
    // The open bundle; none for one that did not open or is not loaded.
    engine::AssetBundle* BundleOf(const std::string& bundleName) const;
    std::vector<std::string> LoadedBundles() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Planned {
        std::string path;
        BundleManifest manifest;
    };
    // What one load found: every bundle still to load with its file and manifest.
    struct Plan {
        std::map<std::string, Planned> bundles;
    };

    bool Resolve(const std::string& name, std::vector<std::string>& chain, Plan& plan) const;
    bool LoadPlanned(const std::string& name, Mode mode, bool cacheInMemory, const Plan& plan);
    engine::Routine LoadPlannedAsync(std::string name, Mode mode, bool cacheInMemory,
                                     std::shared_ptr<const Plan> plan);
    std::shared_ptr<engine::AssetBundle> Open(const std::string& name, const std::string& path,
                                              bool cacheInMemory);
    void Record(const std::string& name, Mode mode, std::shared_ptr<engine::AssetBundle> bundle,
                BundleManifest manifest);
    void KeepManual(const std::string& name, Mode mode);
    void UnloadAssetBundleInternal(const std::string& name, bool destroyObjects);
    // The cache's answer, else the asset read from the open bundle; none when it has none.
    std::shared_ptr<engine::TextAsset> ReadAsset(const std::string& bundleName,
                                                 std::string_view assetPath);
    std::string ResourceBundleOf(int package) const;
    static engine::Routine LoadAssetsOverFrames(
        engine::Ref<AssetBundleManager> self, std::string bundleName,
        std::function<void(AssetBundleManager*, const std::string&)> read);

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundleCache;
    std::map<std::string, BundleManifest> manifestCache;
    std::map<std::string, int> externalBundleReferences;
    std::map<std::string, int> indirectBundleReferences;
    std::map<std::string, std::string> byteCache;
    std::set<std::string> manualBundles;
    std::set<std::string> loadingOperations;
    std::map<std::string, std::vector<std::string>> loadingDependencies;
    std::map<int, std::string> resourceBundles;
};

}  // namespace Vexa::ContentManagement::AssetBundles
