#pragma once

#include <cstdint>
#include <memory>

#include <epoxy/gl.h>

#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace engine {

/// OpenGL 3.3 core backend (functions through libepoxy, so GLX and EGL both work). Needs the
/// context current on the calling thread for its whole life. Each batch, the impostor spheres, the
/// particles, the trails and the texts of a camera are one draw call each.
class GlRenderer : public Renderer {
public:
    /// Null (and one log line) when the current context is older than 3.3 or a shader fails.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    bool IsHeadless() const override { return false; }
    void Render(const Scene& scene, int width, int height) override;
    glm::ivec2 DrawnSize() const override { return {mWidth, mHeight}; }
    bool CaptureRows(int top, int count, std::span<std::uint8_t> out) override;
    /// The frame drawn last, as built on the CPU.
    const RenderFrame& lastFrame() const { return mQueue.frame(); }

private:
    GlRenderer() = default;
    bool Init();
    bool BuildPrograms();
    void CreateBuffers();
    void Upload(const RenderFrame& frame);
    void DrawPass(const RenderFrame& frame, const CameraPass& pass);
    /// What a pass draws after its clear and background, lit by mLight.
    void DrawContents(const RenderFrame& frame, const CameraPass& pass);
    static bool DrawsNothing(const CameraPass& pass);
    void Clear(const CameraPass& pass);
    void ClearDepth();
    void DrawBackground(const CameraPass& pass);
    void DrawBatches(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj,
                     bool transparent);
    void DrawBillboards(const CameraPass& pass, const Mat4& viewProj, bool impostors);
    void DrawShadows(const CameraPass& pass, const Mat4& viewProj);
    void BindInstancePairs(GLuint buffer, std::size_t firstByte, GLsizei stride);
    void DrawTrails(const CameraPass& pass, const Mat4& viewProj);
    void DrawTexts(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj);
    void DrawUi(const RenderFrame& frame, int width, int height);
    void UseUiState();
    void SetScissor(const UiDrawCommand& cmd);
    void DrawUiModel(const RenderFrame& frame, const UiModelPass& model, const UiDrawCommand& cmd);
    void SetLighting(const GlProgram& program, const LightState& light);
    void CountDraw(GLsizei indices, GLsizei instances);

    RenderQueue mQueue;
    GlProgram mMesh, mParticle, mImpostor, mShadow, mStrip, mText, mUiProgram, mBackground, mBackgroundImage;
    GlMeshCache mMeshes;
    GlTextureCache mTextures;
    GLuint mInstanceBuffer = 0, mBillboardBuffer = 0, mShadowBuffer = 0, mCornerBuffer = 0, mBillboardVao = 0;
    GLuint mStripVao = 0, mStripVbo = 0, mStripIbo = 0;
    GLuint mTextVao = 0, mTextVbo = 0, mTextIbo = 0;
    GLuint mUiVao = 0, mUiVbo = 0, mUiIbo = 0;
    GLuint mEmptyVao = 0;
    const LightState* mLight = nullptr;  // of the pass being drawn
    std::int64_t mFrameIndex = 0;
    bool mDepthStale = false;  // a depth clear was put off and nothing has cleared depth since
    int mWidth = 0, mHeight = 0;
};

}  // namespace engine
