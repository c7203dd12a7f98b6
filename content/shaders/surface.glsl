#include "emit.glsl"

in vec3 vNormal;
in vec3 vToEye;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLight;
// The colours of the sky above and below, and how strongly the reflection probe shows them.
uniform vec3 uSkyAbove;
uniform vec3 uSkyBelow;
uniform float uProbe;

vec4 BaseColor() {
#ifdef TEXTURED
  return vColor * texture(uTexture, vUv);
#else
  return vColor;
#endif
}

// The sky as polished silver shows it: its colours, with a bright band at the horizon.
vec3 Reflection(vec3 normal, vec3 toEye) {
  float up = reflect(-toEye, normal).y;
  float band = 1.0 - abs(up - 0.2) / 1.2;
  band *= band;
  return (mix(uSkyBelow, uSkyAbove, up * 0.5 + 0.5) + vec3(0.6, 0.66, 0.76) * band * band) * uProbe;
}

// A highlight like pow(cosine, sharpness), but cheaper.
float Glint(vec3 normal, vec3 toEye, float sharpness) {
  float cosine = max(dot(normal, normalize(uToLight + toEye)), 0.0);
  float glint = cosine / (sharpness - (sharpness - 1.0) * cosine);
  return glint * glint;
}
