// vantrel_desktop: runs the game on the desktop for a scripted while (see RunOptions.h).

#include "DesktopHost.h"
#include "RunOptions.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    desktop::RunOptions options;
    std::string error;
    if (!desktop::RunOptions::parse(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        std::fprintf(stderr, "vantrel_desktop: %s\n%s", error.c_str(), desktop::RunOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::RunOptions::usage(), stdout);
        return 0;
    }
    return desktop::DesktopHost(std::move(options)).run();
}
