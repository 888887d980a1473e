/*
 * Drives the asset bundle loader against small bundles and manifests written at run time, and
 * checks which bundles open, in what order, and when they leave again. Tests put their files in
 * place with Put, or with PutManifest beside hand-made bytes, then call the manager directly or
 * run its coroutines frame by frame. Which bundles were opened is read from the captured log
 * rather than asked of the manager, so these checks depend on the wording of its log lines. The
 * path overrides are set through static calls, so the fixture sets them before the manager is made
 * and resets them after the test.
 */
#include "contentmanagement/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "contentmanagement/ContentPackages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/DLCUtil.h"
#include "support/TestWorld.h"

namespace {

using Vexa::ContentManagement::AssetBundles::AssetBundleManager;
using Mode = Vexa::ContentManagement::AssetBundles::AssetBundleLifecycleMode;

// Bundles and their manifests written into the base game's folder of a streaming-assets folder
// of the test's own, as the bundle build leaves them.
class ContentManagerTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the folder and the log capture and destroyed after
    // them. SetUp takes the persistent path from it, and RunToEnd steps its driver.
    TestWorld world;
    engine::TemporaryPaths data;
    engine::LogCapture log;
    // Not owned by the fixture: the component belongs to the game object that SetUp creates, so
    // nothing here deletes it.
    AssetBundleManager* manager = nullptr;

    void SetUp() override {
        // The overrides come before the manager, so that it starts with the test's own folders
        // already in place. Folder() depends on them too.
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent", data.Root());
        manager = engine::GameObject::Create("ContentManager")->AddComponent<AssetBundleManager>();
    }
    void TearDown() override {
        // A passing test prints nothing. After a failure the captured lines go to the error
        // stream, because the loader's own messages usually tell which step went wrong.
        if (HasFailure())
            for (const engine::LogEntry& entry : log.Entries()) std::cerr << entry.text << "\n";
        // The overrides outlive the fixture object. Left in place, they would point the next test
        // in the same process at this test's folders.
        engine::Paths::SetOverrides("", "");
    }

    // Worked out afresh at each call, so it follows the overrides in force at that moment. The
    // trailing slash lets callers append a file name directly.
    static std::string Folder() {
        return engine::Paths::StreamingAssetsPath() + "/AssetBundles/BaseGame/";
    }
    // A bundle "basegame_<name>" holding one text per entry path, needing `dependencies`.
    static void Put(const std::string& name, const std::vector<std::string>& dependencies,
                    const std::vector<std::pair<std::string, std::string>>& entries = {}) {
        // The manifest is written last, from the same entries, so its asset list agrees with what
        // the bundle holds. A failed ASSERT in here leaves only this helper: the test is marked as
        // failed but goes on running.
        engine::BundleWriter writer;
        for (const auto& [path, text] : entries) writer.Add(path, text);
        std::optional<std::string> bytes = writer.Finish();
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(engine::Files::WriteText(Folder() + "basegame_" + name, *bytes));
        PutManifest(name, dependencies, entries);
    }
    // The bundle build's manifest, with the keys the loader has no use for.
    static void PutManifest(const std::string& name, const std::vector<std::string>& dependencies,
                            const std::vector<std::pair<std::string, std::string>>& entries = {}) {
        // The CRC is a fixed number that the dependency chain test reads back through ManifestOf.
        // "Assets:" ends without a line break, because what follows is either " []" on the same
        // line or a list on new lines.
        std::string text =
            "ManifestFileVersion: 0\nCRC: 2146318411\nHashes:\n"
            "  AssetFileHash:\n    serializedVersion: 2\n    Hash: 0c1d\n"
            "Assets:";
        // Only the paths are listed, not the texts. With no entries and the dependency "roofs",
        // the end of the file reads "Assets: []", "Dependencies:", "- roofs". Dependencies are
        // written as given, without the "basegame_" prefix that the file names carry.
        for (const auto& [path, unused] : entries) text += "\n- " + path;
        text += entries.empty() ? " []\nDependencies:" : "\nDependencies:";
        for (const std::string& dependency : dependencies) text += "\n- " + dependency;
        text += dependencies.empty() ? " []\n" : "\n";
        ASSERT_TRUE(engine::Files::WriteText(Folder() + "basegame_" + name + ".manifest", text));
    }
    // The names of the opened bundles in the order of their log lines. The prefix "Loading Bundle:
    // " is 16 characters long, which is where substr starts. Repeats are kept, so a bundle opened
    // twice shows up twice.
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.text.starts_with("Loading Bundle: ")) names.push_back(entry.text.substr(16));
        return names;
    }
    // Looks at the loading mark as well as the loaded state, since a refused load has to clear
    // both: a name still marked as loading could keep a later load waiting for it.
    void ExpectNothingLoaded(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            EXPECT_FALSE(manager->IsLoaded(name)) << name;
            EXPECT_FALSE(manager->IsLoading(name)) << name << " is left marked as loading";
        }
    }
    // The bundle files open on a worker thread, so the frames leave it a moment each.
    bool RunToEnd(const engine::Coroutine& routine) {
        // At most 5000 frames with a millisecond's sleep in each, so a routine that never ends
        // gives false after some seconds instead of hanging the test run. A routine that has
        // already ended gives true without a step.
        for (int frame = 0; frame < 5000 && routine.IsRunning(); ++frame) {
            world.driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !routine.IsRunning();
    }
};

