#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace ow {

class Graphics;
class Mesh;

// An RGBA image that can be drawn. Pixels stay on the CPU side as well so headless runs,
// tests and procedural art can read and write them; the backend uploads on demand.
class Texture {
 public:
  Texture(int width, int height);                                   // transparent black
  Texture(int width, int height, std::vector<std::uint32_t> rgba);  // 0xRRGGBBAA per pixel, row 0 on top
  // A generated image painted the first time anything needs its pixels (drawing, a read, a
  // write), so the panels of screens never shown in a run cost neither the time nor the
  // memory. `paint` gives width x height pixels as above and must not depend on when it runs.
  using Painter = std::function<std::vector<std::uint32_t>()>;
  Texture(int width, int height, Painter paint);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  std::uint32_t GetPixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t rgba);
  Color GetPixelColor(int x, int y) const;
  void SetPixelColor(int x, int y, Color c);
  const std::vector<std::uint32_t>& Pixels() const {
    if (_paint) Paint();
    return _pixels;
  }
  // It has been painted (a generated image not needed yet has not; one whose pixels a
  // back end let go of since, see ReleasePixels, has).
  bool IsPainted() const { return !_paint || _released; }
  // A generated image never written to, whose pixels a back end has copied (GL keeps its
  // own), lets go of them; they are painted again if anything needs them (a read, a
  // write, an upload to another back end). Any other image keeps its pixels.
  void ReleasePixels() const;
  bool HoldsPixels() const { return !_pixels.empty(); }
  std::vector<std::uint32_t>& MutablePixels();  // marks the upload stale
  // Every pixel's alpha is full (worked out once per change of the pixels).
  bool IsOpaque() const;
  bool linearFilter = true;

  // Backend bookkeeping: the backend that holds an uploaded copy is told when the
  // texture goes, and clears these when it goes first.
  // Mutable because drawing takes textures by const pointer and uploads them then.
  mutable void* backendHandle = nullptr;
  mutable bool backendStale = true;
  mutable Graphics* backendOwner = nullptr;

 private:
  void Paint() const;

  int _width, _height;
  // Mutable so the first const read can paint a generated image.
  mutable std::vector<std::uint32_t> _pixels;
  mutable Painter _paint;
  // Kept after painting, for painting again once the pixels are let go of; dropped by the
  // first write, after which the pixels are the only copy.
  mutable Painter _repaint;
  mutable bool _released = false;  // painted once, pixels let go of since
  mutable int _opaque = -1;        // unknown until asked
};

// A colour channel as a byte: clamped to 0..1, times 255 and rounded half away from zero,
// the bytes std::lround gives, without its call: the whole part, plus one when the rest
// is a half or more (the rest of a float under 2^23 less its whole part is exact).
inline std::uint8_t ColorByte(float v) {
  const float x = Mathf::Clamp01(v) * 255.0f;
  if (!(x > 0.0f)) return 0;  // NaN too, as lround's result cast to a byte is
  const auto whole = static_cast<std::uint32_t>(x);
  return static_cast<std::uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1u : 0u));
}

// 0xRRGGBBAA from a colour, each channel clamped to 0..1 and rounded.
std::uint32_t PackColor(Color c);
Color UnpackColor(std::uint32_t rgba);

// One vertex of 2D geometry in output pixels (origin top left, y down).
struct Vertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;  // 0..1 over the texture
  // Distance in front of the camera for world geometry, which a backend with a depth
  // buffer tests against the meshes; 0 for the UI and the background (always in front).
  float depth = 0;
};

// A camera's view for backends that draw meshes with a depth buffer.
struct WorldView {
  Matrix4x4 worldToCamera;
  // Camera space (x right, y up, z forward) to clip space, so that clip x / w and y / w
  // run −1..1 over the output and z / w runs −1..1 from the near to the far plane.
  Matrix4x4 projection;
  Vector3 cameraPosition;
  SceneLight light;
};

// One opaque mesh drawn with the depth buffer.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Matrix4x4 localToWorld;
  Color tint = Color::White();
  const Texture* texture = nullptr;
  bool lit = true;
  bool cullBack = true;
};

// The drawing surface of the running engine: the window's renderer, or headless an
// offscreen software renderer. World renderers and the UI both draw through it, in the
// order they submit.
class Graphics {
 public:
  virtual ~Graphics();
  // The surface the running render system draws on (kept by the running engine, so it
  // ends with it). Without one, a surface of the reference size that draws nothing, so
  // code that only asks for the size still works.
  static Graphics& Instance();
  static bool HasInstance();
  static void SetInstance(Graphics* graphics);  // null: none

  virtual int Width() const = 0;  // output size in pixels
  virtual int Height() const = 0;
  // The triangles are two halves of one rectangle over the whole output, every vertex and
  // texel opaque: drawn outside a clip rectangle and the world, they hide all before them.
  bool CoversOutput(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) const;
  // Triangles with vertex colours; `texture` may be null for flat colour. Alpha blends.
  virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  // Restricts drawing to a rectangle of output pixels until cleared (scroll views).
  virtual void SetClipRect(std::optional<Rect> rect) = 0;
  virtual void Clear(Color color) = 0;

  // Shows what was drawn since the last Clear (the window backends); nothing offscreen.
  virtual void Present() {}
  // Backends that skip presenting a frame the same as the one on show present the next
  // one anyway (the window was uncovered and lost its pixels).
  virtual void ShowAgain() {}
  // Reads the output size again (after the window was resized).
  virtual void RefreshOutputSize() {}
  // Presenting waits for the display's refresh when on; true when the display does so.
  virtual bool SetVSync(bool /*on*/) { return false; }
  // The output as 0xRRGGBBAA, row 0 on top; false when the backend cannot read back.
  virtual bool ReadPixels(std::vector<std::uint32_t>& /*rgba*/) { return false; }
  // True when the output keeps its pixels after Present, so ReadPixels reads the last
  // frame; false for windows, whose back buffer is undefined after a swap.
  virtual bool KeepsPixelsAfterPresent() const { return true; }
  // A texture this backend uploaded is going away (called from ~Texture).
  virtual void ReleaseTexture(Texture& /*texture*/) {}

  // Backends with a depth buffer draw meshes themselves (lit per pixel) and test world
  // triangles against them; the others get meshes as projected, sorted triangles.
  virtual bool DrawsMeshes() const { return false; }
  // Starts a camera's view: clears the depth buffer; triangles drawn until EndWorld with
  // a depth are tested against the meshes (not written, as they blend).
  virtual void BeginWorld(const WorldView& /*view*/) {}
  // Opaque meshes, in any order: the backend groups them by texture and mesh.
  virtual void DrawMeshes(const MeshDraw* /*draws*/, int /*count*/) {}
  virtual void EndWorld() {}

  // Screen points (pixels, origin bottom left, y up) to output pixels (origin top left,
  // y down) and back. The one place where the two conventions meet.
  static Vector2 ScreenToOutput(Vector2 screen, float outputHeight) { return {screen.x, outputHeight - screen.y}; }
  static Vector2 OutputToScreen(Vector2 output, float outputHeight) { return {output.x, outputHeight - output.y}; }
  Vector2 ScreenToOutput(Vector2 screen) const { return ScreenToOutput(screen, static_cast<float>(Height())); }
  Vector2 OutputToScreen(Vector2 output) const { return OutputToScreen(output, static_cast<float>(Height())); }

  // The portrait size the game is laid out for.
  static constexpr int REFERENCE_WIDTH = 720;
  static constexpr int REFERENCE_HEIGHT = 1280;
};

}  // namespace ow
