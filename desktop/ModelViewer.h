#pragma once
// The desktop program's model-viewer mode: loads one model file through the character node,
// plays a timeline on it and writes frames as PNGs.
//
//   vantrel_desktop --model FILE [--timeline LABEL] [--frames N] [--every K] [--frame WxH] [--out DIR]
//
//   --model FILE      the model file (scrambled as shipped)
//   --timeline LABEL  the timeline to play (default raku05; "" plays none)
//   --frames N        frames of 1/60 s to run (default 120)
//   --every K         write every K-th frame, the first and the last (default 30)
//   --frame WxH       frame size in pixels (default 640x960)
//   --out DIR         folder of the PNGs, made if missing (default out/model)

#include <string>
#include <vector>

namespace desktop {

struct ModelViewerOptions {
    std::string model;
    std::string timeline = "raku05";
    int frames = 120;
    int every = 30;
    int width = 640;
    int height = 960;
    std::string out = "out/model";

    // True when the arguments ask for this mode (they hold --model).
    static bool wanted(const std::vector<std::string>& args);
    // False with `error` set for an unknown flag or a missing or bad value.
    static bool parse(const std::vector<std::string>& args, ModelViewerOptions* options, std::string* error);
};

// 0 when every frame was written; 1 with the reason on stderr.
int runModelViewer(const ModelViewerOptions& options);

} // namespace desktop
