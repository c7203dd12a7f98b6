// One variant for each kind of batch in DrawList2D. Colours are multiplied by their alpha.

in vec2 vPoint;
in vec4 vColor;
flat in vec4 vBorder;
flat in vec4 vShape;  // Half size, corner radius, width of the border or glow; in pixels.

uniform sampler2D uTexture;

out vec4 fragment;

// Pixels from the edge of the rounded rectangle; negative inside.
float EdgeDistance() {
  vec2 corner = abs(vPoint) - vShape.xy + vShape.z;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
}

void main() {
#if defined(FLAT)
  fragment = vColor;
#elif defined(COVERAGE)
  // Blending display values thins light strokes on dark, so their edges get some weight back.
  float coverage = texture(uTexture, vPoint).a;
  fragment = vColor * (coverage + 0.45 * vColor.g * coverage * (1.0 - coverage));
#elif defined(GLOW)
  float edge = EdgeDistance();
  float near = clamp(1.0 - edge / vShape.w, 0.0, 1.0);
  fragment = vColor * (near * near * near * clamp(edge + 0.5, 0.0, 1.0));
#else
  vec4 fill = vColor;
#if defined(PICTURE)
  vec4 texel = texture(uTexture, 0.5 + vPoint / vShape.xy * vec2(0.5, -0.5));
  fill *= vec4(texel.rgb * texel.a, texel.a);
#endif
  float edge = EdgeDistance();
  float covered = clamp(0.5 - edge, 0.0, 1.0);
  float onBorder = covered - clamp(0.5 - edge - vShape.w, 0.0, 1.0);
  fragment = fill * (covered - vBorder.a * onBorder) + vBorder * onBorder;
#endif
}
