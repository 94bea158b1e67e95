/*
 * Declares the shader texts, each a complete stage ready to compile. The extern matters in the
 * definitions' file too: a const pointer at namespace scope has internal linkage unless an earlier
 * declaration like these says otherwise.
 */
#pragma once

namespace engine::shaders {

// GLSL 3.30 core sources of the GL backend. Lighting is shared through kLightingFunctions.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kBillboardVertex;
extern const char* const kParticleFragment;
extern const char* const kImpostorFragment;
extern const char* const kStripVertex;
extern const char* const kStripFragment;
extern const char* const kTextVertex;
extern const char* const kTexturedFragment;
extern const char* const kUiVertex;
extern const char* const kBackgroundVertex;
extern const char* const kBackgroundFragment;
extern const char* const kBackgroundImageFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

}  // namespace engine::shaders
