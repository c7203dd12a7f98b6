#include "emit.glsl"

// A line: pixels from its middle, its reach and its feather. A sprite: -1 to 1 across it.
in vec3 vShape;
in vec4 vColor;

void main() {
#if defined(LINE)
  float shape = smoothstep(0.0, 1.0, (vShape.y - abs(vShape.x)) / vShape.z);
  // Only the core burns out, so that a very bright line keeps its hue and its smooth edges.
  vec3 light = vColor.rgb * vColor.a;
  float peak = Peak(light);
  vec3 color = mix(light / max(peak, 1.0), Burnt(light), shape * shape);
  oColor = vec4(color, mix(peak / kBrightestGlow, vColor.a, uCovers)) * shape;
#else
  float squared = dot(vShape.xy, vShape.xy);
  float disc = max(1.0 - squared, 0.0);
#if defined(ROUND)
  Emit(vColor.rgb, vColor.a * disc * disc * (0.4 + 0.6 * disc * disc * disc), 1.0);
#elif defined(STAR)
  vec2 off = abs(vShape.xy);
  float rays = 1.0 / (1.0 + 260.0 * off.x * off.y + 5.0 * squared);
  Emit(vColor.rgb, vColor.a * disc * rays * rays, 1.0);
#elif defined(HALO)
  Emit(vColor.rgb, vColor.a * disc * disc / (1.0 + 7.0 * squared), 0.0);
  oColor.rgb += Dither();
#endif
#endif
}
