#include "common.glsl"

in vec2 vUv;

uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform sampler2D uDirt;
uniform float uDirtIntensity;
uniform vec4 uFlash;

out vec4 oColor;

void main() {
#ifdef STRETCHED
  vec3 color = texture(uScene, vUv).rgb;
#else
  // Filtering would change nothing, and takes a fifth of this pass.
  vec3 color = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef BLOOM
  vec3 bloom = texture(uBloom, vUv).rgb;
  bloom *= bloom;
#ifdef DIRT
  bloom *= 1.0 + texture(uDirt, vec2(vUv.x, 1.0 - vUv.y)).rgb * uDirtIntensity;
#endif
  color += bloom * (1.0 - color);
#endif
  oColor = vec4(mix(color, uFlash.rgb, uFlash.a), 1.0);
}
