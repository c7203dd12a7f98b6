#include "surface.glsl"

uniform float uReflectivity;

void main() {
  vec4 base = BaseColor();
  vec3 toEye = normalize(vToEye);
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);

  vec3 ambient = 0.16 + 0.4 * mix(uSkyBelow, uSkyAbove, normal.y * 0.5 + 0.5);
  vec3 color = base.rgb * (ambient + uLight * 0.8 * max(dot(normal, uToLight), 0.0));
  vec3 shine = uLight * Glint(normal, toEye, 30.0) * (0.05 + 0.6 * uReflectivity);
  color += Reflection(normal, toEye) * uReflectivity * (0.6 + edge * edge) + shine + uEmission;
  Emit(color, base.a, Peak(uEmission + shine * 0.5) / max(Peak(color), 0.01));
}
