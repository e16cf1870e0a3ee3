/*
 * Draws frames with OpenGL by recording them first and replaying them later. After Clear, the
 * drawing, clipping and world calls append vertices, indices, instances and Commands to Impl.
 * Execute, reached from Present, Finish and ReadPixels, hashes the recording and replays it into a
 * multisampled framebuffer, or skips it when it equals the last one run and _dirty is unset. Flush
 * turns pending triangles into a Command and has to run before another kind of step is recorded,
 * or the order would change. Textures and mesh buffers are made on first use and cached across
 * frames.
 */
#include "engine/render/GlGraphics.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace ow {
namespace {

// An upper limit; Initialise settles for fewer when the driver offers fewer.
constexpr int WANTED_SAMPLES = 4;

// Shared by all instances. A later success does not clear it, so it is worth reading only after a
// factory has returned null.
std::string g_failure;  // why the last back end could not be made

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

// Triangles without a texture sample the 1x1 white one, so a single program serves both cases.
const char* SPRITE_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Locations 4 to 8 advance once per instance and are wired up in Buffers. The four aModel vectors
// are the columns of the model matrix. The inverse transpose keeps normals perpendicular to their
// surface when a model is scaled unevenly.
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

// The layout has to match the attribute pointers set in Initialise. 12 + 4 + 8 bytes leave no
// padding, which matters because FrameHash reads the vertices as raw bytes.
struct SpriteVertex {
  float x, y, z;
  std::uint8_t rgba[4];
  float u, v;
};

// Matches the first four attributes set in Buffers: position, normal, colour and uv at locations 0
// to 3.
struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t rgba[4];
  float uv[2];
};

// Twenty floats, read by the shader as five vec4 attributes: four matrix columns, then the tint.
// It is hashed as raw bytes too, so a new field must not bring padding.
struct MeshInstance {
  float model[16];
  float tint[4];
};

// One recorded step of a frame. Plain values only, so a frame can be compared with the
// last one that ran.
struct Command {
  enum Kind { CLEAR, CLIP, NO_CLIP, BEGIN_WORLD, END_WORLD, SPRITES, MESHES };
  Kind kind = CLEAR;
  GLuint texture = 0;
  int first = 0, count = 0;  // indices of SPRITES, instances of MESHES
  // inWorld matters for SPRITES, where it turns the depth test on; lit and cull belong to MESHES.
  bool lit = false, cull = false, inWorld = false;
  // SPRITES keep the four terms of uDepth in the first four values.
  float values[32] = {};  // CLEAR: colour; CLIP: x, y, w, h; BEGIN_WORLD: see BeginWorld
  // Points to a MeshBuffers owned by _meshes. Clear drops the old commands before it removes
  // expired entries there.
  const void* mesh = nullptr;
};

// Takes eight bytes at a time and the rest singly: 20 bytes are two words and four single bytes. A
// multiply carries changes only towards the high bits, so the shift folds them back down. The
// result depends on the order of the calls, as the hash of a sequence of commands must.
std::uint64_t Mix(std::uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    // Copied rather than read through a cast, because the data need not be aligned for a 64-bit
    // load.
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// Clamps first, so colours outside 0..1 do not wrap around, then rounds to nearest: 0.5 gives
// 127.5 and so 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void SetBytes(std::uint8_t out[4], Color c) {
  out[0] = Byte(c.r);
  out[1] = Byte(c.g);
  out[2] = Byte(c.b);
  out[3] = Byte(c.a);
}

// Compares bytes, so T has to be plain data without padding. 0.0 and -0.0 count as different,
// which at worst costs one more upload.
template <typename T>
bool SameContents(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Returns 0 and fills error on failure. The header goes in as a separate string ahead of the
// source, because the version directive has to open the shader; GL joins the two.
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

// Returns 0 with the reason in error when either shader or the link fails, and leaves no GL object
// behind in those cases.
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
  // GL keeps an attached shader until its program goes, so marking both for deletion here ties
  // their lifetime to the program.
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

// Uploads the image and, for mipmaps, each half-size level averaged from the one above.
// The levels are made here rather than by glGenerateMipmap: a software GL driver
// builds a shader for that on first use, which would land on the path to the first frame.
void UploadLevels(const Texture& texture, bool mipmaps, std::vector<std::uint8_t>& bytes) {
  // The caller must have bound the target texture to GL_TEXTURE_2D. The bytes vector is scratch
  // space, and after mipmaps it holds the smallest level rather than the image.
  int w = texture.Width(), h = texture.Height();
  const auto& pixels = texture.Pixels();
  // 0xRRGGBBAA words to R, G, B, A bytes.
  bytes.resize(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    bytes[i * 4 + 0] = static_cast<std::uint8_t>(p >> 24);
    bytes[i * 4 + 1] = static_cast<std::uint8_t>(p >> 16);
    bytes[i * 4 + 2] = static_cast<std::uint8_t>(p >> 8);
    bytes[i * 4 + 3] = static_cast<std::uint8_t>(p);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  int level = 0;
  std::vector<std::uint8_t> next;
  // Runs until both sides are 1: a 5x2 image gets levels of 2x1 and 1x1.
  while (mipmaps && (w > 1 || h > 1)) {
    const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
    next.resize(static_cast<size_t>(nw) * static_cast<size_t>(nh) * 4);
    for (int y = 0; y < nh; ++y)
      for (int x = 0; x < nw; ++x) {
        // Once a side has shrunk to 1, the clamp makes both samples along it the same pixel
        // instead of reading past the edge.
        const int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
        const int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int px, int py) {
            return bytes[(static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 4 +
                         static_cast<size_t>(c)];
          };
          // Adding 2 before dividing by 4 rounds to nearest: a sum of 6 gives 2, where plain
          // division would give 1.
          next[(static_cast<size_t>(y) * static_cast<size_t>(nw) + static_cast<size_t>(x)) * 4 +
               static_cast<size_t>(c)] =
              static_cast<std::uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
        }
      }
    bytes.swap(next);
    w = nw;
    h = nh;
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  }
  // Tells GL where the chain ends. With level 0 alone, smaller levels left from an earlier upload
  // are not used.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

// Tries GLES 3.0 first, then desktop GL 3.3 core; null when neither can be had.
SDL_GLContext CreateContext(SDL_Window* window, bool& desktop) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  desktop = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
  // SDL keeps attributes between attempts, so only the profile and the minor version change; the
  // major version is still 3.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  desktop = true;
  return SDL_GL_CreateContext(window);
}

}  // namespace

