#include "common.glsl"

// 1 when the blending takes the alpha channel as coverage, else 0.
uniform float uCovers;

out vec4 oColor;

// `glow` is the share of the colour that blooms. What is brighter than the screen burns to white.
void Emit(vec3 color, float alpha, float glow) {
  vec3 light = color * alpha;
  float peak = Peak(light);
  oColor = vec4(light + max(peak - 1.0, 0.0) * 0.12, mix(peak * glow / kBrightestGlow, alpha, uCovers));
}
