// vantrel_desktop: runs the game on the desktop for a scripted while (see RunOptions.h), or
// shows one model file (see ModelViewer.h).

#include "DesktopHost.h"
#include "ModelViewer.h"
#include "RunOptions.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (desktop::ModelViewerOptions::wanted(args)) {
        desktop::ModelViewerOptions viewer;
        if (!desktop::ModelViewerOptions::parse(args, &viewer, &error)) {
            std::fprintf(stderr, "vantrel_desktop: %s\n", error.c_str());
            return 2;
        }
        return desktop::runModelViewer(viewer);
    }
    desktop::RunOptions options;
    if (!desktop::RunOptions::parse(args, &options, &error)) {
        std::fprintf(stderr, "vantrel_desktop: %s\n%s", error.c_str(), desktop::RunOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::RunOptions::usage(), stdout);
        return 0;
    }
    return desktop::DesktopHost(std::move(options)).run();
}
