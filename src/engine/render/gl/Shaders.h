// The shaders of the 3D view. Colours leave them with premultiplied alpha. A software driver pays for every
// instruction of every pixel, taken or not, so features are compiled in or out, and whatever can be is worked
// out for each vertex. It also fetches a uniform anew for every few pixels, so fragment shaders read none.
#pragma once

#include <string_view>

namespace Engine::Gl::Shaders {

/// Goes before both stages of every shader below, after the switches SOLID, TEXTURED and GLOSSY.
inline constexpr std::string_view Common = R"(
uniform vec4 color, glow, skyTop, skyBottom;
uniform vec3 eye, toLight, halfway;
uniform vec2 hazeRange;
uniform float litness, gloss, cover;
uniform mat4 toClip;
uniform sampler2D picture;

float Sunniness(float facing) {
    return smoothstep(-0.6, 1.0, facing);
}

// Toys are never dark: their shaded side turns cool instead.
vec3 Light(float sunniness) {
    return mix(vec3(1.0), mix(vec3(0.62, 0.6, 0.78), vec3(1.03, 1.02, 1.0), sunniness), litness);
}

// A small bright spot where the sun is mirrored, and a sheen on what faces it squarely, which even a rail has.
float Highlight(float mirroring, float facing) {
    float sheen = max(0.0, facing * 8.0 - 7.0);
    return max(0.55 * sheen * sheen, clamp(mirroring * 60.0 - 58.4, 0.0, 1.0));
}

float Clarity(vec3 point) {
    return 1.0 - smoothstep(hazeRange.x, hazeRange.y, distance(point, eye));
}

vec3 SkyBehind(vec4 clipPoint) {
    return mix(skyBottom.rgb, skyTop.rgb, 0.5 + 0.5 * clipPoint.y / max(clipPoint.w, 1e-3));
}
)";

/// One triangle over the whole picture, at the far plane.
inline constexpr std::string_view ScreenVertex = R"(
out vec3 sky;
void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 1.0, 1.0);
    sky = SkyBehind(gl_Position);
})";

// The gradient needs no arithmetic here. SkyBehind is worked out at the three corners of
// ScreenVertex, where w is 1, so the blend is linear in y and interpolation gives it exactly. The
// corner at y = 3 has a blend of 0.5 + 0.5 * 3 = 2, past skyTop, and mix does not clamp it;
// clamping would bend the gradient, which has to reach skyTop just at y = 1. The alpha of 1 makes
// the sky replace whatever was there, even with premultiplied blending on.
inline constexpr std::string_view SkyFragment = R"(
in vec3 sky;
out vec4 result;
void main() {
    result = vec4(sky, 1.0);
})";

// The cross products form the cofactor matrix, which keeps normals square to the surface under
// uneven scale. With axis X doubled, normal (1,1,0) becomes (1,2,0), still at right angles to the
// stretched tangent (2,-1,0). A mirroring transform flips that result, and a handedness of -1
// turns it back. The floor of 1e-20 keeps a zero normal finite. With twoSided at 0 the test is
// never true, so the normal stays; at 1 it turns towards the eye. A cover of 0 leaves alpha at 0,
// so premultiplied blending adds the colour without hiding what is behind.
inline constexpr std::string_view MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec3 axisX;
layout(location = 5) in vec3 axisY;
layout(location = 6) in vec3 axisZ;
layout(location = 7) in vec3 origin;
layout(location = 8) in vec4 tint;
uniform vec2 tiling, shift;
uniform float handedness, twoSided;
out vec4 shade;  // What the texture is multiplied by.
out vec3 added;  // Glow and haze.
out vec2 uv;
out vec3 outward;
out float clarity;
flat out vec3 sun, mirror;
flat out float glossiness;

void main() {
    vec3 point = origin + mat3(axisX, axisY, axisZ) * position;
    vec3 n = mat3(cross(axisY, axisZ), cross(axisZ, axisX), cross(axisX, axisY)) * normal * handedness;
    n *= inversesqrt(max(dot(n, n), 1e-20));
    outward = twoSided * dot(n, eye - point) < 0.0 ? -n : n;
    gl_Position = toClip * vec4(point, 1.0);
    uv = coordinates * tiling - shift;
    sun = toLight;
    mirror = halfway;
    glossiness = gloss;

    vec4 base = color * paint * tint;
    clarity = base.a * Clarity(point);
    shade = vec4(base.rgb * Light(Sunniness(dot(outward, toLight))), cover) * clarity;
    added = glow.rgb * clarity;
#if SOLID
    added += SkyBehind(gl_Position) * (1.0 - clarity);
#endif
#if !TEXTURED && !GLOSSY
    shade.rgb += added;
#endif
})";

// Glow and haze must be added just once: the vertex stage does it when neither TEXTURED nor GLOSSY
// is set, and this stage otherwise, so the conditions in both must stay opposites. They wait for
// this stage because the texture must not tint them and the highlight must not wash them out.
// Scaling by texel.a keeps clear texels free of glow and shine; SOLID sets it to 1. The normal is
// made unit length again because interpolation shortens it: at length 0.97, a perfect mirroring
// gives 0.97 * 60 - 58.4 = -0.2, and the bright spot would vanish.
inline constexpr std::string_view MeshFragment = R"(
in vec4 shade;
in vec3 added;
in vec2 uv;
in vec3 outward;
in float clarity;
flat in vec3 sun, mirror;
flat in float glossiness;
out vec4 result;

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(picture, uv);
#endif
    vec4 surface = shade * texel;
#if SOLID
    surface.a = texel.a = 1.0;
