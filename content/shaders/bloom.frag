#include "common.glsl"

in vec2 vUv;

uniform sampler2D uSource;
// How far from the middle the four samples lie.
uniform vec2 uSpread;

out vec4 oColor;

vec4 Blurred() {
  vec2 across = vec2(uSpread.x, -uSpread.y);
  return 0.25 * (texture(uSource, vUv + uSpread) + texture(uSource, vUv - uSpread) +
                 texture(uSource, vUv + across) + texture(uSource, vUv - across));
}

#if defined(EXTRACT)

uniform float uThreshold;
uniform float uKnee;

void main() {
#ifdef STEADY
  vec4 scene = Blurred();
#else
  vec4 scene = texture(uSource, vUv);
#endif
  float peak = Peak(scene.rgb);
  float glow = scene.a * kBrightestGlow;
  float soft = clamp(glow - uThreshold + uKnee, 0.0, 2.0 * uKnee);
  float light = max(glow - uThreshold, soft * soft / (4.0 * uKnee));
  light /= 1.0 + 0.7 * light;
  // The power gives back the hue that bright light has burnt out of the scene.
  vec3 hue = scene.rgb / max(peak, 0.004);
  oColor = vec4(hue * hue * hue * light, 1.0);
}

#elif defined(SHRINK)

void main() { oColor = Blurred(); }

#else

uniform sampler2D uWider;
// Of this level and of the wider ones.
uniform vec2 uWeights;

void main() {
  vec3 light = Blurred().rgb * uWeights.x + texture(uWider, vUv).rgb * uWeights.y;
#ifdef LAST
  // Thin lines get more than their share and broad faces less. It is stored as a square root, which
  // keeps the faint outskirts smooth in 8 bits.
  light = sqrt(light / (1.0 + 2.0 * Peak(light)));
#endif
  oColor = vec4(light, 1.0);
}

#endif
