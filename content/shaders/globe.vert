// The globe covers much of the screen and its light changes slowly, so all of the light is worked
// out here, and the pixels only mix it with the maps.
#include "mesh.glsl"
#include "light.glsl"

uniform float uReflectivity;

out vec2 vUv;
// What falls on the ground, and how far the cities have lit up.
out vec4 vLight;
// What the sea mirrors, and how squarely it faces the eye.
out vec4 vSheen;
out vec3 vAir;

const vec3 kMoonlight = vec3(0.17, 0.25, 0.46);

void main() {
  vec3 normal;
  vec3 toEye;
  Place(normal, toEye);
  toEye = normalize(toEye);
  vUv = aUv;

  float sunHeight = dot(normal, uToLight);
  float day = smoothstep(-0.2, 0.32, sunHeight);
  vec3 sunlight = max(uLight * (0.74 + 0.38 * max(sunHeight, 0.0)), kMoonlight);
  vLight = vec4(mix(kMoonlight, sunlight, day) * aColor.rgb * uColor.rgb, 1.0 - day);

  float facing = dot(normal, toEye);
  vec3 glint = uLight * vec3(0.4, 0.42, 0.38) * (Glint(normal, toEye, 20.0) * day);
  vec3 silver = Reflection(normal, toEye) * (uReflectivity * (0.62 - 0.5 * facing * facing));
  vSheen = vec4(glint + silver, facing);
  vAir = LimbColor(sunHeight);
}
