layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uWorldToClip;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uEye;

out vec3 vNormal;
out vec3 vToEye;
out vec2 vUv;
out vec4 vColor;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uWorldToClip * world;
  vec3 normal = uNormalMatrix * aNormal;
  vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-20));
  vToEye = uEye - world.xyz;
  vUv = aUv;
  vColor = aColor * uColor;
  vColor.a = clamp(vColor.a, 0.0, 1.0);
}
