#include "common.glsl"

in vec2 vUv;
in vec4 vLight;
in vec4 vSheen;
in vec3 vAir;

uniform sampler2D uTexture;
uniform float uMapLevel;

out vec4 oColor;

const vec3 kCityLight = vec3(1.15, 0.8, 0.4);
// Nothing on the map's land is as dark as this; only the deepest waters are.
const float kDarkestLand = 16.0 / 255.0;
// Below this a blue is mostly the noise of the map's compression.
const float kFaintestBlue = 8.0 / 255.0;

void main() {
  vec4 map = textureLod(uTexture, vUv, uMapLevel);
  vec3 ground = map.rgb;
  // The map's seas are nearly black; they get the blue that they have under a sky. The deepest
  // are the darkest, so blue counts against brightness as well as on its own, and what is darker
  // than any land is water.
  float blue = ground.b - max(ground.r, ground.g * 0.9);
  float bluish = max(blue * 12.5 - 0.25, blue / max(ground.b, kFaintestBlue) * 4.0 - 1.6);
  float sea = clamp(max(bluish, 2.0 - Peak(ground) * (2.0 / kDarkestLand)), 0.0, 1.0);
  vec3 water = ground * vec3(0.5, 1.0, 0.9) + vec3(0.01, 0.09, 0.2);
  vec3 color = mix(ground * (1.5 - 0.55 * ground), water, sea) * vLight.rgb + vSheen.rgb * sea;

  float city = smoothstep(0.12, 0.7, 1.0 - map.a) * vLight.a;

  float edge = 1.0 - vSheen.a * vSheen.a;
  float edge4 = edge * edge * edge * edge;
  float haze = 0.03 + edge4 * (0.42 + 0.55 * edge4 * edge4 * edge4);
  oColor = vec4(mix(color + kCityLight * city, vAir, haze), city * (1.0 - haze) / kBrightestGlow);
}
