// sample_assets LIST FOLDER: makes the placeholder asset pack of the list in the folder.

#include "AssetList.h"
#include "AssetPack.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sample_assets LIST FOLDER\n");
        return 2;
    }
    const sampleassets::AssetList list = sampleassets::AssetList::read(argv[1]);
    for (const std::string& error : list.errors) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    }
    if (!list.errors.empty()) {
        return 1;
    }
    std::string error;
    if (!sampleassets::AssetPack::make(list, argv[2], &error)) {
        std::fprintf(stderr, "sample_assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