// The short name and the prefixed name lead to the same file, so the prefix is added only where it
// is missing. Existence is asked before and after Put on the same manager, which shows that a
// first "no" is not remembered.
TEST_F(ContentManagerTest, aBundleResolvesToItsFileInTheBaseGamesFolder) {
    EXPECT_EQ(manager->GetBundlePath("ui", true), Folder() + "basegame_ui");
    EXPECT_EQ(manager->GetBundlePath("basegame_ui", true), Folder() + "basegame_ui");
    EXPECT_FALSE(manager->AssetBundleExists("ui"));
    Put("ui", {});
    EXPECT_TRUE(manager->AssetBundleExists("ui"));
}

// The chain is streets, roofs, paint, each needing the next. Only streets is asked for; the other
// two come in through the manifests, and paint has to be open before roofs, and roofs before
// streets.
TEST_F(ContentManagerTest, aDependencyChainLoadsDeepestFirstAndLeavesWithItsManualBundle) {
    Put("streets", {"roofs"}, {{"Assets/Resource/streets.txt", "Kastanienallee"}});
    Put("roofs", {"paint"});
    Put("paint", {});
    ASSERT_TRUE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{"basegame_paint", "basegame_roofs", "basegame_streets"}));
    // Only the bundle named in the call becomes manual. One pulled in as a dependency does not,
    // and that is what lets the sweep take it later.
    EXPECT_TRUE(manager->IsManual("streets"));
    EXPECT_FALSE(manager->IsManual("roofs"));
    ASSERT_NE(manager->ManifestOf("streets"), nullptr);
    EXPECT_EQ(manager->ManifestOf("streets")->CRC, 2146318411u);
    EXPECT_EQ(manager->ManifestOf("streets")->ManifestPath, Folder() + "basegame_streets.manifest");
    ASSERT_NE(manager->LoadAsset("streets", "Assets/Resource/streets.txt"), nullptr);
    EXPECT_EQ(manager->LoadAsset("streets", "Assets/Resource/streets.txt")->Text(),
              "Kastanienallee");

    ASSERT_TRUE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    EXPECT_EQ(Opened().size(), 3u) << "a loaded bundle is not opened again";

    // The sweep keeps only what a manual bundle needs directly: roofs goes with streets, and
    // paint, which only roofs needed, in the sweep's second round.
    manager->UnloadAssetBundle("streets", false);
    // Both rounds of the sweep run inside the one UnloadAssetBundle call, so nothing is left
    // without a separate call to UnloadUnusedBundles.
    EXPECT_TRUE(manager->LoadedBundles().empty());
    EXPECT_TRUE(log.Contains("Unloading AssetBundle paint"));
}

// The manifest of streets names roofs, which has no file yet. The load is refused before anything
// is opened, so not even streets itself appears in the log as opened.
TEST_F(ContentManagerTest, aMissingDependencyRefusesTheWholeLoadAndALaterLoadStillWorks) {
    Put("streets", {"roofs"});
    EXPECT_FALSE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'roofs'"));
    ExpectNothingLoaded({"streets", "roofs"});
    EXPECT_TRUE(Opened().empty());

    // Only the missing bundle is added, and the same manager is asked again. The earlier refusal
    // must leave nothing behind that would block this load.
    Put("roofs", {});
    EXPECT_TRUE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    EXPECT_TRUE(manager->IsLoaded("roofs"));
}

