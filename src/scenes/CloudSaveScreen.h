#pragma once

namespace engine {
class GameObject;
}
class MobileCloudScreenManager;

// The cloud screen, built over the load menu's card, and the long-lived manager of its
// transfers when the run has none yet.
struct CloudSaveScreen {
    static MobileCloudScreenManager* Build(engine::GameObject& card);
};
