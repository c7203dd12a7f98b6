#include "mesh.glsl"

out vec3 vNormal;
out vec3 vToEye;
out vec2 vUv;
out vec4 vColor;

void main() {
  Place(vNormal, vToEye);
  vUv = aUv;
  vColor = aColor * uColor;
  vColor.a = clamp(vColor.a, 0.0, 1.0);
}
