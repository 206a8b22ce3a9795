#pragma once
// A linked GL ES 2 shader program with the engine's fixed attribute slots, and the built-in
// quad program: position, vertex colour and one texture, the fragment being colour × texel.
// Quads without an image draw with a 1 × 1 white texture, so every quad shares this program.

#include <GLES2/gl2.h>

#include <string>

namespace engine {

class GLProgram {
public:
    enum Attribute : GLuint { ATTRIB_POSITION = 0, ATTRIB_COLOR = 1, ATTRIB_TEX_COORD = 2 };

    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links; false (with the GL log in `error`) when either step fails.
    bool initWithSources(const char* vertexSource, const char* fragmentSource, std::string* error = nullptr);

    GLuint getProgram() const { return program_; }
    // Uniform "u_MVPMatrix" (mat4) and sampler "u_texture" (unit 0), -1 when the program has none.
    GLint mvpLocation() const { return mvpLocation_; }
    // Binds through the state cache and sets the projection-times-view matrix (16 floats, column-major).
    void use(const float* mvp) const;

    // The shared quad program, built on first use in the current context; null if it failed.
    static GLProgram* positionTextureColor();
    // Drops the built-in programs (a new GL context, or test teardown).
    static void destroyBuiltins();

private:
    GLuint program_ = 0;
    GLint mvpLocation_ = -1;
    GLint samplerLocation_ = -1;
};

} // namespace engine
