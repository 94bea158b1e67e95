/*
 * Sets up GL programs, buffers and fixed state, then draws each frame from a description the
 * render queue builds on the CPU. Create runs Init and returns a renderer only if the version
 * check and all programs succeed. Render streams the whole frame into shared buffers before any
 * camera pass, then draws the passes in order and the UI last. CaptureRows works with the size
 * stored by the latest Render, so it must follow one and read the same surface.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GlUtil.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    // The constructor is private, out of reach for std::make_unique. If Init fails, the pointer
    // destroys the half-built renderer.
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->Init()) return nullptr;
    return renderer;
}

GlRenderer::~GlRenderer() {
    const GLuint buffers[] = {mInstanceBuffer, mBillboardBuffer, mShadowBuffer, mCornerBuffer, mStripVbo,
                              mStripIbo,       mTextVbo,         mTextIbo,      mUiVbo,        mUiIbo};
    // GL ignores names that are 0, so buffers that were not created yet do no harm here.
    glDeleteBuffers(static_cast<GLsizei>(std::size(buffers)), buffers);
    const GLuint arrays[] = {mBillboardVao, mStripVao, mTextVao, mUiVao, mEmptyVao};
    glDeleteVertexArrays(static_cast<GLsizei>(std::size(arrays)), arrays);
}

bool GlRenderer::Init() {
    const int version = epoxy_gl_version();
    // The version is major times ten plus minor, so 33 means 3.3 and the message splits 21 into
    // 2.1.
    if (version < 33) {
        Log::Error("Renderer: OpenGL 3.3 needed, the context offers " + std::to_string(version / 10) + "." +
                   std::to_string(version % 10));
        return false;
    }
    if (!BuildPrograms()) return false;
    // Every program is built; a software driver frees its compiler's tables (megabytes) on this hint.
    glReleaseShaderCompiler();
    CreateBuffers();
    glFrontFace(GL_CW);  // meshes wind counter-clockwise right-handed; our world is left-handed
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    // Alpha gets its own factors so that it adds up as coverage: a half transparent pixel over
    // alpha 0 leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

bool GlRenderer::BuildPrograms() {
    using namespace shaders;
    // The chain stops at the first program that fails, so one bad shader does not set off a run of
    // messages.
    return mMesh.Build("mesh", kMeshVertex, kMeshFragment) &&
           mParticle.Build("particle", kBillboardVertex, kParticleFragment) &&
           mImpostor.Build("impostor", kBillboardVertex, kImpostorFragment) &&
           mShadow.Build("shadow", kShadowVertex, kShadowFragment) &&
           mStrip.Build("strip", kStripVertex, kStripFragment) &&
           mText.Build("text", kTextVertex, kTexturedFragment) &&
           mUiProgram.Build("ui", kUiVertex, kTexturedFragment) &&
           mBackground.Build("background", kBackgroundVertex, kBackgroundFragment) &&
           mBackgroundImage.Build("background image", kBackgroundVertex, kBackgroundImageFragment);
}

void GlRenderer::CreateBuffers() {
    glGenBuffers(1, &mInstanceBuffer);
    glGenBuffers(1, &mBillboardBuffer);
    glGenBuffers(1, &mShadowBuffer);
    // Gets no attributes. A core context needs some VAO bound for each draw, even when the shader
    // reads no vertex data.
    glGenVertexArrays(1, &mEmptyVao);

    // The four corners are in triangle strip order: bottom left, bottom right, top left, top
    // right.
    const float corners[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    glGenVertexArrays(1, &mBillboardVao);
    glBindVertexArray(mBillboardVao);
    glGenBuffers(1, &mCornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mCornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl::Attribute(0, 2, 2 * sizeof(float), 0);

    // Leaves the new VAO and its vertex buffer bound, and the Attribute calls after each use
    // describe that pair. They must stay directly behind their own call.
    auto indexed = [](GLuint& vao, GLuint& vbo, GLuint& ibo) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    };
    indexed(mStripVao, mStripVbo, mStripIbo);
    gl::Attribute(0, 3, sizeof(ColorVertex), offsetof(ColorVertex, position));
    gl::Attribute(1, 4, sizeof(ColorVertex), offsetof(ColorVertex, color));
    indexed(mTextVao, mTextVbo, mTextIbo);
    gl::Attribute(0, 3, sizeof(TextVertex), offsetof(TextVertex, position));
    gl::Attribute(1, 2, sizeof(TextVertex), offsetof(TextVertex, uv));
    gl::Attribute(2, 4, sizeof(TextVertex), offsetof(TextVertex, color));
    indexed(mUiVao, mUiVbo, mUiIbo);
    gl::Attribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    gl::Attribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    gl::Attribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);
}

void GlRenderer::Render(const Scene& scene, int width, int height) {
    ++mFrameIndex;
    mStats = {};
    mWidth = width;
    mHeight = height;
    const RenderFrame& frame = mQueue.Build(scene, width, height, mUi);
    glViewport(0, 0, width, height);
    // Depth clears obey the depth mask, so writing has to be on again before the first clear.
    glDepthMask(GL_TRUE);
    if (frame.passes.empty()) {
        // Nothing looks at the world: a defined picture rather than last frame's leftovers.
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ++mStats.depthClears;
        // Depth was really cleared just now, so no postponed clear is owed.
        mDepthStale = false;
    }
    Upload(frame);
    for (const CameraPass& pass : frame.passes)
        DrawPass(frame, pass);
    if (frame.ui) DrawUi(frame, width, height);
    mStats.passes = static_cast<int>(frame.passes.size());
    // Checked every 60 frames with a limit of 300, so an unused mesh goes after 301 to 360 idle
    // frames.
    if (mFrameIndex % 60 == 0) {
        mMeshes.Evict(mFrameIndex, 300);
        mTextures.Evict(mFrameIndex, 300);
    }
}

void GlRenderer::Upload(const RenderFrame& frame) {
    glBindVertexArray(0);
    gl::Stream(GL_ARRAY_BUFFER, mInstanceBuffer, frame.instances);
    gl::Stream(GL_ARRAY_BUFFER, mBillboardBuffer, frame.billboards);
    gl::Stream(GL_ARRAY_BUFFER, mShadowBuffer, frame.shadows);
    // Index buffer bindings belong to the bound VAO, unlike the vertex stream bindings above. Each
    // index stream therefore needs its own VAO bound first, or it would replace the index buffer
    // of another.
    glBindVertexArray(mStripVao);
    gl::Stream(GL_ARRAY_BUFFER, mStripVbo, frame.colorVertices);
    gl::Stream(GL_ELEMENT_ARRAY_BUFFER, mStripIbo, frame.colorIndices);
    glBindVertexArray(mTextVao);
    gl::Stream(GL_ARRAY_BUFFER, mTextVbo, frame.textVertices);
    gl::Stream(GL_ELEMENT_ARRAY_BUFFER, mTextIbo, frame.textIndices);
    glBindVertexArray(0);
}

void GlRenderer::CountDraw(GLsizei indices, GLsizei instances) {
    ++mStats.drawCalls;
    // Counts three indices per triangle: 36 indices drawn 10 times add 120.
    mStats.triangles += indices / 3 * instances;
}

bool GlRenderer::CaptureRows(int top, int count, std::span<std::uint8_t> out) {
    const std::size_t row = static_cast<std::size_t>(mWidth) * 4;
    // Refuses a read before the first sized frame, rows outside the picture and a buffer too small
    // for the strip. At width 1280 a row takes 5120 bytes, so 100 rows need 512000.
    if (mWidth <= 0 || top < 0 || count <= 0 || top + count > mHeight ||
        out.size() < row * static_cast<std::size_t>(count))
        return false;
    // GL hands out one recorded error per call. Draining the old ones first makes the final check
    // speak for this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: read the strip, then turn it upright in place.
    glReadPixels(0, mHeight - top - count, mWidth, count, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // Swaps rows from both ends towards the middle, so no second buffer is needed. With 3 rows, 0
    // and 2 change places and 1 stays.
    std::uint8_t* pixels = out.data();
    for (std::size_t up = 0, down = static_cast<std::size_t>(count) - 1; up < down; ++up, --down)
        std::swap_ranges(pixels + up * row, pixels + (up + 1) * row, pixels + down * row);
    // Blending leaves partial alpha in the surface; a screenshot is opaque.
    for (std::size_t i = 3; i < row * static_cast<std::size_t>(count); i += 4)
        pixels[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
