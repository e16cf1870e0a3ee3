/*
 * Turns the scene into a picture once per engine frame and hands that picture to whoever wants its
 * pixels. Draw counts the frame, renders the world and then the overlays, serves a pending
 * screenshot and presents last. ReadPixels compares the frame counters to decide whether the
 * backend's picture is still current or has to be rendered again. One draw list is reused for each
 * camera in turn.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace ow {

RenderSystem::RenderSystem(std::unique_ptr<Graphics> graphics) : _graphics(std::move(graphics)) {
  if (_graphics) Graphics::SetInstance(_graphics.get());
}

RenderSystem::~RenderSystem() {
  // Another graphics may have been installed since, and that one has to stay.
  if (_graphics && Graphics::HasInstance() && &Graphics::Instance() == _graphics.get()) Graphics::SetInstance(nullptr);
}

Graphics& RenderSystem::GetGraphics() { return _graphics ? *_graphics : Graphics::Instance(); }

int RenderSystem::AddOverlay(Overlay draw, int order) {
  auto entry = std::make_shared<OverlayEntry>(OverlayEntry{_nextOverlayId++, order, std::move(draw)});
  // upper_bound lands after entries of equal order: adding order 0 to 0, 0, 5 inserts at index 2,
  // which keeps ties in the order added.
  auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                             [](int o, const std::shared_ptr<OverlayEntry>& e) { return o < e->order; });
  _overlays.insert(at, entry);
  return entry->id;
}

void RenderSystem::RemoveOverlay(int id) {
  _overlays.erase(std::remove_if(_overlays.begin(), _overlays.end(), [id](const auto& e) { return e->id == id; }),
                  _overlays.end());
}

void RenderSystem::DrawWorld(Graphics& g) {
  std::vector<Camera*> cameras = Camera::AllCameras();
  // Only the first camera clears the colour; later cameras draw on top.
  g.Clear(!cameras.empty() && cameras.front()->clearFlags == Camera::ClearFlags::SolidColor
              ? cameras.front()->backgroundColor
              : clearColor);
  const bool meshes = g.DrawsMeshes();
  for (Camera* camera : cameras) {
    _list.Reset();
    RenderView view(*camera, _list, g.Width(), g.Height());
    view.drawsMeshes = meshes;
    const auto& renderers = Renderer::All();
    // Walks by index and reads the size again each pass, because this is the live list and a
    // renderer enabled during Collect may reallocate it.
    for (size_t i = 0; i < renderers.size(); ++i) {
      Renderer* r = renderers[i];
      // Bit n of the mask stands for layer n: a mask of 0b1000 shows layer 3 alone.
      if ((camera->cullingMask >> r->GetGameObject().Layer()) & 1u) r->Collect(view);
    }
    _list.Sort();
    if (meshes) {
      WorldView world;
      world.worldToCamera = view.worldToCamera;
      world.projection = RenderView::Projection(*camera);
      world.cameraPosition = camera->GetTransform().Position();
      world.light = RenderSettings::Light();
      g.BeginWorld(world);
    }
    _list.Submit(g);
    if (meshes) g.EndWorld();
  }
}

void RenderSystem::DrawOverlays(Graphics& g) {
  // A copy, so an overlay may add or remove overlays while drawing.
  std::vector<std::shared_ptr<OverlayEntry>> overlays = _overlays;
  // The copied pointers keep each entry alive, so an overlay that removes itself does not destroy
  // the function being run. One removed by an earlier overlay is still drawn this frame.
  for (const auto& entry : overlays) {
    if (entry->draw) entry->draw(g);
    g.SetClipRect(std::nullopt);
  }
}

void RenderSystem::RenderFrame() {
  if (!_graphics) return;
  DrawWorld(*_graphics);
  DrawOverlays(*_graphics);
}

void RenderSystem::Draw() {
  if (!_graphics) return;
  // Counted even when the drawing is skipped below, so that ReadPixels notices its picture is out
  // of date.
  ++_frame;
  // Nothing shows an offscreen frame unless something reads it, so on-demand drawing
  // skips it: ReadPixels and a requested screenshot draw the state they look at.
  if (drawOnDemand && !_pendingScreenshot) return;
  RenderFrame();
  ++_framesDrawn;
  _drawnFrame = _frame;
  if (_pendingScreenshot) {
    // The request is taken before the attempt, so a failure is not repeated on every later frame.
    std::string path = std::move(*_pendingScreenshot);
    _pendingScreenshot.reset();
    std::vector<std::uint32_t> pixels;
    if (_graphics->ReadPixels(pixels)) {
      _screenshotFailed = !Screenshot::WritePng(path, _graphics->Width(), _graphics->Height(), pixels);
    } else {
      Log::Error("Screenshot: cannot read the frame for {0}", path);
      _screenshotFailed = true;
    }
  }
  _graphics->Present();
}

bool RenderSystem::ReadPixels(std::vector<std::uint32_t>& rgba) {
  if (!_graphics) return false;
  // After a skipped frame _frame may be 5 while _drawnFrame is 4, so the scene is rendered now.
  // Changes made since the last Draw do not by themselves cause a new rendering.
  if (!_graphics->KeepsPixelsAfterPresent() || _framesDrawn == 0 || _drawnFrame != _frame) {
    RenderFrame();
    _drawnFrame = _frame;
  }
  return _graphics->ReadPixels(rgba);
}

bool RenderSystem::CaptureScreenshot(const std::string& path) {
  std::vector<std::uint32_t> pixels;
  if (!ReadPixels(pixels)) {
    Log::Error("Screenshot: cannot read the frame for {0}", path);
    return false;
  }
  return Screenshot::WritePng(path, GetGraphics().Width(), GetGraphics().Height(), pixels);
}

void RenderSystem::RequestScreenshot(const std::string& path) { _pendingScreenshot = path; }

}  // namespace ow
