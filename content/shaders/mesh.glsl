layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uWorldToClip;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uEye;

// Places the vertex, and gives its normal and its way to the eye in the world.
void Place(out vec3 normal, out vec3 toEye) {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uWorldToClip * world;
  normal = uNormalMatrix * aNormal;
  normal *= inversesqrt(max(dot(normal, normal), 1e-20));
  toEye = uEye - world.xyz;
}
