/*
 * Loads asset bundles together with the bundles they need and unloads them when nothing keeps
 * them. A load has two stages: Resolve builds a plan of files and manifests without changing any
 * state, then LoadPlanned or its coroutine twin opens the planned bundles, dependencies first, and
 * Record marks each as loaded. A bundle is kept by its manual mark, by counted references, by a
 * manual bundle that lists it or by a load in progress. Unloading and releasing only take away
 * such a reason and leave the removal to the sweep in UnloadUnusedBundles.
 */
#include "contentmanagement/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>

#include "contentmanagement/ContentPackages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/Files.h"

namespace Vexa::ContentManagement::AssetBundles {

namespace {

// Package names are ASCII; bundle files are named in lower case.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

std::string Joined(const std::vector<std::string>& names, std::string_view between) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += between;
        out += name;
    }
    return out;
}

}  // namespace

AssetBundleManager* AssetBundleManager::Instance() {
    if (!instance) {
        if (auto* found = engine::FindObjectOfType<AssetBundleManager>())
            instance = engine::Ref<AssetBundleManager>(found);
    }
    return instance.Get();
}

void AssetBundleManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    // As a child the object would go when its parent is destroyed, so it is made a root before it
    // is kept across scenes.
    gameObject().transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(&gameObject());
}

void AssetBundleManager::OnDestroy() {
    for (auto& [name, bundle] : assetBundleCache)
        if (bundle) bundle->Unload(false);
    engine::ReleaseSingleton(instance, this);
}

std::string AssetBundleManager::GetBundleInDirectory(std::string_view decoratedBundleName,
                                                     std::string_view directory) {
    return std::string(directory) + static_cast<char>(std::filesystem::path::preferred_separator) +
           std::string(decoratedBundleName);
}

std::optional<std::string> AssetBundleManager::GetBundlePath(std::string_view bundleName,
                                                             bool throwError) const {
    // The first pass returns, so the first installed package decides and the code after the loop
    // runs only when there is none.
    for (int package : ContentPackages::Installed()) {
        const std::string prefix = Lower(ContentPackages::Name(package)) + "_";
        // A name that already carries the prefix is left alone. For a package named "BaseGame",
        // both "maps" and "basegame_maps" give "basegame_maps". The comparison is case-sensitive,
        // and the given name is not lowered.
        const std::string decorated = bundleName.starts_with(prefix)
                                          ? std::string(bundleName)
                                          : prefix + std::string(bundleName);
        return GetBundleInDirectory(decorated, ContentPackages::DataPath(package));
    }
    if (throwError) engine::Log::Error("Could not find Bundle: " + std::string(bundleName));
    return std::nullopt;
}

bool AssetBundleManager::AssetBundleExists(std::string_view bundleName) const {
    std::optional<std::string> path = GetBundlePath(bundleName, false);
    return path && engine::Files::Exists(*path);
}

bool AssetBundleManager::IsLoaded(const std::string& name) const {
    // The manifest is the mark of a loaded bundle, not the open file. A bundle that failed to open
    // therefore counts as loaded while BundleOf returns null for it.
    return manifestCache.contains(name);
}
bool AssetBundleManager::IsLoading(const std::string& name) const {
    return loadingOperations.contains(name);
}
bool AssetBundleManager::IsManual(const std::string& name) const {
    return manualBundles.contains(name);
}
int AssetBundleManager::References(const std::string& name) const {
    auto found = externalBundleReferences.find(name);
    // A bundle that is not loaded and one that nobody references both give 0.
    return found == externalBundleReferences.end() ? 0 : found->second;
}
const BundleManifest* AssetBundleManager::ManifestOf(const std::string& name) const {
    auto found = manifestCache.find(name);
    // The pointer leads into the map and is valid only until the bundle is unloaded.
    return found == manifestCache.end() ? nullptr : &found->second;
}
engine::AssetBundle* AssetBundleManager::BundleOf(const std::string& name) const {
    auto found = assetBundleCache.find(name);
    return found == assetBundleCache.end() ? nullptr : found->second.get();
}
std::vector<std::string> AssetBundleManager::LoadedBundles() const {
    // The names are copies in alphabetical order, so a caller can unload bundles while going
    // through them.
    std::vector<std::string> names;
    for (const auto& [name, manifest] : manifestCache) names.push_back(name);
    return names;
}

