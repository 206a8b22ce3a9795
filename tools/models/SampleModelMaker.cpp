// Writes the sample heroine model file, scrambled as shipped, to every path given: standing in
// the middle of the frame, or framed for the home screen after --home, for the story scenes
// after --story, for the story scenes in her uniform after --uniform (--standing switches back).

#include "SampleHeroine.h"

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample_model_maker [--home|--story|--uniform|--standing] <out.psb>...\n");
        return 2;
    }
    const std::vector<unsigned char> standing = samples::sampleHeroineFile(samples::kStandingFraming);
    const std::vector<unsigned char> home = samples::sampleHeroineFile(samples::kHomeFraming);
    const std::vector<unsigned char> story = samples::sampleHeroineFile(samples::kStoryFraming);
    const std::vector<unsigned char> uniform =
        samples::sampleHeroineFile(samples::kStoryFraming, samples::Outfit::Uniform);
    const std::vector<unsigned char>* file = &standing;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0) {
            file = &home;
            continue;
        }
        if (std::strcmp(argv[i], "--story") == 0) {
            file = &story;
            continue;
        }
        if (std::strcmp(argv[i], "--uniform") == 0) {
            file = &uniform;
            continue;
        }
        if (std::strcmp(argv[i], "--standing") == 0) {
            file = &standing;
            continue;
        }
        std::FILE* out = std::fopen(argv[i], "wb");
        bool ok = out && std::fwrite(file->data(), 1, file->size(), out) == file->size();
        if (out && std::fclose(out) != 0)
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "sample_model_maker: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
