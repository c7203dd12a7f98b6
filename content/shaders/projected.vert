// Lines and sprites, which arrive laid out in the picture.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aFeather;
layout(location = 2) in vec2 aShape;
layout(location = 3) in vec4 aColor;

out vec3 vShape;
out vec4 vColor;

void main() {
  gl_Position = vec4(aPosition, 1.0);
  vShape = vec3(aShape, aFeather.x);
  vColor = vec4(aColor.rgb, clamp(aColor.a, 0.0, 1.0));
}
