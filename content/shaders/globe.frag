#include "common.glsl"

in vec2 vUv;
in vec4 vLight;
in vec4 vSheen;
in vec3 vAir;

uniform sampler2D uTexture;
uniform float uMapLevel;

out vec4 oColor;

const vec3 kCityLight = vec3(1.15, 0.8, 0.4);
// Below this the map's blue is mostly the noise of its compression.
const float kFaintest = 10.0 / 255.0;

void main() {
  vec4 map = textureLod(uTexture, vUv, uMapLevel);
  vec3 ground = map.rgb;
  // The map's seas are nearly black; they get the blue that they have under a sky. The deepest
  // are the darkest, so blue counts against brightness as well as on its own.
  float blue = ground.b - max(ground.r, ground.g * 0.9);
  float sea = clamp(max(blue * 12.5 - 0.25, blue / max(ground.b, kFaintest) * 4.0 - 1.6), 0.0, 1.0);
  vec3 water = ground * vec3(0.5, 1.0, 0.9) + vec3(0.01, 0.09, 0.2);
  vec3 color = mix(ground * (1.5 - 0.55 * ground), water, sea) * vLight.rgb + vSheen.rgb * sea;

  float city = smoothstep(0.12, 0.7, 1.0 - map.a) * vLight.a;

  float edge = 1.0 - vSheen.a * vSheen.a;
  float edge4 = edge * edge * edge * edge;
  float haze = 0.03 + edge4 * (0.42 + 0.55 * edge4 * edge4 * edge4);
  oColor = vec4(mix(color + kCityLight * city, vAir, haze), city * (1.0 - haze) / kBrightestGlow);
}
