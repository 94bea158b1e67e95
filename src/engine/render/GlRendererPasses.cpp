// The draw calls of one camera pass and of the UI.
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlRenderer.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// glUniform* writes to the program in use, so p.Use() has to run before this and the two helpers
// below. No transpose is asked for because glm stores matrices column by column, as GL reads them.
void SetMat4(const GlProgram& p, const char* name, const Mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void SetVec3(const GlProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}

void SetVec4(const GlProgram& p, const char* name, const glm::vec4& v) {
    glUniform4fv(p.Uniform(name), 1, glm::value_ptr(v));
}

// With a buffer bound, GL reads these pointer arguments as byte offsets into it, so the number is
// passed in the shape of a pointer.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Straight-alpha blending over what is drawn, without writing depth.
void BeginBlended() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

}  // namespace

void GlRenderer::SetLighting(const GlProgram& program, const LightState& light) {
    SetVec3(program, "uLightDir", light.direction);
    SetVec3(program, "uLightColor", light.color);
    SetVec3(program, "uAmbientSky", light.ambientSky);
    SetVec3(program, "uAmbientGround", light.ambientGround);
}

// Nothing of the pass reaches the screen but its clear.
bool GlRenderer::DrawsNothing(const CameraPass& pass) {
    // Any new kind of content in CameraPass has to be tested here too, or a pass holding only that
    // kind would count as empty and DrawPass could return before drawing it.
    return !pass.background && pass.batches.count == 0 && pass.impostors.count == 0 &&
           pass.particles.count == 0 && pass.shadows.count == 0 && pass.trailIndices.count == 0 &&
           pass.textIndices.count == 0;
}

void GlRenderer::DrawPass(const RenderFrame& frame, const CameraPass& pass) {
    // A camera that only clears depth and draws nothing (the UI camera over the world) would clear
    // the whole depth buffer for nobody: the clear waits for the next pass that tests depth, and the
    // UI's models clear it themselves. A software rasteriser saves a full-screen write a frame.
    if (pass.clearFlags == ClearFlags::DepthOnly && DrawsNothing(pass)) {
        // The flag outlives this call. Whichever comes first settles it: a later pass that clears,
        // a drawing pass with ClearFlags::Nothing, or a UI model.
        mDepthStale = true;
        return;
    }
    // Example: the world pass leaves its depth, an empty DepthOnly pass sets the flag, then a
    // Nothing pass with meshes follows. Without this clear those meshes would be tested against
    // the world's depth.
    if (pass.clearFlags == ClearFlags::Nothing && mDepthStale && !DrawsNothing(pass)) ClearDepth();
    Clear(pass);
    if (pass.background) DrawBackground(pass);
    // mLight points into the frame and is read by DrawBatches and DrawBillboards, so it has to be
    // set before DrawContents and is good only while the frame lives.
    mLight = &frame.light;
    DrawContents(frame, pass);
}

// Shared by DrawPass and DrawUiModel, which clear and set mLight first. Opaque meshes and
// impostors go first and write depth; the blended kinds then test against that depth without
// writing it, so among themselves the order of the calls decides what lies on top.
void GlRenderer::DrawContents(const RenderFrame& frame, const CameraPass& pass) {
    const Mat4 viewProj = pass.projection * pass.view;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatches(frame, pass, viewProj, false);
    DrawBillboards(pass, viewProj, true);
    BeginBlended();
    DrawShadows(pass, viewProj);
    DrawBatches(frame, pass, viewProj, true);
    DrawTrails(pass, viewProj);
    DrawBillboards(pass, viewProj, false);
    DrawTexts(frame, pass, viewProj);
    // glClear obeys the depth mask and later code expects blending to be off, so the state set by
    // BeginBlended is undone here.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::Clear(const CameraPass& pass) {
    switch (pass.clearFlags) {
        case ClearFlags::Skybox:
        case ClearFlags::SolidColor:
            // The mask also governs glClear: with depth writes off, the depth half of this clear
            // would do nothing.
            glDepthMask(GL_TRUE);
            glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            ++mStats.depthClears;
            mDepthStale = false;
            break;
        case ClearFlags::DepthOnly:
            ClearDepth();
            break;
        case ClearFlags::Nothing:
            break;
    }
}

