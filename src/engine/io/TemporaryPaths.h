#pragma once

#include <string>

namespace engine {

// Points the persistent and data folders at a fresh temporary folder for as long as it lives,
// and forgets cached settings and resources on both ends, so no test sees another's files.
// Nested ones restore the folders of the outer one.
//   Root()/persistent  -> Paths::PersistentDataPath()
//   Root()/data        -> Paths::DataPath() (with StreamingAssets/ and Resources/ inside)
class TemporaryPaths {
public:
    TemporaryPaths();
    ~TemporaryPaths();
    TemporaryPaths(const TemporaryPaths&) = delete;
    TemporaryPaths& operator=(const TemporaryPaths&) = delete;

    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::string previousPersistent_;
    std::string previousData_;
};

}  // namespace engine
