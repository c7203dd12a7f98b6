#include "common.glsl"

in vec2 vUv;

uniform sampler2D uSource;
// How far from the middle the nearest samples lie.
uniform vec2 uStep;

out vec4 oColor;

vec4 Blurred() {
  vec2 across = vec2(uStep.x, -uStep.y);
  return 0.25 * (texture(uSource, vUv + uStep) + texture(uSource, vUv - uStep) +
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

#elif defined(SPREAD)

uniform float uFalloff;

// A round glow with a bright middle and long skirts.
void main() {
  vec4 sum = vec4(0.0);
  for (int i = 0; i < 25; ++i) {
    vec2 offset = vec2(i % 5, i / 5) - 2.0;
    float squared = dot(offset, offset);
    float weight = max(1.0 - squared / 7.0, 0.0) / (1.0 + uFalloff * squared);
    sum += vec4(textureLod(uSource, vUv + offset * uStep, 0.0).rgb, 1.0) * weight;
  }
  oColor = sum / sum.a;
}

#elif defined(GATHER)

uniform sampler2D uWideGlow;
// Of the tight glow and of the wide one.
uniform vec2 uWeights;

void main() {
  vec3 light = Blurred().rgb * uWeights.x + texture(uWideGlow, vUv).rgb * uWeights.y;
  // Thin lines get more than their share and broad faces less. It is stored as a square root, which
  // keeps the faint outskirts smooth in 8 bits.
  oColor = vec4(sqrt(light / (1.0 + 2.0 * Peak(light))), 1.0);
}

#endif