// Reads every manifest the bundle needs before anything is marked as loading, so a missing
// or broken one, or manifests that need each other in a circle, refuse the whole load instead
// of leaving half of it behind or waiting for a load that waits for itself.
bool AssetBundleManager::Resolve(const std::string& name, std::vector<std::string>& chain,
                                 Plan& plan) const {
    // The chain holds the bundles whose dependencies are being resolved right now, from the
    // requested one downwards. If a needs b and b needs a, the chain is a, b when a comes up
    // again, and the message reads "a -> b -> a". The name is pushed only for that message and
    // popped again, so each caller finds the chain as it left it.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        chain.push_back(name);
        engine::Log::Error("AssetBundles\tThe bundle manifests need each other in a circle (" +
                           Joined(chain, " -> ") + "); none of them is loaded");
        chain.pop_back();
        return false;
    }
    // A bundle needed along two paths is read once; the second path finds it in the plan.
    if (IsLoaded(name) || IsLoading(name) || plan.bundles.contains(name)) return true;
    std::optional<std::string> path = GetBundlePath(name, true);
    if (!path) return false;
    std::optional<BundleManifest> manifest =
        BundleManifest::LoadManifest(*path + BundleManifest::kExtension);
    if (!manifest) return false;
    chain.push_back(name);
    for (const std::string& dependency : manifest->Dependencies) {
        if (!Resolve(dependency, chain, plan)) {
            engine::Log::Error("AssetBundles\tBundle " + Quoted(name) +
                               " is not loaded: it needs " + Quoted(dependency) +
                               ", which cannot be loaded");
            chain.pop_back();
            return false;
        }
    }
    chain.pop_back();
    // Entered only after all its dependencies have resolved, so a bundle in the plan has its
    // dependencies planned, loaded or loading.
    plan.bundles[name] = Planned{*path, std::move(*manifest)};
    return true;
}

void AssetBundleManager::KeepManual(const std::string& name, Mode mode) {
    // A bundle asked for by hand stays, even when it came in earlier as another's dependency.
    if (mode == Mode::MANUAL && IsLoaded(name)) manualBundles.insert(name);
}

// Returns null when the file cannot be read or opened; both ways of loading end in the same error
// line. The caller still records the bundle.
std::shared_ptr<engine::AssetBundle> AssetBundleManager::Open(const std::string& name,
                                                              const std::string& path,
                                                              bool cacheInMemory) {
    engine::Log::Info("Loading Bundle: " + std::filesystem::path(path).filename().string());
    std::shared_ptr<engine::AssetBundle> bundle;
    if (cacheInMemory) {
        if (std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadBytes(path)) {
            std::string kept(bytes->begin(), bytes->end());
            // One copy of the bytes stays in byteCache until the bundle is unloaded; the other is
            // moved into the call below.
            byteCache[name] = kept;
            bundle = engine::AssetBundle::LoadFromMemory(name, std::move(kept));
        }
    } else {
        bundle = engine::AssetBundle::LoadFromFile(path);
    }
    if (!bundle)
        engine::Log::Error("Failed loading AssetBundle " + name + " at path " + path + "!");
    return bundle;
}

// Moves a bundle from loading to loaded. Between erasing the loading mark and storing the manifest
// it is neither, so nothing here may suspend or call out to code that asks for its state.
void AssetBundleManager::Record(const std::string& name, Mode mode,
                                std::shared_ptr<engine::AssetBundle> bundle,
                                BundleManifest manifest) {
    assetBundleCache[name] = std::move(bundle);
    if (mode == Mode::MANUAL) manualBundles.insert(name);
    loadingOperations.erase(name);
    loadingDependencies.erase(name);
    manifestCache[name] = std::move(manifest);
    // The count starts at 0, so a reference-counted bundle that no one references, and that
    // neither a manual bundle nor a running load lists, goes with the next sweep.
    externalBundleReferences[name] = 0;
}

bool AssetBundleManager::LoadPlanned(const std::string& name, Mode mode, bool cacheInMemory,
                                     const Plan& plan) {
    // True here can also mean that a coroutine is still loading the bundle, so it need not be open
    // yet.
    if (IsLoaded(name) || IsLoading(name)) {
        KeepManual(name, mode);
        return true;
    }
    auto planned = plan.bundles.find(name);
    if (planned == plan.bundles.end()) return false;
    // Marked before the dependencies are loaded, so that the bundle counts as loading for the
    // whole time and UnloadAssetBundle refuses it.
    loadingOperations.insert(name);
    loadingDependencies[name] = planned->second.manifest.Dependencies;
    for (const std::string& dependency : planned->second.manifest.Dependencies)
        LoadPlanned(dependency, Mode::REFERENCE_COUNTED, cacheInMemory, plan);
    std::shared_ptr<engine::AssetBundle> bundle = Open(name, planned->second.path, cacheInMemory);
    BundleManifest manifest = planned->second.manifest;
    manifest.ManifestPath = planned->second.path + BundleManifest::kExtension;
    Record(name, mode, std::move(bundle), std::move(manifest));
    return true;
}