void GlRenderer::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    ++mStats.depthClears;
    mDepthStale = false;
}

// Runs after Clear and before DrawContents. With the depth test off GL writes no depth either, so
// the background can't hide what the pass draws later; DrawContents turns the test on again.
void GlRenderer::DrawBackground(const CameraPass& pass) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const GlProgram& program = pass.backgroundImage ? mBackgroundImage : mBackground;
    program.Use();
    if (pass.backgroundImage) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mTextures.Get(pass.backgroundImage, mFrameIndex));
        glUniform1i(program.Uniform("uTexture"), 0);
    } else {
        SetVec4(program, "uTop", pass.backgroundTop);
        SetVec4(program, "uBottom", pass.backgroundBottom);
    }
    glUniform1f(program.Uniform("uVignette"), RenderSettings::Current().vignette);
    // The vertex shader builds the triangle from gl_VertexID alone, but a core profile still
    // refuses to draw without a bound vertex array.
    glBindVertexArray(mEmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(3, 1);
}

// Called twice a pass over the same range, each call taking the batches whose transparency bit
// matches. Every batch is one instanced draw of one mesh, with its matrices and colours read from
// the shared instance buffer.
void GlRenderer::DrawBatches(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj,
                             bool transparent) {
    mMesh.Use();
    SetMat4(mMesh, "uViewProj", viewProj);
    SetVec3(mMesh, "uEye", pass.eye);
    SetLighting(mMesh, *mLight);
    const GLint flagsLocation = mMesh.Uniform("uFlags");
    const GLint boundsMin = mMesh.Uniform("uBoundsMin"), boundsSize = mMesh.Uniform("uBoundsSize");
    for (std::uint32_t i = pass.batches.first; i < pass.batches.first + pass.batches.count; ++i) {
        const MeshBatch& batch = frame.batches[i];
        if (((batch.flags & Material::kTransparent) != 0) != transparent) continue;
        const GlMeshCache::Entry& gpu = mMeshes.Get(*batch.mesh, mFrameIndex);
        glBindVertexArray(gpu.vao);
        // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so
        // this bind has to come before the pointers are set.
        glBindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
        // The draw call used here has no argument for a first instance, so the start of the range
        // goes into the attribute offsets. They are stored in the mesh's VAO and must be set again
        // for each batch, as the same mesh may have been drawn from another range.
        const std::size_t base = std::size_t{batch.instances.first} * sizeof(MeshInstance);
        // A mat4 takes four attribute slots, one per column: locations 2 to 5 read at base + 0,
        // 16, 32 and 48 bytes. This relies on the matrix being the first member of MeshInstance.
        // Divisor 1 moves on once per instance, not per vertex.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(2 + column);
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  ByteOffset(base + column * sizeof(glm::vec4)));
            glVertexAttribDivisor(2 + column, 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              ByteOffset(base + offsetof(MeshInstance, color)));
        glVertexAttribDivisor(6, 1);
        if (batch.flags & Material::kDoubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // The raw bits go to the shader, where kMeshFragment tests 1, 4, 64 and 128 as plain
        // numbers. Changing a flag's value in Material means changing it there as well.
        glUniform1i(flagsLocation, static_cast<GLint>(batch.flags));
        glUniform3fv(boundsMin, 1, glm::value_ptr(gpu.boundsMin));
        glUniform3fv(boundsSize, 1, glm::value_ptr(gpu.boundsSize));
        const auto instances = static_cast<GLsizei>(batch.instances.count);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
        CountDraw(gpu.indexCount, instances);
        mStats.instances += instances;
    }
}

