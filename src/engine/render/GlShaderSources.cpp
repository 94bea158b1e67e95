/*
 * Holds the GLSL text of each program as constant strings, in vertex and fragment stages that fit
 * together by the names of their in and out variables. Fragment stages that need lighting or the
 * vignette get it from macros, spliced in between raw string literals because the preprocessor
 * doesn't expand macros inside them. Attribute locations and uniform names are a contract with the
 * draw code, which sets them by number and by name; a rename on one side has to be made on the
 * other.
 */
#include "engine/render/GlShaderSources.h"

// A glossy ball: the rim turns away and darkens, and the light shows as a sharp highlight inside a
// broad sheen. `toEye` is the unit direction to the viewer.
#define KILN_GLOSS                                                                  \
    "vec3 Gloss(vec3 color, vec3 n, vec3 toEye) {\n"                                \
    "    float facing = max(dot(n, toEye), 0.0);\n"                                 \
    "    color *= mix(0.7, 1.0, smoothstep(0.0, 0.6, facing));\n"                   \
    "    float h = max(dot(n, normalize(toEye - uLightDir)), 0.0);\n"               \
    "    return color + uLightColor * (0.7 * pow(h, 60.0) + 0.12 * pow(h, 8.0));\n" \
    "}\n"

// Soft light: a wrapped diffuse term (no hard terminator) over a sky/ground hemisphere ambient.
#define KILN_LIGHTING                                                         \
    "uniform vec3 uLightDir;\n"                                               \
    "uniform vec3 uLightColor;\n"                                             \
    "uniform vec3 uAmbientSky;\n"                                             \
    "uniform vec3 uAmbientGround;\n"                                          \
    "vec3 Shade(vec3 base, vec3 n) {\n"                                       \
    "    float diffuse = clamp(dot(n, -uLightDir) * 0.7 + 0.3, 0.0, 1.0);\n"  \
    "    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);\n" \
    "    return base * (ambient + uLightColor * diffuse);\n"                  \
    "}\n" KILN_GLOSS

namespace engine::shaders {

// The normal formula holds while the matrix columns are at right angles and no scale is zero.
// Example: scale (2, 1, 1) has squared lengths (4, 1, 1), so normal (1, 1, 0) becomes (0.25, 1, 0)
// and, after the matrix, (0.5, 1, 0), which leans away from the stretched axis. The result isn't
// unit length; the fragment stage normalizes it. vLocal stays in mesh space so it can be compared
// with the mesh's bounds.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLocal;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vLocal = aPosition;
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // Inverse transpose of rotation x scale without an inverse: divide by the squared scales.
    vec3 invScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vNormal = m * (aNormal * invScale2);
    vWorld = world.xyz;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Bit 4 takes a flat normal from the screen derivatives of the position, whose sign is arbitrary,
// so it is turned towards the eye; otherwise the vertex normal flips on back faces. Bit 1 skips
// the lighting, 128 adds gloss and 64 the box shading, which comes last and so dims the highlight
// too. In Shade, a surface edge-on to the light still gets 0.3 of it, and light fades out at a dot
// product of about -0.43. In Soft, t.y = 0.4 gives a foot factor of 0.98.
const char* const kMeshFragment = "#version 330 core\n" KILN_LIGHTING R"(
uniform int uFlags;
uniform vec3 uEye;
uniform vec3 uBoundsMin;
uniform vec3 uBoundsSize;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLocal;
out vec4 fragColor;
// Soft shading over the whole mesh (t: 0..1 across its box): a little darker at the foot, towards
// the back and at the sides, as light gathers less in the corners of a room.
float Soft(vec3 t) {
    float foot = mix(0.93, 1.03, smoothstep(0.0, 0.8, t.y));
    float sides = mix(0.95, 1.0, smoothstep(0.0, 0.15, min(t.x, 1.0 - t.x)));
    float back = mix(1.0, 0.92, smoothstep(0.4, 1.0, t.z));
    return foot * sides * back;
}
void main() {
    vec3 n = (uFlags & 4) != 0 ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
    n = normalize(n);
    // Whatever the winding, light the side the viewer sees.
    if ((uFlags & 4) != 0 && dot(n, uEye - vWorld) < 0.0) n = -n;
    if ((uFlags & 4) == 0 && !gl_FrontFacing) n = -n;
    vec3 color = (uFlags & 1) != 0 ? vColor.rgb : Shade(vColor.rgb, n);
    if ((uFlags & 128) != 0) color = Gloss(color, n, normalize(uEye - vWorld));
    if ((uFlags & 64) != 0) color *= Soft(clamp((vLocal - uBoundsMin) / uBoundsSize, 0.0, 1.0));
    fragColor = vec4(color, vColor.a);
}
)";

