// The air where the eye's ray grazes the ground. The globe and the ring around it both end in this
// colour, so their seam cannot be seen.
vec3 LimbColor(float sunHeight) {
  float day = smoothstep(-0.55, 0.5, sunHeight);
  return uEmission * (0.42 + 0.62 * day) + vec3(0.12, 0.16, 0.1) * day * day;
}
