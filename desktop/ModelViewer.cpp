/*
 * Reads the command line of one model-viewer run, then plays the model and saves chosen frames.
 * parse() fills the options and stops at the first error, and runModelViewer() takes them as
 * given, without checking ranges again. The run sets up the view and renderer before it makes the
 * node, puts the node in a scene, and steps the director by hand at 1/60 s. The exits that follow
 * view creation reset the director, the shared instance holding the view and the scene.
 */
#include "ModelViewer.h"

#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/Scene.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionDevice.h"
#include "expression/IExpressionPlayer.h"
#include "gl/Png.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// The whole text must be a number in [low, high], and *out keeps its old value otherwise. Empty
// text needs its own test, because strtol then leaves end at the terminator, as a full read does.
// A number too big for long comes back as the largest long and fails the range test.
bool readInt(const std::string& text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high)
        return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

bool ModelViewerOptions::wanted(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--model")
            return true;
    return false;
}

bool ModelViewerOptions::parse(const std::vector<std::string>& args, ModelViewerOptions* o,
                               std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Each flag takes a value, so a lone last argument ends here, even one that is not a known
        // flag.
        if (i + 1 >= args.size()) {
            *error = "missing value for " + flag;
            return false;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--model") {
            o->model = value;
            ok = !value.empty();
        } else if (flag == "--timeline") {
            o->timeline = value;
        } else if (flag == "--frames") {
            ok = readInt(value, 1, 60 * 3600, &o->frames);
        } else if (flag == "--every") {
            ok = readInt(value, 1, 60 * 3600, &o->every);
        } else if (flag == "--out") {
            o->out = value;
            ok = !value.empty();
        } else if (flag == "--frame") {
            // "640x960" splits at the first x into 640 and 960. "640x" fails because readInt
            // refuses the empty half, though width is already set by then.
            size_t x = value.find('x');
            ok = x != std::string::npos && readInt(value.substr(0, x), 16, 4096, &o->width) &&
                 readInt(value.substr(x + 1), 16, 4096, &o->height);
        } else {
            *error = "unknown flag " + flag;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + flag + ": " + value;
            return false;
        }
    }
    if (o->model.empty()) {
        *error = "--model needs a file";
        return false;
    }
    return true;
}

int runModelViewer(const ModelViewerOptions& options) {
    mkdir(options.out.c_str(), 0755);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame(static_cast<float>(options.width), static_cast<float>(options.height));
    // The default frame size is set before the view is made, so both carry the same size.
    engine::GLView::setDefaultFrameSize(frame);
    engine::GLViewImpl* view = engine::GLViewImpl::createWithFrameSize(frame);
    if (!view) {
        std::fprintf(stderr, "vantrel_desktop: no headless GL view (EGL)\n");
        return 1;
    }
    view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setRenderer(new engine::GLRenderer());

    ExpressionNode* node = ExpressionNode::create(options.model);
    if (!node) {
        std::fprintf(stderr, "vantrel_desktop: cannot read model %s\n", options.model.c_str());
        director->reset();
        return 1;
    }
    IExpressionPlayer* player = node->player();
    std::printf("model %s: %u timelines:", options.model.c_str(), player->CountMainTimelines());
    for (unsigned i = 0; i < player->CountMainTimelines(); ++i)
        std::printf(" %s", player->GetMainTimelineLabelAt(i));
    std::printf("\n");
    if (!options.timeline.empty()) {
        player->PlayTimeline(options.timeline.c_str(), 0);
        // An unknown label shows only as a timeline that is not playing. That is a warning: the
        // frames are still run and written.
        if (!player->IsTimelinePlaying(options.timeline.c_str()))
            std::fprintf(stderr, "vantrel_desktop: the model has no timeline %s\n", options.timeline.c_str());
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    director->runWithScene(scene);

    int written = 0;
    bool ok = true;
    for (int n = 1; n <= options.frames && ok; ++n) {
        director->mainLoop(1.0f / 60.0f);
        // With 120 frames and every 30, this writes frames 1, 30, 60, 90 and 120. One test joins
        // the three cases, so a frame that meets two of them is written once.
        if (n == 1 || n % options.every == 0 || n == options.frames) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame_%05d.png", n);
            const std::string path = options.out + name;
            // A failed write clears ok, which ends the loop and makes the exit code 1; written
            // then gains 0.
            ok = gl::writePng(path, view->captureScreen());
            if (!ok)
                std::fprintf(stderr, "vantrel_desktop: cannot write %s\n", path.c_str());
            written += ok;
        }
    }
    std::printf("model viewer: %d frames written under %s\n", written, options.out.c_str());
    node->end();
    director->reset();
    return ok ? 0 : 1;
}

} // namespace desktop
