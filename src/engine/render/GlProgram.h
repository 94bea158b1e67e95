#pragma once

#include <string_view>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

namespace engine {

/// A linked vertex + fragment program. Build logs the compiler's message once and answers false.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(mId); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(mId, name); }
    GLuint id() const { return mId; }

private:
    GLuint mId = 0;
};

}  // namespace engine