// Object names start at 0, which the glDelete calls ignore, and uniform locations at -1, which the
// glUniform calls ignore. ReleaseAll therefore also works after an Initialise that stopped
// halfway.
struct GlGraphics::Impl {
  GLuint spriteProgram = 0, meshProgram = 0;
  GLint spriteOutputSize = -1, spriteDepth = -1, spriteTexture = -1;
  GLint meshViewProjection = -1, meshTexture = -1, meshLit = -1, meshCamera = -1, meshLightDirection = -1,
        meshLightColor = -1, meshAmbient = -1;
  GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
  GLuint instanceVbo = 0;
  GLuint white = 0;
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  GLuint resolveFbo = 0, resolveColor = 0;

  // The frame as recorded since Clear; it runs when it is shown or read, and only when
  // it differs from what already ran.
  std::vector<SpriteVertex> vertices;
  // Count from the first vertex of the frame, not of the batch, so one buffer upload serves all
  // SPRITES commands.
  std::vector<GLuint> indices;
  std::vector<MeshInstance> instances;
  std::vector<Command> commands;
  GLuint batchTexture = 0;
  size_t batchStart = 0;               // first index of the open batch
  std::vector<GLuint> doomedTextures;  // deleted once nothing recorded uses them
  // Scratch for DrawMeshes, kept to reuse its storage; bytes below serves UploadLevels and
  // ReadPixels in the same way.
  std::vector<int> order;
  std::vector<std::uint8_t> bytes;
  // The terms of uDepth. These defaults give (0 * z - 1) / (0 * z + 1) = -1, the near plane, for
  // triangles outside a world.
  float depthRow[4] = {0, -1, 0, 1};
};

struct GlGraphics::MeshBuffers {
  // Weak, so that the cache does not keep a mesh alive and can tell when its address has passed to
  // another one.
  std::weak_ptr<const Mesh> owner;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  // The value of _frame at the last comparison with the mesh; Buffers compares once per frame
  // however often the mesh is drawn.
  std::uint64_t checkedFrame = 0;
  // What was uploaded, to see an edit made in place.
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
};

struct GlGraphics::TextureHandle {
  GLuint id = 0;
  // Set back to -1 by each image upload, which makes Upload set the filter parameters again.
  int filter = -1;  // 1 linear with mipmaps, 0 nearest
  bool mipmapped = false;
};

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes at that moment.
void GlGraphics::PrepareWindowAttributes() {
  // The frame is drawn into framebuffers of our own, so the window's needs neither depth
  // nor samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The frame is RGBA8; a window of the same format takes the multisample resolve directly.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

const std::string& GlGraphics::LastFailure() { return g_failure; }

std::unique_ptr<GlGraphics> GlGraphics::CreateForWindow(SDL_Window* window, bool vsync) {
  bool desktop = false;
  SDL_GLContext context = CreateContext(window, desktop);
  if (!context) {
    g_failure = std::string("no GL context for the window: ") + SDL_GetError();
    return nullptr;
  }
  int w = 0, h = 0;
  // Asks for the size in pixels, which on high-density displays is larger than the window size.
  SDL_GL_GetDrawableSize(window, &w, &h);
  std::unique_ptr<GlGraphics> g(new GlGraphics(window, nullptr, context, false, w, h));
  g->_desktop = desktop;
  // From here g owns the context, so an early return cleans up through the destructor. The window
  // stays the caller's.
  if (!g->Initialise()) return nullptr;
  g->SetVSync(vsync);
  return g;
}

std::unique_ptr<GlGraphics> GlGraphics::CreateOffscreen(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  bool ownsVideo = false;
  // When video is already running, its driver is used as it is and ownsVideo stays false, so this
  // object will not shut down what others use.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Only for this start: a window opened later in the process picks its own driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
      g_failure = std::string("no offscreen video driver: ") + SDL_GetError();
      return nullptr;
    }
    ownsVideo = true;
  }
  // Serves the failures before g exists; afterwards the destructor does the same through
  // _ownsVideo.
  auto quitVideo = [&] {
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  };
  // The window exists only to carry a context, so 1x1 is enough: frames go into framebuffers of
  // the requested size.
  SDL_Window* window = SDL_CreateWindow("Orewheel", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    g_failure = std::string("no offscreen GL surface: ") + SDL_GetError();
    quitVideo();
    return nullptr;
  }
  bool desktop = false;
  SDL_GLContext context = CreateContext(window, desktop);
  if (!context) {
    g_failure = std::string("no offscreen GL context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    quitVideo();
    return nullptr;
  }
  // A null _window marks the offscreen case: Present then stops before showing, and SetVSync and
  // RefreshOutputSize do nothing.
  std::unique_ptr<GlGraphics> g(new GlGraphics(nullptr, window, context, ownsVideo, width, height));
  g->_desktop = desktop;
  if (!g->Initialise()) return nullptr;
  return g;
}

