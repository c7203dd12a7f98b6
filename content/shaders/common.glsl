// The scene is drawn in display colours, 8 bits a channel. Its alpha channel holds how much light a
// pixel gives off, as a share of this, and that is what blooms.
const float kBrightestGlow = 4.0;

float Peak(vec3 color) { return max(color.r, max(color.g, color.b)); }

// Half a step of the 8 bits up or down, evenly spread, to hide the steps in dark gradients.
float Dither() {
  return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}
