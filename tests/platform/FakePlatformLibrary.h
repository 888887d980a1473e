/*
 * Stands in for the native platform library: entry points are looked up by name and answered by
 * small functions that share static fields for their recorded calls and their prepared answers.
 * Install routes NativeLibrary's lookup here, which FakeLibraryTest does before a test and resets
 * after it. Calls thus go from the service into the fake, while Deliver carries the library's
 * messages the other way, queueing one and processing it at once on the test's thread.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

// A platform library made of plain functions that write down every call, in the order made,
// as "Entry(argument,argument)". Its answers are set by the test beforehand.
struct FakePlatformLibrary {
    static inline std::vector<std::string> calls;
    // What UserManager_initModule returns; 0 means that the library refuses the start.
    static inline std::int32_t initAnswer = 1;
    // Handed out as it stands by UserManager_getDefaultUser: the account id and then the name, as
    // in {"7", "Grete"}.
    static inline std::vector<std::string> defaultUser;
    // Counts calls of Platform_free. A default user of two texts is three buffers to free: the
    // array and its two strings.
    static inline int freed = 0;
    static inline std::int32_t installState = 2;
    static inline std::string dataPath;
    // Whom the library counts as signed in; asking is not written down.
    static inline std::string signedIn;

    // The prepared answers other than signedIn are left alone here, so a value assigned before
    // Install survives it.
    static void Install() {
        calls.clear();
        freed = 0;
        signedIn.clear();
        Vexa::NativeLibrary::UseResolver([](std::string_view name) { return Find(name); });
    }

    // The memory has to come from malloc because Platform_free gives it to std::free. The extra
    // byte takes the terminating null along.
    static char* Copy(const std::string& text) {
        char* out = static_cast<char*>(std::malloc(text.size() + 1));
        std::memcpy(out, text.c_str(), text.size() + 1);
        return out;
    }

private:
    // Names are compared whole, and one that is not listed gives null. The unary plus before each
    // lambda makes it a plain function pointer, without which Fn could not deduce its F.
    static void* Find(std::string_view name) {
        using Text = const char*;
        if (name == "Platform_free")
            return Fn(+[](void* p) {
                ++freed;
                std::free(p);
            });
        if (name == "UserManager_setBackendData")
            return Fn(+[](Text key, Text value) {
                calls.push_back("UserManager_setBackendData(" + std::string(key) + "," + value +
                                ")");
            });
        if (name == "UserManager_initModule")
            return Fn(+[](std::int32_t receiver, const Text* ids, std::int32_t count) {
                std::string call = "UserManager_initModule(" + std::to_string(receiver);
                // Reads up to the null that ends the list, not up to count, and count is written
                // after the semicolon. Receiver 2 with one id gives
                // "UserManager_initModule(2,ach.first;1)", so a list that disagrees with its count
                // shows in the text.
                for (std::int32_t i = 0; ids[i]; ++i) call += std::string(",") + ids[i];
                calls.push_back(call + ";" + std::to_string(count) + ")");
                return initAnswer;
            });
        if (name == "UserManager_getDefaultUser")
            return Fn(+[](std::int32_t* count) {
                calls.push_back("UserManager_getDefaultUser()");
                *count = static_cast<std::int32_t>(defaultUser.size());
                // The reader has to go by count, since the slot past the last text is not filled.
                // With no texts that slot keeps the request above zero bytes.
                auto** texts =
                    static_cast<char**>(std::malloc(sizeof(char*) * (defaultUser.size() + 1)));
                for (std::size_t i = 0; i < defaultUser.size(); ++i)
                    texts[i] = Copy(defaultUser[i]);
                return texts;
            });
        if (name == "UserManager_signIn")
            return Fn(+[](Text id) { Record("UserManager_signIn", id); });
        if (name == "UserManager_isSignedIn")
            return Fn(+[](Text id) -> std::int32_t { return !signedIn.empty() && signedIn == id; });
        if (name == "UserManager_resetAchievement")
            return Fn(+[](Text id, Text remote) {
                calls.push_back("UserManager_resetAchievement(" + std::string(id) + "," + remote +
                                ")");
            });
        if (name == "UserManager_requestAchievements")
            return Fn(+[](Text id) { Record("UserManager_requestAchievements", id); });
        if (name == "UserManager_showAchievements")
            return Fn(+[](Text id) { Record("UserManager_showAchievements", id); });
        if (name == "UserManager_updateAchievement")
            return Fn(+[](Text id, Text remote, std::uint32_t steps, std::uint32_t total) {
                calls.push_back("UserManager_updateAchievement(" + std::string(id) + "," + remote +
                                "," + std::to_string(steps) + "," + std::to_string(total) + ")");
            });
        if (name == "StoreManager_getDlcInstallState")
            return Fn(+[](Text id) {
                Record("StoreManager_getDlcInstallState", id);
                return installState;
            });
        if (name == "StoreManager_getDlcDataPath")
            return Fn(+[](Text id) {
                Record("StoreManager_getDlcDataPath", id);
                // An empty path is answered with null, and then there is no buffer to free;
                // otherwise the caller gets a fresh copy.
                return dataPath.empty() ? nullptr : Copy(dataPath);
            });
        if (name == "ExpansionFileManager_init")
            return Fn(+[](std::int32_t receiver, std::int32_t play, std::int32_t main,
                          std::int32_t patch) {
                calls.push_back("ExpansionFileManager_init(" + std::to_string(receiver) + "," +
                                std::to_string(play) + "," + std::to_string(main) + "," +
                                std::to_string(patch) + ")");
            });
        if (name == "ExpansionFileManager_checkExpansionFiles")
            return Fn(+[] { calls.push_back("ExpansionFileManager_checkExpansionFiles()"); });
        return nullptr;
    }
    template <class F>
    static void* Fn(F* f) {
        // Entries of different signatures share one return type this way, so the caller must cast
        // back to exactly the signature written in Find.
        return reinterpret_cast<void*>(f);
    }
    static void Record(const char* entry, const char* id) {
        calls.push_back(std::string(entry) + "(" + id + ")");
    }
};

// A test over the fake library, with the log kept for the test to read.
class FakeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        FakePlatformLibrary::Install();
    }
    void TearDown() override { Vexa::NativeLibrary::Reset(); }

    // A message as the dispatch hands it on, in a frame of its own.
    static void Deliver(int receiver, int method, const std::vector<std::string>& arguments,
                        Vexa::NativeData blob = std::nullopt) {
        // Built in place from the two iterators, so an empty vector arrives as a list that is
        // present but empty, not as a missing one.
        Vexa::NativeArguments texts(std::in_place, arguments.begin(), arguments.end());
        Vexa::NativeMessageHandler::FireNativeCallback(receiver, method, "test", std::move(texts),
                                                       std::move(blob));
        Vexa::NativeMessageHandler::ProcessMessages();
    }
    bool Failed(int receiver, int method) const {
        // Receiver 2 and method 5 would be looked for as "(2/5)".
        return log.Contains(engine::LogLevel::Error, "Failed to process message (" +
                                                         std::to_string(receiver) + "/" +
                                                         std::to_string(method) + ")");
    }

    engine::LogCapture log;
};
