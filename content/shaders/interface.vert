// The interface's triangles, which arrive in screen pixels.

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBorder;
layout(location = 4) in vec4 aShape;

uniform vec2 uScreenSize;

out vec2 vPoint;
out vec4 vColor;
flat out vec4 vBorder;
flat out vec4 vShape;

void main() {
  vPoint = aPoint;
  vColor = aColor;
  vBorder = aBorder;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
