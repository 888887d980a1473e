#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "Internal.h"
#include "WebDav.h"

namespace vexa_desktop {
namespace {

struct Worker {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::thread thread;
    bool running = false;
    Vexa_NativeMessageCallback callback = nullptr;
    std::string persistent;
    std::string data;

    // A game that ends without stopping the framework leaves the thread running; a running
    // thread destroyed at exit ends the whole process, so it is stopped here instead.
    ~Worker() {
        {
            std::lock_guard guard(lock);
            running = false;
            callback = nullptr;
            wake.notify_all();
        }
        if (thread.joinable()) thread.join();
    }
};

Worker& State() {
    static Worker worker;
    return worker;
}

void Loop() {
    Worker& w = State();
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock guard(w.lock);
            w.wake.wait(guard, [&] { return !w.running || !w.tasks.empty(); });
            if (!w.running) return;
            task = std::move(w.tasks.front());
            w.tasks.pop_front();
        }
        task();
    }
}

// Until the game says where its folders are, the same environment the game reads decides.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void RunOnWorker(std::function<void()> task) {
    Worker& w = State();
    std::lock_guard guard(w.lock);
    if (!w.running) {
        Report("An answer was asked for before the framework started; it is dropped.");
        return;
    }
    w.tasks.push_back(std::move(task));
    w.wake.notify_one();
}

void Send(int32_t receiver, int32_t method, std::string_view module,
          const std::vector<std::string>& arguments, const std::vector<std::uint8_t>& blob) {
    Vexa_NativeMessageCallback callback;
    {
        std::lock_guard guard(State().lock);
        callback = State().callback;
    }
    if (!callback) return;
    std::string block;
    for (const std::string& argument : arguments) {
        block += argument;
        block += '\0';
    }
    callback(receiver, method, module.data(), static_cast<int32_t>(module.size()), block.data(),
             static_cast<int32_t>(block.size()), static_cast<int32_t>(arguments.size()),
             blob.empty() ? nullptr : blob.data(), static_cast<int32_t>(blob.size()));
}

std::string PersistentFolder() {
    std::lock_guard guard(State().lock);
    if (!State().persistent.empty()) return State().persistent;
    return FromEnvironment("GAME_PERSISTENT_DATA_PATH");
}

std::string DataFolder() {
    std::lock_guard guard(State().lock);
    if (!State().data.empty()) return State().data;
    return FromEnvironment("GAME_DATA_PATH");
}

}  // namespace vexa_desktop

using namespace vexa_desktop;

extern "C" void Platform_initFramework(void) {
    Worker& w = State();
    std::lock_guard guard(w.lock);
    if (w.running) return;
    w.running = true;
    w.thread = std::thread(Loop);
}

extern "C" void Platform_updateFramework(void) {}

extern "C" void Platform_shutdownFramework(void) {
    Worker& w = State();
    std::thread thread;
    {
        std::lock_guard guard(w.lock);
        w.running = false;
        w.tasks.clear();
        w.callback = nullptr;
        thread = std::move(w.thread);
        w.wake.notify_all();
    }
    // A request in flight gives up rather than hold the join for its whole timeout.
    StopRequests(true);
    // Joined outside the lock: the task in hand may still be sending, and Send takes it.
    if (thread.joinable()) thread.join();
    StopRequests(false);
    ResetUser();
    ResetExpansion();
    ResetCloud();
}

extern "C" void Platform_setFolders(const char* persistentPath, const char* dataPath) {
    std::lock_guard guard(State().lock);
    if (persistentPath) State().persistent = persistentPath;
    if (dataPath) State().data = dataPath;
}

extern "C" void NativeMessageHandler_RegisterCallbackObject(Vexa_NativeMessageCallback callback,
                                                            int32_t, int32_t) {
    std::lock_guard guard(State().lock);
    State().callback = callback;
}
