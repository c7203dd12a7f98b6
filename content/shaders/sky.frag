#include "common.glsl"

in vec2 vUv;

// The square roots of three densities, and the colour of each.
uniform sampler2D uClouds;
uniform mat3 uPalette;
uniform vec3 uSpace;

out vec4 oColor;

void main() {
  vec3 clouds = texture(uClouds, vUv).rgb;
  oColor = vec4(uSpace + uPalette * (clouds * clouds) + Dither(), 0.0);
}