TEST_F(ContentManagerTest, manifestsThatNeedEachOtherInACircleAreRefusedAndNothingWaitsForever) {
    Put("streets", {"roofs"});
    Put("roofs", {"paint"});
    Put("paint", {"streets"});
    EXPECT_FALSE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    // The error spells out the whole circle, with the bundle it started from repeated at the end.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "streets -> roofs -> paint -> streets"));
    ExpectNothingLoaded({"streets", "roofs", "paint"});

    // The circle is entered from its other two members, this time over frames. If two loads waited
    // for each other, RunToEnd would use up its frames and return false.
    for (const char* name : {"roofs", "paint"}) {
        engine::Coroutine load =
            manager->StartCoroutine(manager->LoadAssetBundleAsync(name, Mode::MANUAL, false));
        EXPECT_TRUE(RunToEnd(load)) << name << " is still loading";
    }
    ExpectNothingLoaded({"streets", "roofs", "paint"});
    EXPECT_TRUE(Opened().empty());
}

TEST_F(ContentManagerTest, aDamagedBundleIsLoggedAndGivesNoAssets) {
    ASSERT_TRUE(engine::Files::WriteText(Folder() + "basegame_torn", "PK not a zip at all"));
    // Written through PutManifest alone, since Put would replace the damaged bytes with a proper
    // bundle. The manifest reads well, so the load gets as far as opening the file.
    PutManifest("torn", {}, {{"Assets/Resource/letter.txt", ""}});
    EXPECT_TRUE(manager->LoadAssetBundle("torn", Mode::MANUAL, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed loading AssetBundle torn at path " +
                                                          Folder() + "basegame_torn!"));
    // A damaged bundle still counts as loaded, and the load call itself returns true. That nothing
    // can be had from it shows only in BundleOf and LoadAsset giving null and LoadAllAssets giving
    // an empty list.
    EXPECT_TRUE(manager->IsLoaded("torn"));
    EXPECT_EQ(manager->BundleOf("torn"), nullptr);
    EXPECT_EQ(manager->LoadAsset("torn", "Assets/Resource/letter.txt"), nullptr);
    EXPECT_TRUE(manager->LoadAllAssets("torn").empty());

    // A manifest that does not read stops the load before anything is opened.
    Put("smudged", {});
    // Overwrites the good manifest that Put has just written. The bundle beside it stays intact,
    // so only the manifest can be the reason for the refusal.
    ASSERT_TRUE(engine::Files::WriteText(Folder() + "basegame_smudged.manifest",
                                         "Dependencies: [unclosed\n"));
    EXPECT_FALSE(manager->LoadAssetBundle("smudged", Mode::MANUAL, false));
    ExpectNothingLoaded({"smudged"});
}

TEST_F(ContentManagerTest, aReferenceReleasedTwiceIsAnErrorAndTheCountStaysAtZero) {
    Put("streets", {});
    // Before the load there is nothing to count on, so this call only logs an error. The count
    // checked further down starts with the AddReference after the load.
    manager->AddReference("streets");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Cannot add reference for bundle 'streets'. It is not loaded"));
    ASSERT_TRUE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    manager->AddReference("streets");
    manager->ReleaseReference("streets");
    EXPECT_EQ(manager->References("streets"), 0);
    // This has to be checked before the second release. The log keeps its earlier lines, so an
    // error already caused by the first release would otherwise satisfy the check that follows.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "The reference count already is 0"));
    manager->ReleaseReference("streets");
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Cannot release reference for bundle 'streets'. The reference count already is 0"));
    EXPECT_EQ(manager->References("streets"), 0);
    // A count of zero does not unload a bundle that was loaded by hand; its manual mark keeps it.
    EXPECT_TRUE(manager->IsLoaded("streets"));
}

// Unloading a bundle that someone still holds would pull its assets away from under them.
TEST_F(ContentManagerTest, aBundleUnloadedWhileReferencedStaysUntilTheLastReferenceGoes) {
    Put("streets", {"roofs"}, {{"Assets/Resource/streets.txt", "Kastanienallee"}});
    Put("roofs", {});
    ASSERT_TRUE(manager->LoadAssetBundle("streets", Mode::MANUAL, false));
    manager->AddReference("streets");
    manager->AddReference("streets");
    // The unload takes away the manual mark at once but leaves the bundle in place, because two
    // references hold it. The first release brings the count from 2 to 1 and changes nothing else;
    // the second brings it to 0 and unloads the bundle.
    manager->UnloadAssetBundle("streets", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'streets' is still held by 2 references"));
    EXPECT_TRUE(manager->IsLoaded("streets"));
    EXPECT_FALSE(manager->IsManual("streets"));
    EXPECT_FALSE(manager->IsLoaded("roofs")) << "no manual bundle needs roofs any more";
    ASSERT_NE(manager->LoadAsset("streets", "Assets/Resource/streets.txt"), nullptr);
    manager->ReleaseReference("streets");
    EXPECT_TRUE(manager->IsLoaded("streets"));
    manager->ReleaseReference("streets");
    EXPECT_FALSE(manager->IsLoaded("streets")) << "the last reference takes it";

    // The manual mark went with the first unload, so a second one is an error even though the
    // first was only carried out later.
    manager->UnloadAssetBundle("streets", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Trying to unload assetbundle 'streets' but it was not loaded as a "
                             "manual bundle"));
}

