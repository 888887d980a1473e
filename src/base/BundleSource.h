#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

// Opens a bundle of named text assets. The game's bundle loader asks it for whole bundles;
// tests hand the loader one that serves bundles made from string literals.
class BundleSource {
public:
    struct Result {
        bool ok = false;
        std::map<std::string, std::string> texts;
        std::string error;
    };

    // An asynchronous open; `result` is filled once the operation is done.
    class Load : public engine::AsyncOperation {
    public:
        Load(std::shared_ptr<BundleSource> source, std::string path)
            : source_(std::move(source)), path_(std::move(path)) {}
        const Result& result() const { return result_; }
        void Poll() override;

    private:
        std::shared_ptr<BundleSource> source_;
        std::string path_;
        Result result_;
    };

    virtual ~BundleSource() = default;
    virtual Result Open(const std::string& path) = 0;

    // The source the game uses unless a test installs another.
    static std::shared_ptr<BundleSource> Default();
    static void Install(std::shared_ptr<BundleSource> source);
    static std::shared_ptr<BundleSource> Current();
    static std::shared_ptr<Load> OpenAsync(const std::string& path);
};

// The packed bundles of the installation.
class PackedBundleSource : public BundleSource {
public:
    Result Open(const std::string& path) override;
};

// A bundle given as a folder of table files, the unpacked form of a packed bundle.
class FolderBundleSource : public BundleSource {
public:
    Result Open(const std::string& path) override;
};

// Bundles held in memory by path, for tests and tools.
class MemoryBundleSource : public BundleSource {
public:
    std::map<std::string, std::map<std::string, std::string>> bundles;
    Result Open(const std::string& path) override;
};
