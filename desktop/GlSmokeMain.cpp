// Draws the smoke triangle headless and writes it as a PNG: the first proof that the
// GL ES stack of this machine works.

#include "gl/HeadlessContext.h"
#include "gl/Png.h"
#include "gl/Smoke.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "out/smoke.png";
    std::string error;
    auto context = gl::HeadlessContext::create(320, 480, &error);
    if (!context) {
        std::fprintf(stderr, "gl_smoke: %s\n", error.c_str());
        return 1;
    }
    if (!gl::drawSmokeTriangle(1.f, 0.5f, 0.f)) {
        std::fprintf(stderr, "gl_smoke: drawing failed\n");
        return 1;
    }
    gl::Image shot = gl::imageFromGlRows(320, 480, gl::readPixels(0, 0, 320, 480));
    if (!gl::writePng(out, shot)) {
        std::fprintf(stderr, "gl_smoke: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("gl_smoke: wrote %s\n", out.c_str());
    return 0;
}