bool AssetBundleManager::LoadAssetBundle(const std::string& bundleName, Mode lifecycleMode,
                                         bool cacheInMemory) {
    if (IsLoaded(bundleName) || IsLoading(bundleName)) {
        KeepManual(bundleName, lifecycleMode);
        return true;
    }
    Plan plan;
    std::vector<std::string> chain;
    // Nothing has been marked or opened at this point, so a refused plan needs no undoing.
    if (!Resolve(bundleName, chain, plan)) return false;
    return LoadPlanned(bundleName, lifecycleMode, cacheInMemory, plan);
}

bool AssetBundleManager::LoadAssetBundles(const std::vector<std::string>& bundleNames,
                                          Mode lifecycleMode, bool cacheInMemory) {
    bool all = true;
    for (const std::string& name : bundleNames)
        all = LoadAssetBundle(name, lifecycleMode, cacheInMemory) && all;
    return all;
}

// The name is taken by value and the plan is shared, because both must outlive the frames in which
// the routine is suspended.
engine::Routine AssetBundleManager::LoadPlannedAsync(std::string name, Mode mode,
                                                     bool cacheInMemory,
                                                     std::shared_ptr<const Plan> plan) {
    // Several routines can ask for the same bundle. The later ones wait here until Record has
    // erased the loading mark, and then only add the manual mark if they want it.
    if (IsLoading(name)) {
        // Named, not a temporary of the await: the compiler destroys such a temporary twice.
        engine::Wait whileLoading = engine::WaitWhile([this, name] { return IsLoading(name); });
        co_await std::move(whileLoading);
        KeepManual(name, mode);
        co_return;
    }
    if (IsLoaded(name)) {
        KeepManual(name, mode);
        co_return;
    }
    auto planned = plan->bundles.find(name);
    // The plan lists only what was neither loaded nor loading when it was made, so a name can be
    // absent from it.
    if (planned == plan->bundles.end()) co_return;
    loadingOperations.insert(name);
    // While this routine is suspended, a sweep may run. The list stored here counts as a use of
    // each dependency, so those already in are not unloaded before this bundle is open.
    loadingDependencies[name] = planned->second.manifest.Dependencies;
    for (const std::string& dependency : planned->second.manifest.Dependencies)
        co_await LoadPlannedAsync(dependency, Mode::REFERENCE_COUNTED, cacheInMemory, plan);
    std::shared_ptr<engine::AssetBundle> bundle;
    if (cacheInMemory) {
        // Loading into memory has no asynchronous form here: the whole file is read and opened
        // within this frame.
        bundle = Open(name, planned->second.path, true);
    } else {
        engine::Log::Info("Loading Bundle: " +
                          std::filesystem::path(planned->second.path).filename().string());
        std::shared_ptr<engine::AssetBundleCreateRequest> request =
            engine::AssetBundle::LoadFromFileAsync(planned->second.path);
        co_await std::static_pointer_cast<engine::AsyncOperation>(request);
        bundle = request->AssetBundle();
        if (!bundle)
            engine::Log::Error("Failed loading AssetBundle " + name + " at path " +
                               planned->second.path + "!");
    }
    BundleManifest manifest = planned->second.manifest;
    manifest.ManifestPath = planned->second.path + BundleManifest::kExtension;
    Record(name, mode, std::move(bundle), std::move(manifest));
}

engine::Routine AssetBundleManager::LoadAssetBundleAsync(std::string bundleName, Mode lifecycleMode,
                                                         bool cacheInMemory) {
    auto plan = std::make_shared<Plan>();
    std::vector<std::string> chain;
    // For a bundle already loaded or loading, the plan stays empty and the routine below only
    // waits or adds the manual mark. A failed plan ends the routine with no result, so a caller
    // has to ask IsLoaded afterwards.
    if (!IsLoaded(bundleName) && !IsLoading(bundleName) && !Resolve(bundleName, chain, *plan))
        co_return;
    co_await LoadPlannedAsync(bundleName, lifecycleMode, cacheInMemory, plan);
}

engine::Routine AssetBundleManager::LoadAssetBundlesAsync(std::vector<std::string> bundleNames,
                                                          Mode lifecycleMode, bool cacheInMemory) {
    for (const std::string& name : bundleNames)
        co_await LoadAssetBundleAsync(name, lifecycleMode, cacheInMemory);
}

void AssetBundleManager::AddReference(const std::string& bundleName) {
    if (!IsLoaded(bundleName)) {
        engine::Log::Error("Cannot add reference for bundle '" + bundleName +
                           "'. It is not loaded");
        return;
    }
    ++externalBundleReferences[bundleName];
}

