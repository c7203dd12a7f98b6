#include "surface.glsl"

uniform float uFill;
uniform float uRimPower;

void main() {
  vec3 toEye = normalize(vToEye);
  vec3 normal = normalize(vNormal);
  float facing = min(abs(dot(normal, toEye)), 1.0);
  float rim = pow(1.0001 - facing, uRimPower);
  // The very edge fades out again, which smooths the outline.
  float strength = mix(uFill, 1.5, rim) * smoothstep(0.0, 0.22, facing);
  float glint = Glint(normal, toEye, 24.0) * 0.35;
  Emit(vColor.rgb * (strength + glint) + uEmission, vColor.a, 1.0);
}
