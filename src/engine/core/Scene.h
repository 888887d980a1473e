#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or once loaded) scene; stays safe to hold after the scene is gone.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int Handle() const { return handle_; }
    bool IsValid() const;
    bool IsLoaded() const;
    const std::string& Name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;

    friend bool operator==(Scene a, Scene b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
