#include "engine/render/GlShaderSources.h"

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
    "}\n"

namespace engine::shaders {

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
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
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

const char* const kMeshFragment = "#version 330 core\n" KILN_LIGHTING R"(
uniform int uFlags;
uniform vec3 uEye;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 n = (uFlags & 4) != 0 ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
    n = normalize(n);
    // Whatever the winding, light the side the viewer sees.
    if ((uFlags & 4) != 0 && dot(n, uEye - vWorld) < 0.0) n = -n;
    if ((uFlags & 4) == 0 && !gl_FrontFacing) n = -n;
    vec3 color = (uFlags & 1) != 0 ? vColor.rgb : Shade(vColor.rgb, n);
    fragColor = vec4(color, vColor.a);
}
)";

const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vCenter;
out float vRadius;
void main() {
    float radius = aCenterSize.w * 0.5;
    vec3 p = aCenterSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * radius;
    vCorner = aCorner;
    vColor = aColor;
    vCenter = aCenterSize.xyz;
    vRadius = radius;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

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

const char* const kImpostorFragment = "#version 330 core\n" KILN_LIGHTING R"(
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
in vec2 vCorner;
in vec4 vColor;
in vec3 vCenter;
in float vRadius;
out vec4 fragColor;
void main() {
    float d2 = dot(vCorner, vCorner);
    if (d2 > 1.0) discard;
    vec3 n = uRight * vCorner.x + uUp * vCorner.y - uForward * sqrt(1.0 - d2);
    vec4 clip = uViewProj * vec4(vCenter + n * vRadius, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
    fragColor = vec4(Shade(vColor.rgb, n), vColor.a);
}
)";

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

const char* const kTexturedFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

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
const char* const kBackgroundFragment = R"(#version 330 core
uniform vec4 uTop;
uniform vec4 uBottom;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, vUv.y); }
)";

const char* const kBackgroundImageFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)); }
)";

}  // namespace engine::shaders
