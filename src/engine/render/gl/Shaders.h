#pragma once
// GLSL 3.30 core sources of the renderer's programs.

namespace engine::detail::shaders {

// Lit, instanced meshes: hemisphere ambient, one directional light with a soft (PCF)
// shadow map, emission, distance fog. Colours arrive in sRGB and are lit in linear space.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec4 vShadowPosition;
flat out int vFlags;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(transpose(inverse(mat3(model))) * aNormal);
    vWorldPosition = world.xyz;
    vNormal = normal;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vFlags = int(iEmission.a + 0.5);
    vShadowPosition = uLightViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec4 vShadowPosition;
flat in int vFlags;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;  // linear, times the intensity
// Ambient and fog colours arrive linear.
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uShadowsOn;
uniform sampler2DShadow uShadowMap;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uFogOn;
out vec4 fragColor;

vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 toDisplay(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }

float shadowFactor() {
    if (uShadowsOn == 0 || (vFlags & 1) == 0) return 1.0;
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, p.z));
    float lit = sum / 9.0;
    // Fade out towards the border of the covered square.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, lit, fade);
}

void main() {
    vec3 albedo = toLinear(vColor.rgb);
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
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.12;
        color = albedo * (ambient + uLightColor * direct) + vec3(rim) * ambient;
    }
    color += toLinear(vEmission);
    if (uFogOn != 0) {
        float d = length(vWorldPosition - uCameraPosition);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(toDisplay(color), vColor.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProjection * (model * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Camera-facing particle quads, premultiplied: additive particles write no alpha coverage.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
layout(location = 2) in vec2 iRotationAdditive;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out float vAdditive;
out vec3 vWorldPosition;
void main() {
    vec2 c = vec2((gl_VertexID & 1) != 0 ? 1.0 : -1.0, (gl_VertexID & 2) != 0 ? 1.0 : -1.0);
    float s = sin(iRotationAdditive.x);
    float k = cos(iRotationAdditive.x);
    vec2 r = vec2(c.x * k - c.y * s, c.x * s + c.y * k);
    vec3 world = iPositionSize.xyz + (uCameraRight * r.x + uCameraUp * r.y) * (iPositionSize.w * 0.5);
    vCorner = c;
    vColor = iColor;
    vAdditive = iRotationAdditive.y;
    vWorldPosition = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vAdditive;
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform int uFogOn;
out vec4 fragColor;
void main() {
    float r2 = dot(vCorner, vCorner);
    if (r2 >= 1.0) discard;
    float falloff = (1.0 - r2);
    float alpha = vColor.a * falloff * falloff;
    if (uFogOn != 0) {
        float d = length(vWorldPosition - uCameraPosition);
        alpha *= 1.0 - clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    }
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

// One direction of a separable Gaussian, nine taps folded into five bilinear reads.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec3 c = texture(uTexture, vUV).rgb * 0.2270270270;
    c += texture(uTexture, vUV + uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uTexture, vUV - uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uTexture, vUV + uStep * 3.2307692308).rgb * 0.0702702703;
    c += texture(uTexture, vUV - uStep * 3.2307692308).rgb * 0.0702702703;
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
