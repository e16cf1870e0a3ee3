#include "engine/render/GlPrograms.h"

namespace ow {
namespace {

// World triangles carry their camera-space depth in z; the shader turns it into the same
// depth the meshes get from the projection (z / w of the clip position).
const char* SPRITE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uOutputSize;
uniform vec4 uDepth;
out vec4 vColor;
out vec2 vUv;
void main() {
  float z = -1.0;
  if (aPosition.z > 0.0) z = (uDepth.x * aPosition.z + uDepth.y) / (uDepth.z * aPosition.z + uDepth.w);
  gl_Position = vec4(aPosition.x / uOutputSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uOutputSize.y * 2.0, z, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

const char* SPRITE_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vColor = aColor * aTint;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Ambient + lambert, with a soft rim and a broad highlight for a toy-like look.
const char* MESH_FRAGMENT = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uCamera;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  if (!uLit) {
    fragColor = base;
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uLightDirection;
  vec3 toEye = normalize(uCamera - vWorld);
  float lambert = max(dot(n, toLight), 0.0);
  float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 24.0) * 0.18;
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.22;
  vec3 lit = base.rgb * (uAmbient + uLightColor * lambert) + uLightColor * highlight + uAmbient * rim;
  fragColor = vec4(lit, base.a);
}
)";

// One triangle over the whole output, with no vertex data: the frame's texture read
// texel for pixel.
const char* EDGE_VERTEX = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = p * 0.5;
  gl_Position = vec4(p - 1.0, 0.0, 1.0);
}
)";

// A fast approximate anti-aliasing of the frame (FXAA, as mobile games use it): where the
// luma around a pixel changes by more than a threshold, the pixel is blended along the
// edge's direction, found from its four diagonal neighbours. Flat and low-contrast areas
// (skies, gradients, texture detail) keep their pixels.
const char* EDGE_FRAGMENT = R"(
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 centre = texture(uFrame, vUv);
  float lumaM = Luma(centre.rgb);
  float lumaNW = Luma(texture(uFrame, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float lumaNE = Luma(texture(uFrame, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lumaSW = Luma(texture(uFrame, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float lumaSE = Luma(texture(uFrame, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  if (lumaMax - lumaMin < max(0.0625, lumaMax * 0.125)) {
    fragColor = centre;
    return;
  }
  vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 0.0078125);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uFrame, vUv - dir * (1.0 / 6.0)).rgb + texture(uFrame, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uFrame, vUv - dir * 0.5).rgb + texture(uFrame, vUv + dir * 0.5).rgb);
  float lumaB = Luma(b);
  fragColor = vec4((lumaB < lumaMin || lumaB > lumaMax) ? a : b, centre.a);
}
)";

const char* Header(bool desktop) {
  return desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

GLuint Compile(GLenum type, const char* header, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* parts[2] = {header, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const char* header, const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Detached, the shaders go now: a driver keeps each one's compiled form for as long
  // as a program holds it, and the linked program needs them no more.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace

bool GlPrograms::Build(bool desktop, std::string& error) {
  const char* header = Header(desktop);
  sprite = Link(header, SPRITE_VERTEX, SPRITE_FRAGMENT, error);
  if (sprite) mesh = Link(header, MESH_VERTEX, MESH_FRAGMENT, error);
  if (!mesh) return false;
  spriteOutputSize = glGetUniformLocation(sprite, "uOutputSize");
  spriteDepth = glGetUniformLocation(sprite, "uDepth");
  spriteTexture = glGetUniformLocation(sprite, "uTexture");
  meshViewProjection = glGetUniformLocation(mesh, "uViewProjection");
  meshTexture = glGetUniformLocation(mesh, "uTexture");
  meshLit = glGetUniformLocation(mesh, "uLit");
  meshCamera = glGetUniformLocation(mesh, "uCamera");
  meshLightDirection = glGetUniformLocation(mesh, "uLightDirection");
  meshLightColor = glGetUniformLocation(mesh, "uLightColor");
  meshAmbient = glGetUniformLocation(mesh, "uAmbient");
  glUseProgram(sprite);
  glUniform1i(spriteTexture, 0);
  glUseProgram(mesh);
  glUniform1i(meshTexture, 0);
  return true;
}

bool GlPrograms::BuildEdgeFilter(bool desktop, std::string& error) {
  edgeFilter = Link(Header(desktop), EDGE_VERTEX, EDGE_FRAGMENT, error);
  if (!edgeFilter) return false;
  edgeFilterTexel = glGetUniformLocation(edgeFilter, "uTexel");
  glUseProgram(edgeFilter);
  glUniform1i(glGetUniformLocation(edgeFilter, "uFrame"), 0);
  return true;
}

void GlPrograms::Release() {
  glDeleteProgram(sprite);
  glDeleteProgram(mesh);
  if (edgeFilter) glDeleteProgram(edgeFilter);
  sprite = mesh = edgeFilter = 0;
}

}  // namespace ow
