#pragma once
// GLSL 3.30 core sources of the renderer's programs.

namespace engine::detail::shaders {

// Lit meshes: hemisphere ambient, one directional light with a soft (PCF) shadow map,
// emission, distance fog. Colours arrive in display space and are lit in an approximate
// linear space (gamma 2, squared per vertex); the result goes back to display space with a
// square root, which is far cheaper per pixel on a software rasteriser than pow().
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;  // world space
layout(location = 1) in vec4 aNormal;    // world space, unit length
layout(location = 2) in vec4 aColor;     // display space
layout(location = 3) in vec4 aEmission;  // display space in 0-255; alpha carries the flags
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
uniform vec3 uCameraPosition;
// Fog by depth along the view: affine in the position, so it is worked out per vertex and
// interpolates exactly (0 clear, 1 fully fogged once clamped).
uniform vec4 uFogPlane;
out vec3 vNormal;
out float vFog;
// The rim light varies slowly over a surface; per vertex it spares a normalize per pixel.
out float vRim;
// The light's projection is affine, so its coordinates interpolate exactly.
out vec3 vShadowCoord;
// Per-object values stay flat: fewer interpolants keep the rasteriser's triangle setup cheap.
flat out vec4 vColor;
flat out vec3 vEmission;
flat out int vFlags;
void main() {
    vNormal = aNormal.xyz;
    vFog = dot(uFogPlane.xyz, aPosition) + uFogPlane.w;
    float edge = 1.0 - abs(dot(aNormal.xyz, normalize(uCameraPosition - aPosition)));
    vRim = edge * edge * edge * 0.12;
    vShadowCoord = (uLightViewProjection * vec4(aPosition + aNormal.xyz * uShadowNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);
    vec3 e = aEmission.rgb * (1.0 / 255.0);
    vEmission = e * e;
    vFlags = int(aEmission.a + 0.5);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in float vFog;
in float vRim;
in vec3 vShadowCoord;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in int vFlags;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;  // linear, times the intensity
// Ambient and fog colours arrive linear.
uniform float uShadowStrength;
uniform int uShadowsOn;
uniform sampler2DShadow uShadowMap;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
out vec4 fragColor;

vec3 toDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

float shadowFactor() {
    if (uShadowsOn == 0 || (vFlags & 1) == 0) return 1.0;
    vec3 p = vShadowCoord;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One bilinear comparison: a soft 2 × 2 texel footprint. A second read half a texel off on
    // the diagonal (3 × 3) softened the edges by a few pixels at most, and each read costs a
    // software rasteriser about a tenth of a phone-sized frame.
    float lit = texture(uShadowMap, p);
    // Fade out towards the border of the covered square.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, lit, fade);
}

void main() {
    vec3 albedo = vColor.rgb;
    vec3 color;
    if ((vFlags & 2) != 0) {
        color = albedo;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uLightDirection;
        float ndl = dot(n, toLight);
        float wrapped = max((ndl + 0.2) / 1.2, 0.0);
        float shadow = shadowFactor();
        float direct = wrapped * (1.0 - uShadowStrength * (1.0 - shadow));
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        color = albedo * (ambient + uLightColor * direct) + vec3(vRim) * ambient;
    }
    color += vEmission;
    color = mix(color, uFogColor, clamp(vFog, 0.0, 1.0));
    fragColor = vec4(toDisplay(color), vColor.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;  // world space
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Camera-facing particle quads, premultiplied: additive particles write no alpha coverage.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 aPositionSize;
layout(location = 1) in vec4 aColor;
layout(location = 2) in uvec2 aRotationFlags;  // a turn in 65,535 steps; 1 right, 2 top, 4 additive
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 uFogPlane;  // as for meshes
out vec2 vCorner;
out vec4 vColor;
out float vAdditive;
out float vClear;  // 1 minus the fog
void main() {
    uint flags = aRotationFlags.y;
    vec2 c = vec2((flags & 1u) != 0u ? 1.0 : -1.0, (flags & 2u) != 0u ? 1.0 : -1.0);
    float angle = float(aRotationFlags.x) * (6.2831853 / 65535.0);
    float s = sin(angle);
    float k = cos(angle);
    vec2 r = vec2(c.x * k - c.y * s, c.x * s + c.y * k);
    vec3 world = aPositionSize.xyz + (uCameraRight * r.x + uCameraUp * r.y) * (aPositionSize.w * 0.5);
    vCorner = c;
    vColor = aColor;
    vAdditive = (flags & 4u) != 0u ? 1.0 : 0.0;
    vClear = 1.0 - clamp(dot(uFogPlane.xyz, world) + uFogPlane.w, 0.0, 1.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vAdditive;
in float vClear;
out vec4 fragColor;
void main() {
    float r2 = dot(vCorner, vCorner);
    // No discard outside the disc: its alpha is 0 there anyway, and a shader that never
    // discards lets the depth test run before it.
    float falloff = max(1.0 - r2, 0.0);
    float alpha = vColor.a * falloff * falloff * vClear;
    vec3 core = mix(vColor.rgb, vec3(1.0), falloff * falloff * 0.35 * vAdditive);
    fragColor = vec4(core * alpha, alpha * (1.0 - vAdditive));
}
)";

// A full-screen triangle that copies a part of a texture into the viewport.
inline constexpr const char* kBlitVertex = R"(#version 330 core
uniform vec4 uSourceRect;
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUV = uSourceRect.xy + p * uSourceRect.zw;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBlitFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUV).rgb, 1.0); }
)";

// One direction of a separable Gaussian, its weights folded into bilinear reads (see
// GaussianTaps): uStep is one source texel along the direction. The program is built once
// per number of reads a side (READS), after the version line: a loop of constant length
// unrolls, where one bound by a uniform costs a software rasteriser dearly.
inline constexpr const char* kBlurFragmentBody = R"(
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform float uCentre;
uniform float uOffset[READS];
uniform float uWeight[READS];
out vec4 fragColor;
void main() {
    vec3 c = uCentre > 0.0 ? texture(uTexture, vUV).rgb * uCentre : vec3(0.0);
    for (int i = 0; i < READS; ++i) {
        vec2 d = uStep * uOffset[i];
        c += (texture(uTexture, vUV + d).rgb + texture(uTexture, vUV - d).rgb) * uWeight[i];
    }
    fragColor = vec4(c, 1.0);
}
)";

// Screen-space GUI quads in pixels, origin top-left.
inline constexpr const char* kGuiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

inline constexpr const char* kGuiFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUV) * vColor; }
)";

}  // namespace engine::detail::shaders
