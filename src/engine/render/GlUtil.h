#pragma once

#include <cstddef>
#include <vector>

#include <epoxy/gl.h>

namespace engine::gl {

/// Replaces the whole contents of a stream buffer (the driver hands out fresh storage each time).
template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)),
                 data.empty() ? nullptr : data.data(), GL_STREAM_DRAW);
}

/// Float attribute `location` of `components` floats at byte `offset` of a `stride`-byte record.
inline void Attribute(GLuint location, GLint components, GLsizei stride, std::size_t offset,
                      GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace engine::gl
