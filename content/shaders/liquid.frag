#include "surface.glsl"

uniform float uFill;
uniform float uTime;

// vUv, in heights of the vessel: the way along the waves, and the depth below the still surface.
void main() {
  float waves = sin(vUv.x * 5.0 + uTime * 2.0) * 0.018 + sin(vUv.x * 11.0 - uTime * 3.0) * 0.008;
  float depth = vUv.y + waves;
  float pixel = max(fwidth(vUv.y), 0.002);
  float wet = smoothstep(-pixel, pixel, depth);
  float crest = 1.0 / (1.0 + depth * depth * 1800.0);
  float shade = 0.8 + 0.2 * dot(normalize(vNormal), uToLight);
  float body = (0.55 - 0.3 * clamp(depth * 2.0, 0.0, 1.0)) * shade;
  Emit(vColor.rgb * (1.0 + crest * 0.6), vColor.a * (mix(uFill * 0.4, body, wet) + crest * 0.4), 1.0);
}
