#include "surface.glsl"

// 1 when it gives off light, 0 when it is only unlit.
uniform float uGlows;

void main() {
  vec4 color = BaseColor();
  Emit(color.rgb, color.a, uGlows);
}
