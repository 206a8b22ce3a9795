/*
 * Compiles and links shader pairs and keeps one quad program that is built when first asked for.
 * initWithSources sends both sources through compile, links them, and stores the program and its
 * uniform locations only once the link has succeeded, so a failed object still holds program 0.
 * Binding goes through GLStateCache, which also has to hear of a deletion. All of it needs a
 * current GL context.
 */
#include "engine/GLProgram.h"

#include "engine/GLStateCache.h"

#include <memory>
#include <vector>

namespace engine {

namespace {

const char* kQuadVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kQuadFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the log length, so a length of 1 is an empty log.
    if (length <= 1)
        return {};
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum type, const char* source, std::string* error) {
    GLuint shader = glCreateShader(type);
    if (!shader)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::unique_ptr<GLProgram>& quadProgram() {
    static std::unique_ptr<GLProgram> program;
    return program;
}

} // namespace

GLProgram::~GLProgram() {
    if (program_) {
        // The cache must drop the name before GL can reuse it; otherwise useProgram would take a
        // new program with the same number for the one already bound and skip the bind.
        GLStateCache::forgetProgram(program_);
        glDeleteProgram(program_);
    }
}

bool GLProgram::initWithSources(const char* vertexSource, const char* fragmentSource, std::string* error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs)
        return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect at link time, so they have to be bound before glLinkProgram.
    glBindAttribLocation(program, ATTRIB_POSITION, "a_position");
    glBindAttribLocation(program, ATTRIB_COLOR, "a_color");
    glBindAttribLocation(program, ATTRIB_TEX_COORD, "a_texCoord");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // on the failure path as well.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    mvpLocation_ = glGetUniformLocation(program, "u_MVPMatrix");
    samplerLocation_ = glGetUniformLocation(program, "u_texture");
    return true;
}

// The program is bound first because glUniform calls write to the current program. A null mvp
// leaves the matrix the program already holds.
void GLProgram::use(const float* mvp) const {
    GLStateCache::useProgram(program_);
    if (mvpLocation_ >= 0 && mvp)
        glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp);
    if (samplerLocation_ >= 0)
        glUniform1i(samplerLocation_, 0);
}

// A failed build is not stored, so the next call tries again.
GLProgram* GLProgram::positionTextureColor() {
    auto& program = quadProgram();
    if (!program) {
        auto made = std::make_unique<GLProgram>();
        if (!made->initWithSources(kQuadVertex, kQuadFragment))
            return nullptr;
        program = std::move(made);
    }
    return program.get();
}

// Pointers handed out by positionTextureColor dangle after this; the next call builds a new
// program.
void GLProgram::destroyBuiltins() {
    quadProgram().reset();
}

} // namespace engine