GlGraphics::GlGraphics(SDL_Window* window, SDL_Window* ownWindow, void* context, bool ownsVideo, int width, int height)
    : _window(window),
      _ownWindow(ownWindow),
      _context(context),
      _ownsVideo(ownsVideo),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _gl(std::make_unique<Impl>()) {}

GlGraphics::~GlGraphics() {
  // Teardown runs against the order of creation: GL objects need the context, the context needs
  // its window, and the window needs the video subsystem.
  if (MakeCurrent()) ReleaseAll();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_ownWindow) SDL_DestroyWindow(_ownWindow);
  if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlGraphics::ReleaseAll() {
  // Textures may outlive this backend; they upload again to whichever draws them next.
  for (const Texture* t : _uploaded) {
    // _uploaded holds plain pointers to textures this backend still owns; ReleaseTexture takes an
    // entry out when a texture leaves.
    auto* handle = static_cast<TextureHandle*>(t->backendHandle);
    if (handle) glDeleteTextures(1, &handle->id);
    delete handle;
    t->backendHandle = nullptr;
    t->backendOwner = nullptr;
    t->backendStale = true;
  }
  _uploaded.clear();
  // Doomed textures have already left _uploaded, so the loop above did not reach them.
  DeleteDoomedTextures();
  for (auto& [mesh, buffers] : _meshes) {
    glDeleteVertexArrays(1, &buffers->vao);
    glDeleteBuffers(1, &buffers->vbo);
    glDeleteBuffers(1, &buffers->ibo);
  }
  _meshes.clear();
  Impl& gl = *_gl;
  glDeleteProgram(gl.spriteProgram);
  glDeleteProgram(gl.meshProgram);
  glDeleteVertexArrays(1, &gl.spriteVao);
  GLuint buffers[3] = {gl.spriteVbo, gl.spriteIbo, gl.instanceVbo};
  glDeleteBuffers(3, buffers);
  glDeleteTextures(1, &gl.white);
  glDeleteFramebuffers(1, &gl.msaaFbo);
  glDeleteFramebuffers(1, &gl.resolveFbo);
  GLuint renderbuffers[3] = {gl.msaaColor, gl.msaaDepth, gl.resolveColor};
  glDeleteRenderbuffers(3, renderbuffers);
}

bool GlGraphics::MakeCurrent() {
  SDL_Window* window = _window ? _window : _ownWindow;
  if (SDL_GL_GetCurrentContext() == _context) return true;
  if (SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(_context)) == 0) return true;
  // The flag is shared with DrawTriangles and ReadPixels, so one instance logs only the first
  // failure of these kinds rather than one per frame.
  if (!_reportedFailure) Log::Error("Graphics: cannot make the GL context current: {0}", SDL_GetError());
  _reportedFailure = true;
  return false;
}

// Runs once, after _desktop is set, since that picks the shader header. A false result leaves the
// object fit only for destruction.
bool GlGraphics::Initialise() {
  if (!MakeCurrent()) return false;
  _description = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Impl& gl = *_gl;
  // The shader bodies are shared. GLES has no default float precision in fragment shaders, so its
  // header has to state one.
  const char* header = _desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
  std::string error;
  gl.spriteProgram = Link(header, SPRITE_VERTEX, SPRITE_FRAGMENT, error);
  if (gl.spriteProgram) gl.meshProgram = Link(header, MESH_VERTEX, MESH_FRAGMENT, error);
  // meshProgram is still 0 when the sprite program failed, so this check covers both.
  if (!gl.meshProgram) {
    g_failure = "the GL shaders do not build: " + error;
    return false;
  }
  gl.spriteOutputSize = glGetUniformLocation(gl.spriteProgram, "uOutputSize");
  gl.spriteDepth = glGetUniformLocation(gl.spriteProgram, "uDepth");
  gl.spriteTexture = glGetUniformLocation(gl.spriteProgram, "uTexture");
  gl.meshViewProjection = glGetUniformLocation(gl.meshProgram, "uViewProjection");
  gl.meshTexture = glGetUniformLocation(gl.meshProgram, "uTexture");
  gl.meshLit = glGetUniformLocation(gl.meshProgram, "uLit");
  gl.meshCamera = glGetUniformLocation(gl.meshProgram, "uCamera");
  gl.meshLightDirection = glGetUniformLocation(gl.meshProgram, "uLightDirection");
  gl.meshLightColor = glGetUniformLocation(gl.meshProgram, "uLightColor");
  gl.meshAmbient = glGetUniformLocation(gl.meshProgram, "uAmbient");
  glUseProgram(gl.spriteProgram);
  // A sampler keeps its value in the program, so texture unit 0 is set once here and not per draw.
  glUniform1i(gl.spriteTexture, 0);
  glUseProgram(gl.meshProgram);
  glUniform1i(gl.meshTexture, 0);

  glGenVertexArrays(1, &gl.spriteVao);
  glGenBuffers(1, &gl.spriteVbo);
  glGenBuffers(1, &gl.spriteIbo);
  glGenBuffers(1, &gl.instanceVbo);
  glBindVertexArray(gl.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.spriteVbo);
  // The vertex array object remembers this element buffer and, through the pointer calls, the
  // vertex buffer; binding it in Execute is enough to draw.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.spriteIbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), BufferOffset(offsetof(SpriteVertex, x)));
  glEnableVertexAttribArray(1);
  // GL_TRUE scales the bytes 0..255 to 0..1 in the shader.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex),
                        BufferOffset(offsetof(SpriteVertex, rgba)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), BufferOffset(offsetof(SpriteVertex, u)));
  glBindVertexArray(0);

  // Used where a texture is null or empty: multiplying by white leaves the vertex colour as it is.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &gl.white);
  glBindTexture(GL_TEXTURE_2D, gl.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  _samples = std::min(WANTED_SAMPLES, std::max(maxSamples, 0));
  glGenFramebuffers(1, &gl.msaaFbo);
  glGenFramebuffers(1, &gl.resolveFbo);
  glGenRenderbuffers(1, &gl.msaaColor);
  glGenRenderbuffers(1, &gl.msaaDepth);
  glGenRenderbuffers(1, &gl.resolveColor);
  // Leaves msaaFbo bound, which is the framebuffer the check below looks at.
  ResizeTargets();
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    g_failure = "the GL framebuffer is not complete";
    return false;
  }
  // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5 *
  // 1 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen
  glCullFace(GL_BACK);
  return true;
}