#endif
#if GLOSSY
    vec3 n = normalize(outward);
    surface.rgb += (clarity - surface.rgb) * (glossiness * Highlight(dot(n, mirror), dot(n, sun)) * texel.a);
#endif
#if TEXTURED || GLOSSY
    surface.rgb += added * texel.a;
#endif
    result = surface;
})";

/// Each sphere is a square that faces the eye and just covers its outline, with half a pixel to spare.
inline constexpr std::string_view SphereVertex = R"(
layout(location = 0) in vec4 ball;
layout(location = 1) in vec4 rotation;
layout(location = 2) in vec4 tint;
uniform vec3 eyeUp, eyeForward;
uniform vec2 clipZ, clipW;
uniform float perspective, pixelsPerUnit;
out vec2 corner;
flat out vec4 shape, depthRule;
flat out vec3 shaded, sunlit, added, lightAxes, halfwayAxes, depthAxes, skinX, skinY, skinZ;
flat out float clarity, glossiness, rimStrength;

vec3 Unturn(vec3 v) {
    vec3 twice = 2.0 * cross(v, rotation.xyz);
    return v + rotation.w * twice + cross(twice, rotation.xyz);
}

void main() {
    vec3 offset = ball.xyz - eye;
    float centerDepth = dot(offset, eyeForward);
    vec3 ahead = normalize(mix(eyeForward, offset, perspective));
    vec3 right = normalize(cross(eyeUp, ahead));
    mat3 axes = mat3(right, cross(ahead, right), ahead);

    float nearness = perspective * ball.w / length(offset);
    float outline = inversesqrt(1.0 - nearness * nearness);
    float pixels = ball.w * pixelsPerUnit / mix(1.0, max(centerDepth, ball.w), perspective);
    int index = gl_VertexID & 3;
    corner = vec2(index < 2 ? -1.0 : 1.0, index == 0 || index == 3 ? -1.0 : 1.0) * (1.0 + 0.5 / pixels);
    gl_Position = toClip * vec4(ball.xyz + axes * vec3(corner * outline * ball.w, 0.0), 1.0);

    float texelsPerPixel = float(textureSize(picture, 0).y) / (2.5 * pixels);
    shape = vec4(nearness, outline, pixels, log2(texelsPerPixel));
    clarity = color.a * tint.a * Clarity(ball.xyz);
    glossiness = gloss;
    rimStrength = litness;
    shaded = color.rgb * tint.rgb * Light(0.0) * clarity;
    sunlit = color.rgb * tint.rgb * Light(1.0) * clarity;
    added = mix(SkyBehind(toClip * vec4(ball.xyz, 1.0)), glow.rgb, clarity);
    vec2 w = vec2(clipW.x, clipW.x * centerDepth + clipW.y);
    depthRule = vec4(0.5 * (w + vec2(clipZ.x, clipZ.x * centerDepth + clipZ.y)), w);
    lightAxes = toLight * axes;
    halfwayAxes = normalize(toLight - ahead) * axes;
    depthAxes = eyeForward * axes * ball.w;
    skinX = Unturn(axes[0]);
    skinY = Unturn(axes[1]);
    skinZ = Unturn(axes[2]);
})";

/// Its alpha is the share of the pixel that the sphere covers.
inline constexpr std::string_view SphereFragment = R"(
in vec2 corner;
flat in vec4 shape, depthRule;
flat in vec3 shaded, sunlit, added, lightAxes, halfwayAxes, depthAxes, skinX, skinY, skinZ;
flat in float clarity, glossiness, rimStrength;
out vec4 result;

// Longitude and latitude from 0 to 1, true to a third of a degree.
vec2 SkinCoordinates(vec3 n) {
    float slant = (abs(n.z) - abs(n.x)) / (abs(n.z) + abs(n.x) + 1e-9);
    float quarter = 0.125 + slant * (0.15625 - 0.03125 * slant * slant);
    float halfTurn = n.x < 0.0 ? 0.5 - quarter : quarter;
    float height = min(abs(n.y), 1.0);
    float fromPole = sqrt(1.0 - height) * (0.5 - height * (0.0652 - 0.0163 * height));
    return vec2(n.z < 0.0 ? 1.0 - halfTurn : halfTurn, n.y < 0.0 ? fromPole : 1.0 - fromPole);
}

void main() {
    float reach = dot(corner, corner);
    float inside = clamp(0.4 + 0.4 * (1.0 - reach) * shape.z, 0.0, 1.0);

    // Where the ray through this pixel meets the sphere, which is also its normal there.
    float bulge = sqrt(max(1.0 - reach, 0.0));
    float spread = reach * shape.y * shape.y * shape.x;
    vec3 n = vec3(corner * (shape.y - shape.y * shape.x * bulge), -bulge - spread) / (1.0 + spread * shape.x);
    float beyondCenter = dot(n, depthAxes);
    gl_FragDepth = (depthRule.x * beyondCenter + depthRule.y) / (depthRule.z * beyondCenter + depthRule.w);

    float facing = dot(n, lightAxes);
    // A darker rim keeps even a white ball round against a pale road.
    float rim = rimStrength * max(0.0, 1.0 - 1.7 * bulge);
    vec3 surface = mix(shaded, sunlit, Sunniness(facing)) * (1.0 - rim * vec3(0.34, 0.36, 0.22));
#if TEXTURED
    surface *= textureLod(picture, SkinCoordinates(mat3(skinX, skinY, skinZ) * n), shape.w).rgb;
#endif
    surface += (clarity - surface) * (glossiness * Highlight(dot(n, halfwayAxes), facing));
    result = vec4(surface + added, inside);
})";

}  // namespace Engine::Gl::Shaders
