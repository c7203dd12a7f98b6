#include "common.glsl"

// 1 when the blending takes the alpha channel as coverage, else 0.
uniform float uCovers;

out vec4 oColor;

// What is brighter than the screen burns towards white.
vec3 Burnt(vec3 light) {
  float shown = 1.0 / max(Peak(light), 1.0);
  return mix(light * shown, vec3(1.0), 1.0 - shown);
}

// `glow` is the share of the colour that blooms.
void Emit(vec3 color, float alpha, float glow) {
  vec3 light = color * alpha;
  oColor = vec4(Burnt(light), mix(Peak(light) * glow / kBrightestGlow, alpha, uCovers));
}
