layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aCorner;
// The radius in interface units, and the star's own beat.
layout(location = 2) in vec2 aStar;
layout(location = 3) in vec3 aColor;

uniform mat4 uSkyToClip;
uniform vec2 uPixelToClip;
uniform float uUnitScale;
uniform float uBrightness;
uniform float uTime;

out vec3 vShape;
out vec4 vColor;

// In pixels: a smaller star would flicker as it crosses them, so it is drawn fainter instead.
const float kSmallestRadius = 1.5;

void main() {
  vec4 clip = uSkyToClip * vec4(aDirection, 0.0);
  float wanted = aStar.x * uUnitScale;
  float radius = max(wanted, kSmallestRadius);
  gl_Position = vec4(clip.xy + aCorner * radius * uPixelToClip * clip.w, 0.0, clip.w);

  float twinkle = 0.82 + 0.18 * sin(uTime * aStar.y + aStar.y * 100.0);
  vShape = vec3(aCorner, 0.0);
  vColor = vec4(aColor * uBrightness, twinkle * wanted * wanted / (radius * radius));
}
