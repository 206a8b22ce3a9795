/*
 * Checks the text of the motion log lines and the frame buffer size that the renderer reports. The
 * log tests silence the echo, start from an empty log and read back the last recorded line, while
 * the size test runs on a 40 x 24 surface that it takes away halfway through.
 */
#include "ogl/MotionDebug.h"

#include "GlFixture.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MotionDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys::setLogEcho(false);
        sys::clearLog();
    }
    void TearDown() override { sys::setLogEcho(true); }

    // Also checks priority and tag of the line it returns. EXPECT_FALSE does not leave the
    // function, so the second test for an empty log is what keeps back() from being called on an
    // empty list.
    static std::string lastLine() {
        auto lines = sys::logLines();
        EXPECT_FALSE(lines.empty());
        if (lines.empty())
            return "";
        EXPECT_EQ(lines.back().priority, sys::LogInfo);
        EXPECT_EQ(lines.back().tag, "motiondriver");
        return lines.back().text;
    }
};

TEST_F(MotionDebugTest, LineNamesBaseFileLineAndFunction) {
    // The name after the last separator is kept, whether that is a slash or a backslash, also when
    // a path mixes them. A bare file name passes unchanged.
    struct Case {
        const char* file;
        const char* expected;
    } cases[] = {
        {"src/ogl/OglTex.cpp", "OglTex.cpp(12): AttachTexture(): size 3 x 4\n"},
        {"C:\\work\\ogl\\OglBase.cpp", "OglBase.cpp(12): AttachTexture(): size 3 x 4\n"},
        {"mixed/dir\\OglDraw.cpp", "OglDraw.cpp(12): AttachTexture(): size 3 x 4\n"},
        {"MotionDevice.cpp", "MotionDevice.cpp(12): AttachTexture(): size 3 x 4\n"},
    };
    for (const Case& c : cases) {
        printw(5, c.file, 12, "AttachTexture", "size %d x %d\n", 3, 4);
        EXPECT_EQ(lastLine(), c.expected);
    }
    printd(0, "a/b.cpp", 1, "f", "%s", "same");
    EXPECT_EQ(lastLine(), "b.cpp(1): f(): same");
}

TEST_F(MotionDebugTest, LongMessagesAreCut) {
    const std::string message(5000, 'x');
    printw(0, "OglTex.cpp", 7, "F", "%s", message.c_str());
    const std::string line = lastLine();
    EXPECT_EQ(line.size(), kMotionLogLineMax);
    EXPECT_EQ(line.rfind("OglTex.cpp(7): F(): xxx", 0), 0u);

    // Only the message limit applies when the prefix is short enough.
    const std::string exact(2047, 'y');
    // The prefix "(1): (): " takes 9 characters, so the message gets the remaining
    // kMotionLogLineMax - 9, and the trailing "zz" must not show.
    printw(0, "", 1, "", "%s", (exact + "zz").c_str());
    EXPECT_EQ(lastLine(), "(1): (): " + exact.substr(0, kMotionLogLineMax - 9));
}

class FrameBufferSizeTest : public testsupport::GlFixture {
protected:
    FrameBufferSizeTest() : GlFixture(40, 24) {}
};

TEST_F(FrameBufferSizeTest, ReadsTheDrawSurfaceAndFallsBackToTheViewport) {
    int size[2] = {0, 0};
    MotionRenderer_GetFrameBufferSize(size);
    EXPECT_EQ(size[0], 40);
    EXPECT_EQ(size[1], 24);

    // Without a current surface EGL cannot answer: the viewport stands in.
    ASSERT_TRUE(eglMakeCurrent(context_->display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_->context()));
    glViewport(0, 0, 17, 9);
    MotionRenderer_GetFrameBufferSize(size);
    EXPECT_EQ(size[0], 17);
    EXPECT_EQ(size[1], 9);
    // Gives the context its surface back, which later GL work on the fixture relies on.
    ASSERT_TRUE(context_->makeCurrent());
}

} // namespace