void GlGraphics::ResizeTargets() {
  Impl& gl = *_gl;
  // Clear compares these with the output size to see when the storage has to be made again.
  _targetWidth = _width;
  _targetHeight = _height;
  glBindRenderbuffer(GL_RENDERBUFFER, gl.resolveColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
  glBindFramebuffer(GL_FRAMEBUFFER, gl.resolveFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.resolveColor);
  glBindRenderbuffer(GL_RENDERBUFFER, gl.msaaColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _width, _height);
  glBindRenderbuffer(GL_RENDERBUFFER, gl.msaaDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, _width, _height);
  // Bound last on purpose: between calls the multisampled framebuffer is the one left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, gl.msaaFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.msaaColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.msaaDepth);
  glViewport(0, 0, _width, _height);
}

void GlGraphics::RefreshOutputSize() {
  if (!_window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  // A window reporting no area keeps the last size, so the targets never shrink to nothing.
  if (w > 0 && h > 0) {
    _width = w;
    _height = h;
  }
}

bool GlGraphics::SetVSync(bool on) {
  if (!_window || !MakeCurrent()) return false;
  // True means vsync is on. Switching it off returns false even when that succeeds.
  return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

// Starts a new recording. A frame that was recorded but not shown, finished or read is dropped
// here without being drawn.
void GlGraphics::Clear(Color color) {
  if (!MakeCurrent()) return;
  RefreshOutputSize();
  if (_width != _targetWidth || _height != _targetHeight) {
    ResizeTargets();
    // New storage has undefined contents, so the next Execute must draw even if the recording
    // looks the same.
    _dirty = true;
  }
  // Buffers checks each drawn mesh for edits once per value of this counter.
  ++_frame;
  _inWorld = false;
  Impl& gl = *_gl;
  DeleteDoomedTextures();
  gl.vertices.clear();
  gl.indices.clear();
  gl.instances.clear();
  gl.commands.clear();
  // batchTexture may keep its old value: with no pending indices, Flush records nothing for it.
  gl.batchStart = 0;
  Command clear;
  clear.kind = Command::CLEAR;
  clear.values[0] = color.r;
  clear.values[1] = color.g;
  clear.values[2] = color.b;
  clear.values[3] = color.a;
  gl.commands.push_back(clear);
  // Meshes nobody drew for a while are gone from the scene; their buffers go too.
  if (_frame % 120 == 0) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
      // Expiry decides, not the time since the last draw: a living mesh keeps its buffers however
      // rarely it appears.
      if (it->second->owner.expired()) {
        glDeleteVertexArrays(1, &it->second->vao);
        glDeleteBuffers(1, &it->second->vbo);
        glDeleteBuffers(1, &it->second->ibo);
        it = _meshes.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void GlGraphics::DeleteDoomedTextures() {
  std::vector<GLuint>& doomed = _gl->doomedTextures;
  if (!doomed.empty()) glDeleteTextures(static_cast<GLsizei>(doomed.size()), doomed.data());
  doomed.clear();
}

// Returns the GL name to draw with, creating and filling the texture when needed. It leaves that
// texture bound, except when it returns the white one.
unsigned GlGraphics::Upload(const Texture* texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return _gl->white;
  // A texture has one owner at a time. The former owner lets go of its copy here, before this
  // backend claims the texture below.
  if (texture->backendOwner && texture->backendOwner != this)
    texture->backendOwner->ReleaseTexture(const_cast<Texture&>(*texture));
  MakeCurrent();
  auto* handle = static_cast<TextureHandle*>(texture->backendHandle);
  if (!handle) {
    handle = new TextureHandle;
    glGenTextures(1, &handle->id);
    texture->backendHandle = handle;
    texture->backendOwner = this;
    texture->backendStale = true;
    _uploaded.insert(texture);
  }
  glBindTexture(GL_TEXTURE_2D, handle->id);
  const int filter = texture->linearFilter ? 1 : 0;
  // Going from nearest to linear needs the smaller levels, so it uploads again. Going back does
  // not: the levels stay and are ignored.
  if (texture->backendStale || (filter == 1 && !handle->mipmapped)) {
    UploadLevels(*texture, filter == 1, _gl->bytes);
    texture->backendStale = false;
    // The GL name can be the same as before, so the frame hash cannot see new pixels; this flag
    // forces the redraw. A filter change below sets it for the same reason.
    _dirty = true;
    handle->mipmapped = filter == 1;
    handle->filter = -1;
  }
  if (handle->filter != filter) {
    _dirty = true;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter ? GL_LINEAR : GL_NEAREST);
    handle->filter = filter;
  }
  return handle->id;
}

// Forgets the texture at once but only queues its GL name, which is deleted by the next Clear,
// after a replay, or in ReleaseAll.
void GlGraphics::ReleaseTexture(Texture& texture) {
  if (texture.backendOwner != this) return;
  auto* handle = static_cast<TextureHandle*>(texture.backendHandle);
  if (handle) {
    // The frame being recorded may still draw it.
    _gl->doomedTextures.push_back(handle->id);
    delete handle;
  }
  texture.backendHandle = nullptr;
  texture.backendOwner = nullptr;
  texture.backendStale = true;
  _uploaded.erase(&texture);
}

// Records triangles and draws nothing yet. Consecutive calls with the same texture grow one batch.
// Without indices, each three vertices in a row form a triangle.
void GlGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  if (!vertices || vertexCount < 3) return;
  if (indices && indexCount < 3) return;
  if (!MakeCurrent()) return;
  Impl& gl = *_gl;
  if (indices) {
    // Checked before anything is recorded, so a bad index drops the whole call. Once base is added
    // it could point into another call's vertices.
    for (int k = 0; k < indexCount; ++k)
      if (indices[k] < 0 || indices[k] >= vertexCount) {
        if (!_reportedFailure) Log::Error("Graphics: drawing (index out of range) failed");
        _reportedFailure = true;
        return;
      }
  }
  const GLuint id = Upload(texture);
  // Closes the batch while batchTexture still names the old texture; after the next line it would
  // be recorded with the wrong one.
  if (id != gl.batchTexture) Flush();
  gl.batchTexture = id;
  const auto base = static_cast<GLuint>(gl.vertices.size());
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    // Outside a world the depth is fixed at 0, so differing depths there cannot make equal frames
    // hash differently.
    SpriteVertex out{v.position.x, v.position.y, _inWorld ? v.depth : 0.0f, {}, v.uv.x, v.uv.y};
    SetBytes(out.rgba, v.color);
    gl.vertices.push_back(out);
  }
  if (indices) {
    // Shifts indices to the frame's array: after 4 earlier vertices, 0, 1, 2 become 4, 5, 6. A
    // leftover that fills no triangle is cut (7 indices give 6), as it would misalign every later
    // triangle.
    for (int k = 0; k < indexCount - indexCount % 3; ++k) gl.indices.push_back(base + static_cast<GLuint>(indices[k]));
  } else {
    for (int k = 0; k < vertexCount - vertexCount % 3; ++k) gl.indices.push_back(base + static_cast<GLuint>(k));
  }
}

// Records the indices added since batchStart: with batchStart 6 and 18 indices, first is 6 and
// count is 12. It captures _inWorld and depthRow as they stand, so callers flush before they
// change either.
void GlGraphics::Flush() {
  Impl& gl = *_gl;
  if (gl.indices.size() > gl.batchStart) {
    Command c;
    c.kind = Command::SPRITES;
    c.texture = gl.batchTexture;
    c.first = static_cast<int>(gl.batchStart);
    c.count = static_cast<int>(gl.indices.size() - gl.batchStart);
    c.inWorld = _inWorld;
    std::memcpy(c.values, gl.depthRow, sizeof gl.depthRow);
    gl.commands.push_back(c);
  }
  gl.batchStart = gl.indices.size();
}

void GlGraphics::SetClipRect(std::optional<Rect> rect) {
  Flush();
  Command c;
  c.kind = rect ? Command::CLIP : Command::NO_CLIP;
  if (rect) {
    // Rounds outwards, so partly covered pixels stay visible: x = 1.5 with width 2 spans 1.5 to
    // 3.5 and becomes pixels 1 up to 4, three wide.
    int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
    int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    int y1 = static_cast<int>(std::ceil(rect->y + rect->height));
    // Output pixels count from the top, GL's from the bottom.
    c.values[0] = static_cast<float>(x0);
    // The rectangle's bottom edge becomes its GL origin: with height 600 and y1 = 50, it starts at
    // row 550.
    c.values[1] = static_cast<float>(_height - y1);
    c.values[2] = static_cast<float>(std::max(x1 - x0, 0));
    c.values[3] = static_cast<float>(std::max(y1 - y0, 0));
  }
  _gl->commands.push_back(c);
}

void GlGraphics::BeginWorld(const WorldView& view) {
  // Earlier triangles have to be recorded before _inWorld and depthRow change, or they would be
  // depth tested.
  Flush();
  Impl& gl = *_gl;
  _inWorld = true;
  const Matrix4x4& p = view.projection;
  // The four projection terms that decide z and w for a point on the depth axis. The sprite shader
  // divides them as GL divides a mesh's clip position, so sprites and meshes can be compared by
  // depth.
  gl.depthRow[0] = p.At(2, 2);
  gl.depthRow[1] = p.At(2, 3);
  gl.depthRow[2] = p.At(3, 2);
  gl.depthRow[3] = p.At(3, 3);
  Command c;
  c.kind = Command::BEGIN_WORLD;
  const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
  // Layout of values: 0 to 15 the matrix, 16 to 27 the camera position, light direction, light
  // colour and ambient colour. Execute reads them back by these positions.
  std::memcpy(c.values, viewProjection.m, sizeof viewProjection.m);
  // The mesh shader uses the direction as it comes, so it has to have unit length here.
  const Vector3 d = view.light.direction.Normalized();
  const float rest[12] = {view.cameraPosition.x,
                          view.cameraPosition.y,
                          view.cameraPosition.z,
                          d.x,
                          d.y,
                          d.z,
                          view.light.light.r,
                          view.light.light.g,
                          view.light.light.b,
                          view.light.ambient.r,
                          view.light.ambient.g,
                          view.light.ambient.b};
  std::memcpy(c.values + 16, rest, sizeof rest);
  gl.commands.push_back(c);
}

void GlGraphics::EndWorld() {
  // Flushed while _inWorld is still true, so the world's last triangles keep their depth test.
  Flush();
  _inWorld = false;
  Impl& gl = *_gl;
  gl.depthRow[0] = 0;
  gl.depthRow[1] = -1;
  gl.depthRow[2] = 0;
  gl.depthRow[3] = 1;
  Command c;
  c.kind = Command::END_WORLD;
  gl.commands.push_back(c);
}

// Returns the GL buffers for a mesh, first made or refilled when needed. The entry stays in
// _meshes, so the pointer can be stored in a Command.
GlGraphics::MeshBuffers* GlGraphics::Buffers(const std::shared_ptr<const Mesh>& mesh) {
  auto& slot = _meshes[mesh.get()];
  if (slot && slot->owner.lock() != mesh) {
    // Another mesh now lives where a freed one did.
    glDeleteVertexArrays(1, &slot->vao);
    glDeleteBuffers(1, &slot->vbo);
    glDeleteBuffers(1, &slot->ibo);
    slot.reset();
  }
  if (!slot) {
    slot = std::make_unique<MeshBuffers>();
    slot->owner = mesh;
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(1, &slot->vbo);
    glGenBuffers(1, &slot->ibo);
    // While the vertex array object is bound, each pointer call remembers the array buffer bound
    // at that time: the first four read this mesh's vertices, the next five the shared instance
    // buffer.
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          BufferOffset(offsetof(MeshVertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, uv)));
    glBindBuffer(GL_ARRAY_BUFFER, _gl->instanceVbo);
    for (int c = 0; c < 5; ++c) {
      const auto location = static_cast<GLuint>(4 + c);
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            BufferOffset(static_cast<size_t>(c) * 4 * sizeof(float)));
      // Advances the attribute per instance instead of per vertex.
      glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
  }
  MeshBuffers& b = *slot;
  // An edit made after the mesh's first draw in a frame is picked up in the next frame.
  if (b.checkedFrame == _frame) return &b;
  b.checkedFrame = _frame;
  const Mesh& m = *mesh;
  if (b.vbo && SameContents(b.positions, m.positions) && SameContents(b.normals, m.normals) &&
      SameContents(b.colors, m.colors) && SameContents(b.uvs, m.uvs) && SameContents(b.indices, m.indices) &&
      b.indexCount > 0)
    return &b;
  // The commands hold only the address of the buffers, so the hash would miss changed geometry
  // without this flag.
  _dirty = true;
  b.positions = m.positions;
  b.normals = m.normals;
  b.colors = m.colors;
  b.uvs = m.uvs;
  b.indices = m.indices;

  const size_t count = m.positions.size();
  // Normals count only when there is one for each position; otherwise they are ignored and
  // computed per triangle.
  const bool smooth = m.normals.size() == count;
  auto vertex = [&](size_t i, Vector3 normal) {
    MeshVertex v{};
    v.position[0] = m.positions[i].x;
    v.position[1] = m.positions[i].y;
    v.position[2] = m.positions[i].z;
    v.normal[0] = normal.x;
    v.normal[1] = normal.y;
    v.normal[2] = normal.z;
    // Colours and uvs may be shorter than the positions: a missing colour is white and a missing
    // uv is zero.
    SetBytes(v.rgba, i < m.colors.size() ? m.colors[i] : Color::White());
    Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{};
    v.uv[0] = uv.x;
    v.uv[1] = 1.0f - uv.y;  // the image's row 0 is its top
    return v;
  };
  std::vector<MeshVertex> vertices;
  std::vector<GLuint> indices;
  if (smooth) {
    vertices.reserve(count);
    for (size_t i = 0; i < count; ++i) vertices.push_back(vertex(i, m.normals[i]));
  }
  for (size_t t = 0; t + 3 <= m.indices.size(); t += 3) {
    const int a = m.indices[t], bi = m.indices[t + 1], c = m.indices[t + 2];
    auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < count; };
    // Drops just this triangle; the rest of the mesh is still drawn.
    if (!valid(a) || !valid(bi) || !valid(c)) continue;
    if (smooth) {
      indices.insert(indices.end(), {static_cast<GLuint>(a), static_cast<GLuint>(bi), static_cast<GLuint>(c)});
      continue;
    }
    // Without normals each triangle is shaded flat: its corners are its own.
    const Vector3 pa = m.positions[static_cast<size_t>(a)];
    const Vector3 n =
        Vector3::Cross(m.positions[static_cast<size_t>(bi)] - pa, m.positions[static_cast<size_t>(c)] - pa)
            .Normalized();
    for (int k : {a, bi, c}) {
      // Taken before the push, so the size is the index of the corner added next. A cube of 8
      // positions and 12 triangles ends up with 36 vertices.
      indices.push_back(static_cast<GLuint>(vertices.size()));
      vertices.push_back(vertex(static_cast<size_t>(k), n));
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The element buffer is reached through the vertex array object, so that has to be bound before
  // the indices are uploaded.
  glBindVertexArray(b.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  b.indexCount = static_cast<GLsizei>(indices.size());
  return &b;
}

void GlGraphics::DrawMeshes(const MeshDraw* draws, int count) {
  if (!draws || count <= 0 || !MakeCurrent()) return;
  // Triangles recorded so far must run before the meshes.
  Flush();
  Impl& gl = *_gl;
  // Grouped by texture, mesh and state, so each group is one instanced draw.
  gl.order.resize(static_cast<size_t>(count));
  std::iota(gl.order.begin(), gl.order.end(), 0);
  auto key = [&](int i) {
    const MeshDraw& d = draws[i];
    return std::make_tuple(d.texture, d.mesh.get(), d.lit, d.cullBack);
  };
  // Reordering is acceptable because meshes are drawn without blending and with depth writes, so
  // the depth test rather than the order decides what is seen.
  std::stable_sort(gl.order.begin(), gl.order.end(), [&](int a, int b) { return key(a) < key(b); });
  size_t i = 0;
  while (i < gl.order.size()) {
    const MeshDraw& first = draws[gl.order[i]];
    const size_t start = gl.instances.size();
    size_t j = i;
    // Collects one group of equal keys. Keys A, B, A sort to draws 0, 2, 1 and make two groups:
    // instances for 0 and 2, then one for 1.
    for (; j < gl.order.size() && key(gl.order[j]) == key(gl.order[i]); ++j) {
      const MeshDraw& d = draws[gl.order[j]];
      MeshInstance inst{};
      std::memcpy(inst.model, d.localToWorld.m, sizeof inst.model);
      inst.tint[0] = d.tint.r;
      inst.tint[1] = d.tint.g;
      inst.tint[2] = d.tint.b;
      inst.tint[3] = d.tint.a;
      gl.instances.push_back(inst);
    }
    i = j;
    MeshBuffers* b = first.mesh ? Buffers(first.mesh) : nullptr;
    if (!b || b->indexCount == 0) {
      // The group's instances were added before it was known whether the mesh has anything to
      // draw; they are taken off again so no unused ones are uploaded.
      gl.instances.resize(start);
      continue;
    }
    Command c;
    c.kind = Command::MESHES;
    c.texture = Upload(first.texture);
    c.first = static_cast<int>(start);
    c.count = static_cast<int>(gl.instances.size() - start);
    c.lit = first.lit;
    c.cull = first.cullBack;
    c.mesh = b;
    gl.commands.push_back(c);
  }
}

// Covers the output size, the commands and the three recorded arrays. Texture and mesh contents
// enter only by name or address; changes inside them are reported through _dirty.
std::uint64_t GlGraphics::FrameHash() const {
  const Impl& gl = *_gl;
  std::uint64_t h = 0xCBF29CE484222325ull;
  const int size[2] = {_width, _height};
  h = Mix(h, size, sizeof size);
  for (const Command& c : gl.commands) {
    // Commands are hashed field by field, since the struct may have padding with arbitrary bytes.
    // The final 0 rounds the array up to three full 64-bit words.
    const int ints[6] = {static_cast<int>(c.kind),
                         static_cast<int>(c.texture),
                         c.first,
                         c.count,
                         (c.lit ? 1 : 0) | (c.cull ? 2 : 0) | (c.inWorld ? 4 : 0),
                         0};
    h = Mix(h, ints, sizeof ints);
    h = Mix(h, c.values, sizeof c.values);
    h = Mix(h, &c.mesh, sizeof c.mesh);
  }
  h = Mix(h, gl.vertices.data(), gl.vertices.size() * sizeof(SpriteVertex));
  h = Mix(h, gl.indices.data(), gl.indices.size() * sizeof(GLuint));
  h = Mix(h, gl.instances.data(), gl.instances.size() * sizeof(MeshInstance));
  return h;
}

// Returns true when the recording was drawn and false when the framebuffer already holds it.
// Calling it again without recording more is cheap, which Resolve and Present rely on.
bool GlGraphics::Execute() {
  Flush();
  Impl& gl = *_gl;
  const std::uint64_t hash = FrameHash();
  // The same frame as the one that ran, with nothing uploaded since: its picture is there.
  if (_executions > 0 && hash == _executedHash && !_dirty) return false;
  _executedHash = hash;
  _dirty = false;
  ++_executions;
  _drawCalls = 0;
  // The copy in resolveFbo is now older than the picture about to be drawn.
  _resolved = false;
  glBindFramebuffer(GL_FRAMEBUFFER, gl.msaaFbo);
  glViewport(0, 0, _width, _height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  // The whole frame's triangles go up in one transfer; each SPRITES command then draws its slice.
  if (!gl.indices.empty()) {
    glBindVertexArray(gl.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.vertices.size() * sizeof(SpriteVertex)),
                 gl.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.indices.size() * sizeof(GLuint)),
                 gl.indices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
  }
  if (!gl.instances.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, gl.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.instances.size() * sizeof(MeshInstance)),
                 gl.instances.data(), GL_STREAM_DRAW);
  }
  for (const Command& c : gl.commands) {
    switch (c.kind) {
      case Command::CLEAR:
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the depth mask and the scissor, and earlier steps can leave the mask off
        // and the scissor on.
        glDepthMask(GL_TRUE);
        glClearColor(c.values[0], c.values[1], c.values[2], c.values[3]);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case Command::CLIP:
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(c.values[0]), static_cast<GLint>(c.values[1]), static_cast<GLsizei>(c.values[2]),
                  static_cast<GLsizei>(c.values[3]));
        break;
      case Command::NO_CLIP:
        glDisable(GL_SCISSOR_TEST);
        break;
      case Command::BEGIN_WORLD: {
        // Each camera tests only against its own meshes; clip rectangles do not hold for it.
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        // The scissor would limit the depth clear to its rectangle; it is put back afterwards for
        // the commands that follow.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        if (scissor) glEnable(GL_SCISSOR_TEST);
        const float* v = c.values + 16;
        glUseProgram(gl.meshProgram);
        // GL_FALSE means the matrix is taken column by column, as it is stored. These uniforms
        // stay in the program for all MESHES commands up to the next BEGIN_WORLD.
        glUniformMatrix4fv(gl.meshViewProjection, 1, GL_FALSE, c.values);
        glUniform3f(gl.meshCamera, v[0], v[1], v[2]);
        glUniform3f(gl.meshLightDirection, v[3], v[4], v[5]);
        glUniform3f(gl.meshLightColor, v[6], v[7], v[8]);
        glUniform3f(gl.meshAmbient, v[9], v[10], v[11]);
        break;
      }
      case Command::END_WORLD:
        // Changes no GL state, as each SPRITES command carries its own inWorld flag.
        break;
      case Command::SPRITES:
        glUseProgram(gl.spriteProgram);
        glUniform2f(gl.spriteOutputSize, static_cast<float>(_width), static_cast<float>(_height));
        glUniform4fv(gl.spriteDepth, 1, c.values);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        if (c.inWorld) {
          glEnable(GL_DEPTH_TEST);
          glDepthFunc(GL_LEQUAL);
        } else {
          glDisable(GL_DEPTH_TEST);
        }
        // Blended triangles are hidden by nearer meshes but write no depth, so they do not hide
        // one another; their recorded order decides.
        glDepthMask(GL_FALSE);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glBindVertexArray(gl.spriteVao);
        glDrawElements(GL_TRIANGLES, c.count, GL_UNSIGNED_INT,
                       BufferOffset(static_cast<size_t>(c.first) * sizeof(GLuint)));
        glBindVertexArray(0);
        ++_drawCalls;
        break;
      case Command::MESHES: {
        const auto* b = static_cast<const MeshBuffers*>(c.mesh);
        glUseProgram(gl.meshProgram);
        // Meshes replace what lies behind them, whatever their alpha.
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        if (c.cull)
          glEnable(GL_CULL_FACE);
        else
          glDisable(GL_CULL_FACE);
        glUniform1i(gl.meshLit, c.lit ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glBindVertexArray(b->vao);
        // GLES 3.0 has no base instance: the instance attributes start at the group.
        glBindBuffer(GL_ARRAY_BUFFER, gl.instanceVbo);
        // Offsets are in bytes: for first = 10 and 80-byte instances the group starts at 800, and
        // its third column (k = 2) at 832.
        for (int k = 0; k < 5; ++k)
          glVertexAttribPointer(static_cast<GLuint>(4 + k), 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                BufferOffset(static_cast<size_t>(c.first) * sizeof(MeshInstance) +
                                             static_cast<size_t>(k) * 4 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, b->indexCount, GL_UNSIGNED_INT, nullptr, c.count);
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        ++_drawCalls;
        break;
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // The recording has now been drawn, so nothing still waits for these textures.
  DeleteDoomedTextures();
  return true;
}

// Averages the samples into a plain framebuffer that can be read or copied, at most once per
// executed frame.
void GlGraphics::Resolve() {
  // Has to come before the test below, because running a new frame clears _resolved.
  Execute();
  if (_resolved) return;
  Impl& gl = *_gl;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.msaaFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.resolveFbo);
  // Both rectangles have the same size, which GLES requires when the source is multisampled.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, gl.msaaFbo);
  _resolved = true;
}

void GlGraphics::Present() {
  if (!MakeCurrent()) return;
  Execute();
  if (!_window) return;  // offscreen frames are resolved when read
  // A frame the same as the one on show is not shown again, so a still screen costs
  // next to nothing; once a second it is, in case the window lost its pixels.
  ++_framesSinceShown;
  // An unchanged execution count means an unchanged picture. Returning here also skips the buffer
  // swap, so such a call does not wait for vsync.
  if (_shownExecution == _executions && _framesSinceShown < REFRESH_FRAMES) return;
  _shownExecution = _executions;
  _framesSinceShown = 0;
  Impl& gl = *_gl;
  glDisable(GL_SCISSOR_TEST);
  // Errors left by earlier calls are drained first, so the check after the blit speaks for the
  // blit alone.
  if (_directResolve) {
    // Resolved straight into the window: one pass over the frame, and one shader less
    // for a software driver to build before the first frame.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GLES resolves only between the same formats; a window of another takes two steps.
    if (glGetError() != GL_NO_ERROR) _directResolve = false;
  }
  // Not an else branch: the frame whose direct blit has just failed is still shown this way. The
  // flag stays off, so later frames come straight here.
  if (!_directResolve) {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  SDL_GL_SwapWindow(_window);
  glBindFramebuffer(GL_FRAMEBUFFER, gl.msaaFbo);
}

// No execution count equals -1, so the next Present copies the picture to the window again,
// without redrawing an unchanged frame.
void GlGraphics::ShowAgain() { _shownExecution = -1; }

void GlGraphics::Finish() {
  if (!MakeCurrent()) return;
  Execute();
  // Waits until the driver has completed all the work issued so far.
  glFinish();
}

bool GlGraphics::ReadPixels(std::vector<std::uint32_t>& rgba) {
  // Sized and zeroed first, so a failed read before or during the GL calls leaves a full image of
  // zeros.
  rgba.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
  if (rgba.empty() || !MakeCurrent()) return false;
  // glReadPixels cannot read a multisampled framebuffer, so the pixels come from the resolved
  // copy.
  Resolve();
  Impl& gl = *_gl;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t>& bytes = gl.bytes;
  bytes.resize(rgba.size() * 4);
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  glBindFramebuffer(GL_FRAMEBUFFER, gl.msaaFbo);
  if (glGetError() != GL_NO_ERROR) {
    if (!_reportedFailure) Log::Error("Graphics: reading pixels failed");
    _reportedFailure = true;
    return false;
  }
  // GL's rows count from the bottom.
  for (int y = 0; y < _height; ++y) {
    // Flips the rows: with height 600, output row 0 comes from GL row 599.
    const std::uint8_t* row = bytes.data() + static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_width) * 4;
    std::uint32_t* out = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(_width);
    for (int x = 0; x < _width; ++x) {
      const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
      // Packs to 0xRRGGBBAA, the layout UploadLevels takes apart: 255, 128, 0, 255 gives
      // 0xFF8000FF.
      out[x] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
  }
  return true;
}

}  // namespace ow