TEST_F(ContentManagerTest, aSingleAssetLoadBringsItsBundleForTheCallOnly) {
    Put("letters", {}, {{"Assets/Resource/Letters/first.txt", "Liebe Grete"}});
    std::shared_ptr<engine::TextAsset> letter =
        manager->LoadAsset("letters", "Assets/Resource/Letters/first.txt");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->Text(), "Liebe Grete");
    // Nobody loaded letters beforehand, so LoadAsset opened it and let it go again before
    // returning. The shared pointer keeps the text alive on its own.
    EXPECT_FALSE(manager->IsLoaded("letters"));
    EXPECT_EQ(letter->Text(), "Liebe Grete") << "the asset outlives its bundle";
}

TEST_F(ContentManagerTest, twoLoadsOverFramesOpenABundleOnceAndBothEnd) {
    Put("streets", {"roofs"});
    Put("roofs", {});
    engine::Coroutine first =
        manager->StartCoroutine(manager->LoadAssetBundleAsync("streets", Mode::MANUAL, false));
    // No frame is stepped between the two starts, so the loads overlap. Both want streets and
    // roofs, the second naming roofs itself, yet the log may show each of them opened only once.
    engine::Coroutine second = manager->StartCoroutine(
        manager->LoadAssetBundlesAsync({"roofs", "streets"}, Mode::MANUAL, false));
    EXPECT_TRUE(RunToEnd(first));
    EXPECT_TRUE(RunToEnd(second));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"basegame_roofs", "basegame_streets"}));
    EXPECT_TRUE(manager->IsManual("roofs")) << "asked for by hand, it stays by hand";
    manager->UnloadUnusedBundles(false);
    EXPECT_TRUE(manager->IsLoaded("roofs"));
}

TEST_F(ContentManagerTest, aResourceIsFoundUnderTheBaseGamesResourcePathWithTheFirstEnding) {
    Put("assets_resources", {},
        {{"Assets/Resource/Letters/first.asset", "Liebe Grete"},
         {"Assets/Resource/Letters/second.template", "Lieber Hans"}});
    manager->LoadResourceBundles();
    EXPECT_TRUE(manager->IsManual("basegame_assets_resources"));
    // The caller gives neither the root nor the ending: "Letters/first" is found as
    // "Assets/Resource/Letters/first.asset". The last argument names a package by number, and left
    // empty it does not tie the search to one.
    std::shared_ptr<engine::TextAsset> first = manager->LoadResource("Letters/first", {}, {});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "Liebe Grete");
    ASSERT_NE(manager->LoadResource("Letters/second", {}, 0), nullptr);
    EXPECT_EQ(manager->LoadResource("Letters/third", {}, {}), nullptr);
    EXPECT_EQ(manager->LoadResource("Letters/first", {}, 3), nullptr) << "no such package";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "an ending not found is no warning";
}

TEST_F(ContentManagerTest, aSecondManagerLeavesTheFirstInCharge) {
    // Held as a Ref, which turns false once its component is destroyed; a raw pointer would dangle
    // after the step. The step is needed because the surplus manager does not vanish during
    // AddComponent.
    const engine::Ref<AssetBundleManager> second(
        engine::GameObject::Create("Another")->AddComponent<AssetBundleManager>());
    world.driver.Step();
    EXPECT_EQ(AssetBundleManager::Instance(), manager);
    EXPECT_FALSE(second);
}

