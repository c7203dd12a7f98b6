#include "emit.glsl"
#include "light.glsl"

in vec3 vNormal;
in vec3 vToEye;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

vec4 BaseColor() {
#ifdef TEXTURED
  return vColor * texture(uTexture, vUv);
#else
  return vColor;
#endif
}
