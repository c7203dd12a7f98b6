#include "common.glsl"

// 1 when the blending takes the alpha channel as coverage, else 0.
uniform float uCovers;

out vec4 oColor;

// What is brighter than the screen burns towards white.
vec3 Burnt(vec3 light) { return light + max(Peak(light) - 1.0, 0.0) * 0.12; }

// `glow` is the share of the colour that blooms.
void Emit(vec3 color, float alpha, float glow) {
  vec3 light = color * alpha;
  oColor = vec4(Burnt(light), mix(Peak(light) * glow / kBrightestGlow, alpha, uCovers));
}
