uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLight;
// The colours of the sky above and below, and how strongly the reflection probe shows them.
uniform vec3 uSkyAbove;
uniform vec3 uSkyBelow;
uniform float uProbe;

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

// The air where the eye's ray grazes the ground. The globe and the ring around it both end in this
// colour, so their seam cannot be seen.
vec3 LimbColor(float sunHeight) {
  float day = smoothstep(-0.55, 0.5, sunHeight);
  return uEmission * (0.42 + 0.62 * day) + vec3(0.12, 0.16, 0.1) * day * day;
}
