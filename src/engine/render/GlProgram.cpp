/*
 * Compiles a vertex and a fragment shader, links them into one program and logs GL's message when
 * a stage fails. Build cleans up after each failure, so the object ends up with either a linked
 * program or id 0. Building and destroying both need a current context.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL may report a length of 0 when there is no message; one byte still leaves a valid buffer
    // to read into.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error("Renderer: shader '" + std::string(name) + "' does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (mId) glDeleteProgram(mId);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Skipped once the vertex stage has failed, so one Build logs one error.
    const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    mId = glCreateProgram();
    glAttachShader(mId, vs);
    glAttachShader(mId, fs);
    glLinkProgram(mId);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(mId, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    Log::Error("Renderer: program '" + std::string(name) + "' does not link: " + InfoLog(mId, true));
    glDeleteProgram(mId);
    mId = 0;
    return false;
}

}  // namespace engine