TEST_F(ContentManagerTest, anAssetLoadOverFramesIsDoneOnTheNextUpdateAndKeepsNoBundleBehind) {
    Put("letters", {},
        {{"Assets/Resource/Letters/first.txt", "Liebe Grete"},
         {"Assets/Resource/Letters/second.txt", "Lieber Hans"}});
    // Already open: nothing to wait for but the asset, which still comes in the next frame.
    ASSERT_TRUE(manager->LoadAssetBundle("letters", Mode::MANUAL, false));
    // The returned handle and the routine share their state: Run() gives the coroutine to start,
    // while IsDone and Result are asked of the handle.
    auto letter = manager->LoadAssetAsync("letters", "Assets/Resource/Letters/second.txt");
    manager->StartCoroutine(letter.Run());
    EXPECT_FALSE(letter.IsDone());
    world.driver.Step();
    ASSERT_TRUE(letter.IsDone());
    ASSERT_NE(letter.Result(), nullptr);
    EXPECT_EQ(letter.Result()->Text(), "Lieber Hans");
    EXPECT_EQ(manager->References("letters"), 0) << "the load's own reference is given back";
    // Closes the bundle, so that the second half begins with nothing open and LoadAllAssetsAsync
    // has to fetch it itself.
    manager->UnloadAssetBundle("letters", false);

    // Not open: the bundle comes for the load only, and every asset of it in its order.
    auto all = manager->LoadAllAssetsAsync("letters");
    const engine::Coroutine loading = manager->StartCoroutine(all.Run());
    ASSERT_TRUE(RunToEnd(loading));
    ASSERT_TRUE(all.IsDone());
    ASSERT_EQ(all.Result().size(), 2u);
    EXPECT_EQ(all.Result()[0]->Text(), "Liebe Grete");
    EXPECT_EQ(all.Result()[1]->Text(), "Lieber Hans");
    EXPECT_FALSE(manager->IsLoaded("letters"));
    // One opening for the manual load at the start and one for LoadAllAssetsAsync.
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(ContentManagerTest, aFailedLoadOverFramesEndsWithNothingAndIsLogged) {
    struct Case {
        const char* what;
        const char* bundle;
        const char* asset;
    };
    Put("letters", {}, {{"Assets/Resource/Letters/first.txt", "Liebe Grete"}});
    ASSERT_TRUE(engine::Files::WriteText(Folder() + "basegame_torn", "PK not a zip at all"));
    PutManifest("torn", {}, {{"Assets/Resource/letter.txt", ""}});
    // Three points of failure: parcels has no files at all, letters opens but does not hold the
    // asset, and torn has a readable manifest beside bytes that do not open.
    for (const Case& c : {Case{"no such bundle", "parcels", "Assets/Resource/parcel.txt"},
                          Case{"no such asset", "letters", "Assets/Resource/Letters/none.txt"},
                          Case{"a damaged bundle", "torn", "Assets/Resource/letter.txt"}}) {
        // Counted anew for each case, so that lines logged by an earlier case cannot stand in for
        // a missing one here.
        const std::size_t before = log.Entries().size();
        auto one = manager->LoadAssetAsync(c.bundle, c.asset);
        auto all = manager->LoadAllAssetsAsync(c.bundle);
        const engine::Coroutine first = manager->StartCoroutine(one.Run());
        const engine::Coroutine second = manager->StartCoroutine(all.Run());
        EXPECT_TRUE(RunToEnd(first)) << c.what;
        EXPECT_TRUE(RunToEnd(second)) << c.what;
        EXPECT_TRUE(one.IsDone()) << c.what;
        EXPECT_TRUE(all.IsDone()) << c.what;
        EXPECT_EQ(one.Result(), nullptr) << c.what;
        EXPECT_GT(log.Entries().size(), before) << c.what << " leaves no line";
        EXPECT_FALSE(manager->IsLoading(c.bundle)) << c.what;
        // In this case only the single asset is missing. The bundle letters is sound, so loading
        // all its assets may well return the one it holds.
        if (std::string(c.what) != "no such asset") {
            EXPECT_TRUE(all.Result().empty()) << c.what;
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed loading AssetBundle torn"));
}

TEST_F(ContentManagerTest, anAssetsCacheIdIsTheSameForTheSameNamesAndTellsPathsApart) {
    const int id = manager->GetAssetCacheId("letters", "Assets/Resource/Letters/first.txt");
    EXPECT_EQ(manager->GetAssetCacheId("letters", "Assets/Resource/Letters/first.txt"), id);
    // Used before the next step, while the surplus manager still exists. The same number from a
    // second instance shows that the id depends on the names alone and not on who is asked.
    const engine::Ref<AssetBundleManager> another(
        engine::GameObject::Create("Another")->AddComponent<AssetBundleManager>());
    ASSERT_TRUE(another);
    EXPECT_EQ(another->GetAssetCacheId("letters", "Assets/Resource/Letters/first.txt"), id);
    EXPECT_NE(manager->GetAssetCacheId("letters", "Assets/Resource/Letters/second.txt"), id);
    EXPECT_NE(manager->GetAssetCacheId("parcels", "Assets/Resource/Letters/first.txt"), id);
    // A difference of the two names' codes: swapped, it turns its sign (with wrapping).
    const auto swapped = static_cast<std::uint32_t>(
        manager->GetAssetCacheId("Assets/Resource/Letters/first.txt", "letters"));
    // Added as unsigned numbers, because signed overflow is undefined in C++ while unsigned sums
    // wrap. With codes 10 and 3, the ids would be 7 and 4294967289, which add up to 2^32 and so to
    // 0.
    EXPECT_EQ(static_cast<std::uint32_t>(id) + swapped, 0u);
}

TEST_F(ContentManagerTest, allResourcesUnderAPathComeInManifestOrderFromEachInstalledPackage) {
    Put("assets_resources", {},
        {{"Assets/Resource/Letters/first.asset", "Liebe Grete"},
         {"Assets/Resource/Posters/wall.asset", "Nieder mit"},
         {"Assets/Resource/Letters/second.template", "Lieber Hans"}});
    // Turns the assets into plain texts so that a failure prints readable lists. A null asset
    // becomes "(none)" instead of crashing the comparison.
    const auto texts = [](const std::vector<std::shared_ptr<engine::TextAsset>>& assets) {
        std::vector<std::string> out;
        for (const auto& asset : assets) out.push_back(asset ? asset->Text() : "(none)");
        return out;
    };
    // The poster lies outside "Letters" and is left out. The other two keep their manifest order
    // although their endings differ.
    const std::vector<std::string> letters{"Liebe Grete", "Lieber Hans"};
    EXPECT_EQ(texts(manager->LoadAllResources("Letters", 0)), letters);
    EXPECT_EQ(texts(manager->LoadAllResources("Letters", std::nullopt)), letters);
    EXPECT_EQ(Opened().size(), 2u) << "opened once for each walk, not once for each resource";
    EXPECT_FALSE(manager->IsLoaded("basegame_assets_resources"));
    EXPECT_TRUE(manager->LoadAllResources("Letters", 3).empty()) << "no such package";
    EXPECT_TRUE(manager->LoadAllResources("Songs", std::nullopt).empty());
}

TEST_F(ContentManagerTest, thePackagesAndTheirFoldersAreThoseThePlatformReports) {
    using Vexa::ContentManagement::DLCUtil;
    namespace Packages = Vexa::ContentManagement::AssetBundles::ContentPackages;
    using Type = DLCUtil::DLCInstallationType;
    // The expected list is put together from DLCUtil itself, so the comparison holds whatever the
    // platform reports. The fixed values for this build are checked separately at the end.
    std::vector<int> installed;
    for (int dlc : DLCUtil::DLCs(true))
        if (DLCUtil::IsDLCInstalled(dlc, Type::ANY)) installed.push_back(dlc);
    EXPECT_EQ(Packages::Installed(), installed);
    EXPECT_EQ(Packages::Listed(), DLCUtil::DLCs(true));
    for (int dlc : DLCUtil::DLCs(true)) {
        // DLCUtil answers with an empty optional where it has nothing to tell; Packages gives an
        // empty string in its place.
        EXPECT_EQ(Packages::Name(dlc), DLCUtil::DLCName(dlc).value_or(""));
        EXPECT_EQ(Packages::DataPath(dlc),
                  DLCUtil::DLCStreamingAssetsPath(dlc, Type::ANY).value_or(""));
        EXPECT_EQ(Packages::ResourcePath(dlc), DLCUtil::DLCResourcePath(dlc).value_or(""));
    }
    // The build ships the base game alone; what it does not list has no name, folder or bundle.
    EXPECT_EQ(Packages::Installed(), std::vector<int>{0});
    EXPECT_EQ(Packages::DataPath(0) + "/", Folder());
    EXPECT_EQ(Packages::ResourcePath(0), "Assets/Resource");
    EXPECT_FALSE(Packages::IsInstalled(7));
    EXPECT_EQ(Packages::Name(7), "");
    EXPECT_EQ(Packages::DataPath(7), "");
}

}  // namespace
