#include "surface.glsl"
#include "air.glsl"

uniform sampler2D uNightTexture;
uniform float uReflectivity;

const float kSharpen = -0.5;

void main() {
  vec3 normal = normalize(vNormal);
  vec3 toEye = normalize(vToEye);
  vec3 ground = texture(uTexture, vUv, kSharpen).rgb;
  vec3 night = texture(uNightTexture, vUv, kSharpen).rgb;

  // The map's seas are nearly black; they get the blue that they have under a sky.
  float sea = smoothstep(0.02, 0.1, ground.b - max(ground.r, ground.g * 0.9));
  ground = mix(ground * (1.5 - 0.55 * ground), ground * vec3(0.5, 1.0, 0.9) + vec3(0.01, 0.09, 0.2), sea);
  ground *= vColor.rgb;

  float sunHeight = dot(normal, uToLight);
  float day = smoothstep(-0.18, 0.3, sunHeight);
  vec3 sunlight = uLight * (0.74 + 0.38 * max(sunHeight, 0.0));
  vec3 moonlight = vec3(0.17, 0.25, 0.46);
  vec3 color = ground * mix(moonlight, max(sunlight, moonlight), day);

  float city = smoothstep(0.12, 0.7, night.r) * (1.0 - day);
  color += vec3(1.15, 0.8, 0.4) * city;

  float facing = clamp(dot(normal, toEye), 0.0, 1.0);
  float edge = 1.0 - facing * facing;
  float glint = Glint(normal, toEye, 26.0) * day * sea;
  color += uLight * vec3(0.42, 0.44, 0.4) * glint;
  color += Reflection(normal, toEye) * (uReflectivity * sea * (0.12 + 0.5 * edge));

  float edge4 = edge * edge * edge * edge;
  float edge16 = edge4 * edge4 * edge4 * edge4;
  color = mix(color, LimbColor(sunHeight), 0.03 + 0.42 * edge4 + 0.55 * edge16);
  Emit(color + Dither(), vColor.a, city * 0.9);
}