// Impostors are drawn in the opaque part of the pass and are lit; particles come in the blended
// part, unlit. Both read the same instance buffer through different ranges.
void GlRenderer::DrawBillboards(const CameraPass& pass, const Mat4& viewProj, bool impostors) {
    const DrawRange range = impostors ? pass.impostors : pass.particles;
    if (range.count == 0) return;
    const GlProgram& program = impostors ? mImpostor : mParticle;
    program.Use();
    SetMat4(program, "uViewProj", viewProj);
    SetVec3(program, "uRight", pass.right);
    SetVec3(program, "uUp", pass.up);
    SetVec3(program, "uForward", pass.forward);
    SetVec3(program, "uEye", pass.eye);
    // Only perspective impostors turn towards the eye one by one. In an orthographic view all
    // sight lines are parallel, so the camera's own axes already fit every ball.
    glUniform1i(program.Uniform("uFaceEye"), impostors && !pass.orthographic ? 1 : 0);
    if (impostors) SetLighting(program, *mLight);
    glDisable(GL_CULL_FACE);
    BindInstancePairs(mBillboardBuffer, std::size_t{range.first} * sizeof(BillboardInstance),
                      sizeof(BillboardInstance));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(range.count));
    // The four strip vertices make two triangles, counted as the six indices a triangle list would
    // need.
    CountDraw(6, static_cast<GLsizei>(range.count));
    mStats.instances += static_cast<int>(range.count);
}

// Instances of two vec4s each (billboards, shadows) on the corner quad's VAO, locations 1 and 2.
void GlRenderer::BindInstancePairs(GLuint buffer, std::size_t firstByte, GLsizei stride) {
    // The VAO has to be bound before the pointers are set, since it stores them. Billboards and
    // shadows share it, so each draw must call this again with its own buffer, offset and stride.
    glBindVertexArray(mBillboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(firstByte + i * sizeof(glm::vec4)));
        glVertexAttribDivisor(1 + i, 1);
    }
}

// Blended over the opaque world with depth testing, so boards and balls in front hide them.
void GlRenderer::DrawShadows(const CameraPass& pass, const Mat4& viewProj) {
    if (pass.shadows.count == 0) return;
    mShadow.Use();
    SetMat4(mShadow, "uViewProj", viewProj);
    SetVec3(mShadow, "uRight", pass.shadowRight);
    SetVec3(mShadow, "uUp", pass.shadowUp);
    SetVec3(mShadow, "uColor", RenderSettings::Current().shadowColor);
    glDisable(GL_CULL_FACE);
    // Range to bytes: a range starting at 3 begins three whole ShadowInstance records into the
    // buffer.
    BindInstancePairs(mShadowBuffer, std::size_t{pass.shadows.first} * sizeof(ShadowInstance),
                      sizeof(ShadowInstance));
    const auto count = static_cast<GLsizei>(pass.shadows.count);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    CountDraw(6, count);
    mStats.instances += count;
}

void GlRenderer::DrawTrails(const CameraPass& pass, const Mat4& viewProj) {
    if (pass.trailIndices.count == 0) return;
    // Ribbons face either way; the transparent meshes drawn before may have left culling on.
    glDisable(GL_CULL_FACE);
    mStrip.Use();
    SetMat4(mStrip, "uViewProj", viewProj);
    glBindVertexArray(mStripVao);
    const auto count = static_cast<GLsizei>(pass.trailIndices.count);
    // All trails share one index buffer, and the range picks this pass's part: first = 300 starts
    // at byte 1200, as an index has four bytes. The index buffer itself comes from the VAO's
    // state.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   ByteOffset(pass.trailIndices.first * sizeof(std::uint32_t)));
    CountDraw(count, 1);
}