// The w of aCenterSize is a diameter: 2 gives radius 1. vForward points away from the viewer, and
// the axes go on to the fragment stage so that it can rebuild the sphere's normal in the same
// frame the quad was built in. The outputs cover both kParticleFragment and kImpostorFragment; the
// former reads just the corner and the colour.
const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uEye;
uniform int uFaceEye;
out vec2 vCorner;
out vec4 vColor;
out vec3 vCenter;
out float vRadius;
out vec3 vRight;
out vec3 vUp;
out vec3 vForward;
void main() {
    float radius = aCenterSize.w * 0.5;
    // Under a perspective view a ball off the axis is seen at a slant: its quad faces the eye, so
    // its shading matches a sphere mesh in the same place.
    vForward = uFaceEye != 0 ? normalize(aCenterSize.xyz - uEye) : uForward;
    vRight = uFaceEye != 0 ? normalize(cross(uUp, vForward)) : uRight;
    vUp = uFaceEye != 0 ? cross(vForward, vRight) : uUp;
    vec3 p = aCenterSize.xyz + (vRight * aCorner.x + vUp * aCorner.y) * radius;
    vCorner = aCorner;
    vColor = aColor;
    vCenter = aCenterSize.xyz;
    vRadius = radius;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Cuts the quad to a disc that is solid out to 0.55 of the radius and then fades: at 0.775,
// halfway through the fade, half the alpha is left.
const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    if (d > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.55, 1.0, d)));
}
)";

// Treats the corner as a point on a unit sphere: at (0.6, 0) d2 is 0.36, the root is 0.8, and the
// normal is 0.6 right and 0.8 towards the viewer. The depth of that sphere point replaces the
// quad's flat depth, so balls meet each other and the meshes along a round edge. The discard comes
// before the root, which would otherwise get a negative number.
const char* const kImpostorFragment = "#version 330 core\n" KILN_LIGHTING R"(
uniform mat4 uViewProj;
in vec2 vCorner;
in vec4 vColor;
in vec3 vCenter;
in float vRadius;
in vec3 vRight;
in vec3 vUp;
in vec3 vForward;
out vec4 fragColor;
void main() {
    float d2 = dot(vCorner, vCorner);
    if (d2 > 1.0) discard;
    vec3 n = vRight * vCorner.x + vUp * vCorner.y - vForward * sqrt(1.0 - d2);
    vec4 clip = uViewProj * vec4(vCenter + n * vRadius, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
    fragColor = vec4(Gloss(Shade(vColor.rgb, n), n, -vForward), vColor.a);
}
)";

// Positions are already in world space, so there is no model matrix.
const char* const kStripVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kStripFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Like the strips, glyph corners arrive in world space and need only the camera's matrix.
const char* const kTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Its inputs match the outputs of both kTextVertex and kUiVertex. One-channel pictures sample as
// white with coverage in alpha, so the product is the vertex colour with its alpha scaled; a white
// texel leaves the colour as it is.
const char* const kTexturedFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Pixels count from the bottom left: on an 800 x 600 screen, (400, 150) becomes (0, -0.5) in clip
// space.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The corners are (-1, -1), (3, -1) and (-1, 3). vUv runs from 0 to 2 over the triangle, and the
// part inside the screen gets exactly 0 to 1.
const char* const kBackgroundVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    // One triangle over the whole screen, no vertex buffer needed.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Gradient and image are separate programs: the software rasteriser runs both sides of a branch,
// so one shader with a switch would sample the texture on every pixel of a plain gradient.
// The vignette darkens the background's corners only: it costs no pass of its own, and the board
// in the middle stays as bright as it is.
#define KILN_VIGNETTE                                                  \
    "uniform float uVignette;\n"                                       \
    "float Vignette(vec2 uv) {\n"                                      \
    "    vec2 c = uv - 0.5;\n"                                         \
    "    return 1.0 - uVignette * smoothstep(0.12, 0.5, dot(c, c));\n" \
    "}\n"

// vUv.y is 0 at the bottom, so the mix starts from uBottom. In Vignette, the squared distance from
// the centre is 0.5 in a corner and 0.25 in the middle of an edge: with uVignette = 0.4 the
// brightness is 0.6 and about 0.89 there. Alpha is left alone.
const char* const kBackgroundFragment = "#version 330 core\n" KILN_VIGNETTE R"(
uniform vec4 uTop;
uniform vec4 uBottom;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = mix(uBottom, uTop, vUv.y);
    fragColor = vec4(c.rgb * Vignette(vUv), c.a);
}
)";

// The v coordinate is flipped because pictures store their top row first, while GL puts the first
// row at v = 0.
const char* const kBackgroundImageFragment = "#version 330 core\n" KILN_VIGNETTE R"(
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    fragColor = vec4(c.rgb * Vignette(vUv), c.a);
}
)";

// The quad is larger than the rectangle by the blur width on each side: half size (2, 1) with blur
// 0.5 reaches (2.5, 1.5). The fragment stage's fade is at half strength on the rectangle's edge
// and reaches zero one blur width outside, so a tighter quad would cut it off. vLocal keeps world
// units for that distance. The blur must be above zero, as smoothstep is undefined for equal
// edges.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterStrength;
layout(location = 2) in vec4 aShape;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vShape;
out float vStrength;
void main() {
    vLocal = aCorner * (aShape.xy + aShape.w);
    vShape = aShape;
    vStrength = aCenterStrength.w;
    gl_Position = uViewProj * vec4(aCenterStrength.xyz + uRight * vLocal.x + uUp * vLocal.y, 1.0);
}
)";

// A rounded rectangle (half size xy, corner radius z) blurred over w, by its signed distance.
const char* const kShadowFragment = R"(#version 330 core
uniform vec3 uColor;
in vec2 vLocal;
in vec4 vShape;
in float vStrength;
out vec4 fragColor;
void main() {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    fragColor = vec4(uColor, vStrength * (1.0 - smoothstep(-vShape.w, vShape.w, d)));
}
)";

}  // namespace engine::shaders
