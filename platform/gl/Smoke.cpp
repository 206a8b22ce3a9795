/*
 * Compiles and links a two-shader program, draws three vertices from client memory with it and
 * deletes it again, all in one call that needs a current GL context. A shader that fails to
 * compile becomes 0, which makes the link fail and gives false.
 */
#include "gl/Smoke.h"

#include <GLES2/gl2.h>

namespace gl {
namespace {

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool drawSmokeTriangle(float r, float g, float b) {
    static const char* vertexSource = "attribute vec2 a_pos;\n"
                                      "void main() { gl_Position = vec4(a_pos, 0.0, 1.0); }\n";
    static const char* fragmentSource = "precision mediump float;\n"
                                        "uniform vec4 u_color;\n"
                                        "void main() { gl_FragColor = u_color; }\n";
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // A location binding takes effect at the next link, so this has to come before glLinkProgram.
    glBindAttribLocation(program, 0, "a_pos");
    glLinkProgram(program);
    // Attached shaders are just marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return false;
    }
    const GLfloat vertices[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f};
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_color"), r, g, b, 1.f);
    // With no buffer bound, the pointer below is read as a client memory address, not as an
    // offset.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisableVertexAttribArray(0);
    glUseProgram(0);
    glDeleteProgram(program);
    glFinish();
    return glGetError() == GL_NO_ERROR;
}

} // namespace gl