void GlRenderer::DrawTexts(const RenderFrame& frame, const CameraPass& pass, const Mat4& viewProj) {
    if (pass.textIndices.count == 0) return;
    // Glyph quads wind against our front face, and the transparent meshes drawn before may have
    // left culling on: without this every world text in a pass with such a mesh is culled away.
    glDisable(GL_CULL_FACE);
    mText.Use();
    SetMat4(mText, "uViewProj", viewProj);
    // The unit is chosen before mTextures.Get because Get may upload, and an upload binds its
    // texture to the active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTextures.Get(frame.textAtlas, mFrameIndex));
    glUniform1i(mText.Uniform("uTexture"), 0);
    glBindVertexArray(mTextVao);
    const auto count = static_cast<GLsizei>(pass.textIndices.count);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   ByteOffset(pass.textIndices.first * sizeof(std::uint32_t)));
    CountDraw(count, 1);
}

// Run at the start of DrawUi and again after each model, because DrawContents changes the depth
// test, blending, program and vertex array.
void GlRenderer::UseUiState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    mUiProgram.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(mUiVao);
}

void GlRenderer::SetScissor(const UiDrawCommand& cmd) {
    if (!cmd.clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // glScissor counts from the bottom left corner, as kUiVertex does, so the rectangle needs no
    // flip. The casts cut fractions off: x = 10.7 becomes 10.
    glScissor(static_cast<GLint>(cmd.clipRect.x), static_cast<GLint>(cmd.clipRect.y),
              static_cast<GLsizei>(cmd.clipRect.z), static_cast<GLsizei>(cmd.clipRect.w));
}

// Draws the commands in list order, later ones over earlier ones. frame.ui is dereferenced at
// once, so it must not be null.
void GlRenderer::DrawUi(const RenderFrame& frame, int width, int height) {
    const UiDrawList& ui = *frame.ui;
    if (ui.commands.empty()) return;
    UseUiState();
    // Uniform values stay with their program, so setting them once is enough even when models
    // switch programs in between.
    glUniform2f(mUiProgram.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(mUiProgram.Uniform("uTexture"), 0);
    gl::Stream(GL_ARRAY_BUFFER, mUiVbo, ui.vertices);
    // The element buffer binding belongs to the bound vertex array, so UseUiState has to bind
    // mUiVao before this line.
    gl::Stream(GL_ELEMENT_ARRAY_BUFFER, mUiIbo, ui.indices);
    std::size_t nextModel = 0;
    for (std::uint32_t i = 0; i < ui.commands.size(); ++i) {
        const UiDrawCommand& cmd = ui.commands[i];
        if (cmd.model) {
            // Walks uiModels in step with the commands, so they must be sorted by command index.
            // With models for commands 1 and 3, the cursor moves at i = 1 and i = 3. A model
            // command without an entry is skipped and the cursor stays for a later one.
            if (nextModel < frame.uiModels.size() && frame.uiModels[nextModel].command == i) {
                DrawUiModel(frame, frame.uiModels[nextModel++], cmd);
                UseUiState();
            }
            continue;
        }
        if (cmd.indexCount == 0) continue;
        SetScissor(cmd);
        glBindTexture(GL_TEXTURE_2D, mTextures.Get(cmd.texture, mFrameIndex));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       ByteOffset(cmd.firstIndex * sizeof(std::uint32_t)));
        CountDraw(static_cast<GLsizei>(cmd.indexCount), 1);
    }
    // The scissor box also limits glClear, so leaving it on would cut the next frame's clears down
    // to the last clip rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawUiModel(const RenderFrame& frame, const UiModelPass& model, const UiDrawCommand& cmd) {
    glDisable(GL_SCISSOR_TEST);  // a depth clear is whole-screen: a later canvas owns every pixel
    if (model.clearDepth || mDepthStale) ClearDepth();
    // Set after the clear, so the clip limits only what the model draws.
    SetScissor(cmd);
    mLight = &model.light;
    // Calls DrawContents and not DrawPass, so the pass's clear flags and background are ignored
    // and the UI already drawn stays visible around the model.
    DrawContents(frame, model.pass);
}

}  // namespace engine
