// Writes the sample heroine model file, scrambled as shipped, to every path given.

#include "SampleHeroine.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample_model_maker <out.psb>...\n");
        return 2;
    }
    const std::vector<unsigned char> file = samples::sampleHeroineFile();
    for (int i = 1; i < argc; ++i) {
        std::FILE* out = std::fopen(argv[i], "wb");
        bool ok = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
        if (out && std::fclose(out) != 0)
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "sample_model_maker: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
