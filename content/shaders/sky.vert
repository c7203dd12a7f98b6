layout(location = 0) in vec3 aDirection;
layout(location = 2) in vec2 aUv;

uniform mat4 uSkyToClip;

out vec2 vUv;

void main() {
  vec4 clip = uSkyToClip * vec4(aDirection, 0.0);
  gl_Position = vec4(clip.xy, 0.0, clip.w);
  vUv = aUv;
}