void AssetBundleManager::ReleaseReference(const std::string& bundleName) {
    if (!IsLoaded(bundleName)) {
        engine::Log::Error("Cannot release reference for bundle '" + bundleName +
                           "'. It is not loaded");
        return;
    }
    int& count = externalBundleReferences[bundleName];
    // An unmatched release is refused, so the count never goes below 0 and cannot cancel out a
    // later reference.
    if (count <= 0) {
        engine::Log::Error("Cannot release reference for bundle '" + bundleName +
                           "'. The reference count already is 0");
        return;
    }
    // The count is a reference into the map, and the sweep can erase that entry, so it must not be
    // used after this call. The sweep covers all bundles, not just this one, and is skipped for a
    // manual bundle, which stays anyway.
    if (--count == 0 && !IsManual(bundleName)) UnloadUnusedBundles(false);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName, bool destroyObjects) {
    if (IsLoading(bundleName)) {
        engine::Log::Error("Trying to unload assetbundle '" + bundleName +
                           "' while loading is still in progress");
        return;
    }
    // A bundle that came in only as a dependency cannot be unloaded by name; it goes when its
    // users do.
    if (!IsManual(bundleName)) {
        engine::Log::Error("Trying to unload assetbundle '" + bundleName +
                           "' but it was not loaded as a manual bundle");
        return;
    }
    // Only the manual mark is taken here. If another manual bundle lists this one, the sweep below
    // still counts that use and keeps it.
    manualBundles.erase(bundleName);
    if (References(bundleName) > 0)
        engine::Log::Warning("AssetBundles\tBundle " + Quoted(bundleName) + " is still held by " +
                             std::to_string(References(bundleName)) +
                             " references; it goes when the last one is released");
    UnloadUnusedBundles(destroyObjects);
}

// Counts the uses of every loaded bundle anew and unloads those with none, until a pass removes
// nothing. If a is manual and lists b, and c has neither references nor users, the counts are a 1,
// b 1 and c 0, so only c goes.
void AssetBundleManager::UnloadUnusedBundles(bool destroyObjects) {
    bool unloaded = true;
    while (unloaded) {
        unloaded = false;
        indirectBundleReferences.clear();
        // Every loaded bundle gets an entry, even with a count of 0; otherwise an unused one would
        // not show up below.
        for (const auto& [name, manifest] : manifestCache)
            indirectBundleReferences[name] = References(name);
        for (const std::string& name : manualBundles) {
            indirectBundleReferences[name] += 1;
            if (const BundleManifest* manifest = ManifestOf(name))
                for (const std::string& dependency : manifest->Dependencies)
                    indirectBundleReferences[dependency] += 1;
        }
        // What a load in progress has already brought in stays for it.
        for (const auto& [name, dependencies] : loadingDependencies)
            for (const std::string& dependency : dependencies)
                indirectBundleReferences[dependency] += 1;
        // The names are copied because UnloadAssetBundleInternal erases entries from several maps
        // while still using the name it was given, which must not be a key of one of them.
        std::vector<std::string> unused;
        for (const auto& [name, count] : indirectBundleReferences)
            if (count <= 0 && IsLoaded(name)) unused.push_back(name);
        for (const std::string& name : unused) {
            UnloadAssetBundleInternal(name, destroyObjects);
            // Only an actual removal asks for another pass. A bundle that was refused would
            // otherwise keep the loop running forever.
            unloaded = unloaded || !IsLoaded(name);
        }
    }
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name, bool destroyObjects) {
    engine::Log::Info("Unloading AssetBundle " + name);
    if (IsLoading(name)) {
        engine::Log::Error("Trying to unload assetbundle '" + name +
                           "' while loading is still in progress");
        return;
    }
    if (!IsLoaded(name)) return;
    // This copy keeps the bundle alive after its cache entry is erased, so that Unload can be
    // called last, when the manager no longer lists it.
    std::shared_ptr<engine::AssetBundle> bundle = assetBundleCache[name];
    assetBundleCache.erase(name);
    manifestCache.erase(name);
    externalBundleReferences.erase(name);
    byteCache.erase(name);
    manualBundles.erase(name);
    if (bundle) bundle->Unload(destroyObjects);
}

std::string AssetBundleManager::ResourceBundleName(int package) {
    // A package named "BaseGame" gives "basegame_assets_resources". The name already carries its
    // package's prefix, so GetBundlePath does not add that prefix a second time.
    return Lower(ContentPackages::Name(package)) + "_assets_resources";
}

void AssetBundleManager::LoadResourceBundles() {
    // The table is rebuilt on each call. A package whose bundle cannot be resolved gets no entry,
    // and the others are still loaded.
    resourceBundles.clear();
    for (int package : ContentPackages::Installed()) {
        const std::string name = ResourceBundleName(package);
        // Loaded as manual, so the sweeps keep these bundles without anyone holding a reference.
        if (LoadAssetBundle(name, Mode::MANUAL, false)) resourceBundles[package] = name;
    }
}

}  // namespace Vexa::ContentManagement::AssetBundles
