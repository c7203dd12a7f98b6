/*
 * Builds a shader program from asset files and sets its uniforms. Each stage's source is assembled
 * from a header, a define per word of the variant, and the file with its includes pasted in. A
 * missing file, a failed compile or a failed link throws, so a constructed program is linked.
 * Uniforms go to the program in use, so `Use` must come before `Set`.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Outside.h"
#include "platform/Files.h"

namespace engine {
namespace {

// Includes are resolved by recursion, with names relative to the shaders folder, not to the
// including file. The directive must start its line: in `#include "noise.glsl"` the name starts at
// 10 and the last quote is at 20, so 10 characters are taken.
std::string ReadSource(std::string_view name) {
  constexpr std::string_view kInclude = "#include \"";
  const std::filesystem::path path = Outside::AssetsFolder() / "shaders" / name;
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("the shader {} is missing", path.string()));

  std::string source;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line); source += '\n') {
    source += line.starts_with(kInclude)
                  ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                  : line;
  }
  return source;
}

/// Throws the driver's complaint unless `status` of the shader or program is good.
void Check(GLuint id, GLenum status, decltype(glGetShaderiv) query,
           decltype(glGetShaderInfoLog) readLog, std::string_view name) {
  // Starts as false, so a query that writes nothing counts as a failure.
  GLint good = GL_FALSE;
  query(id, status, &good);
  if (good) return;
  std::array<char, 1024> log{};
  readLog(id, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the shader {} is faulty: {}", name, log.data()));
}

void Attach(GLuint program, GLenum stage, std::string_view name, std::string_view variant) {
  // GLSL ES wants the version on the first line, so the defines and the file come after it.
  std::string source = "#version 300 es\nprecision highp float;\n";
  std::istringstream words{std::string(variant)};
  // "STRETCHED BLOOM" becomes two defines, one per word.
  for (std::string word; words >> word;) source += "#define " + word + '\n';
  source += ReadSource(name);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on for as long as the program does.
  glDeleteShader(shader);
  // The shader can still be queried after its deletion because it remains attached.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile,
                 std::string_view variant) {
  // Both stages get the same defines, so what they pass between them can vary together.
  Attach(_program.Id(), GL_VERTEX_SHADER, vertexFile, variant);
  Attach(_program.Id(), GL_FRAGMENT_SHADER, fragmentFile, variant);
  glLinkProgram(_program.Id());
  Check(_program.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fragmentFile);
}

void Program::Use() const { glUseProgram(_program.Id()); }

void Program::Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(Find(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(Find(uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Color value) const {
  glUniform4f(Find(uniform), value.r, value.g, value.b, value.a);
}

// No transposing is needed, as glm stores matrices by column, like OpenGL.
void Program::Set(const char* uniform, const glm::mat3& value) const {
  glUniformMatrix3fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

// A name that the linked program does not use gives -1, which the uniform calls ignore. So callers
// may set uniforms that a variant lacks, but a misspelt name goes unnoticed too.
int Program::Find(const char* uniform) const {
  return glGetUniformLocation(_program.Id(), uniform);
}

}  // namespace engine
