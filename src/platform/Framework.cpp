/*
 * Brings the platform library up, ties its life to one persistent object, and takes it down when
 * that object is destroyed. In between, the object's Update drives the library and the message
 * queue each frame.
 */
#include "platform/Framework.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "platform/LambdaReceiver.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

namespace Vexa {

namespace {
using VoidFn = void();
using FoldersFn = void(const char*, const char*);
}  // namespace

bool Framework::Init() {
    if (sObject) return true;
    VoidFn* start = NativeLibrary::Entry<VoidFn>("Platform_initFramework");
    if (!start) return false;
    // The desktop library keeps its files beside the game's; another platform has no need of
    // this and leaves the entry out.
    if (FoldersFn* folders = NativeLibrary::Entry<FoldersFn>("Platform_setFolders", false))
        folders(engine::Paths::PersistentDataPath().c_str(), engine::Paths::DataPath().c_str());
    start();
    // Failure here leaves sObject unset, so the next Init runs the library's start again.
    if (!NativeMessageHandler::Initialize()) return false;
    LambdaReceiver::Instance().Initialize();
    engine::GameObject* object = engine::GameObject::Create("Vexa::Framework");
    object->AddComponent<FrameworkObject>();
    engine::DontDestroyOnLoad(object);
    // Set last, since it is the mark that makes later calls return true at once.
    sObject = object;
    engine::Log::Info("Platform\tPlatform services started.");
    return true;
}

void Framework::Shutdown() {
    // Message handling ends before the library is told to stop.
    NativeMessageHandler::Shutdown();
    if (VoidFn* stop = NativeLibrary::Entry<VoidFn>("Platform_shutdownFramework", false)) stop();
}

void Framework::FrameworkObject::Update() {
    if (VoidFn* update = NativeLibrary::Entry<VoidFn>("Platform_updateFramework")) update();
    NativeMessageHandler::ProcessMessages();
}

void Framework::FrameworkObject::OnDestroy() { Shutdown(); }

}  // namespace Vexa
