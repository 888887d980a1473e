#include <iostream>

#include "engine/core/Log.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"

// content-packer <source folder> <bundle file>: packs every file below the folder into one
// bundle. A missing folder packs an empty bundle, so a language without tables yet still builds.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: content-packer <source folder> <bundle file>\n";
        return 2;
    }
    engine::BundleWriter writer;
    if (!writer.AddFolder(argv[1])) return 1;
    auto bundle = writer.Finish();
    if (!bundle) return 1;
    return engine::Files::WriteAtomic(argv[2], *bundle) ? 0 : 1;
}
