#include "surface.glsl"

// vUv: the altitude in radii of the globe, and as a share of the air's thickness.
void main() {
  float altitude = max(vUv.x, 0.0);
  float left = 1.0 - clamp(vUv.y, 0.0, 1.0);
  float dense = 1.0 / (1.0 + altitude * 42.0);
  float density = left * left * (0.68 * dense * dense + 0.32 * left);
  vec3 color = LimbColor(dot(vNormal, uToLight));
  color = mix(color * vec3(0.6, 0.78, 1.0), color, dense) * vColor.rgb;
  // At the ground it hides the sky, as the globe does; higher up it only adds its light.
  oColor = vec4(color * density + Dither(), density * density * uCovers) * vColor.a;
}
