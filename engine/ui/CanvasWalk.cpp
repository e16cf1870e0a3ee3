/*
 * Flattens a canvas's object tree into a list of graphics, each carrying the group alpha, raycast
 * and interactable flags and clip it inherits. Draw and Raycast both build this list afresh
 * through Collect and share no state between calls. Parents come before their children in it, so
 * Draw paints front to back of the list and Raycast searches it backwards to meet the topmost
 * graphic first. Clips stay in screen coordinates until Draw hands them to Graphics.
 */
#include "engine/ui/CanvasWalk.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace ow {

namespace {

// No value means unclipped, while a zero-sized result means fully clipped. Spans 0 to 100 and 80
// to 130 give x 80, width 20; if the second starts at 150, the width is held at 0 rather than -50.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `state` is passed by value, so what an object's groups and masks change reaches its own subtree
// but not its siblings. An inactive object drops its whole subtree.
void Walk(GameObject& object, CanvasWalk::Node state, std::vector<CanvasWalk::Node>& out,
          std::vector<Component*>& scratch) {
  if (!object.ActiveInHierarchy()) return;
  bool groupsStop = false;
  scratch.clear();
  for (const auto& c : object.Components()) scratch.push_back(c.get());
  // Groups first, so a group and a graphic on the same object combine.
  for (Component* c : scratch) {
    auto* g = dynamic_cast<CanvasGroup*>(c);
    if (!g || !g->Enabled()) continue;
    // The reset happens once per object, so a second ignoring group here multiplies with the first
    // instead of wiping it.
    if (g->ignoreParentGroups && !groupsStop) {
      state.groupAlpha = 1;
      state.interactable = true;
      state.blocksRaycasts = true;
      groupsStop = true;
    }
    state.groupAlpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  // Masks come before graphics, so a mask also clips graphics on its own object.
  for (Component* c : scratch) {
    auto* mask = dynamic_cast<RectMask2D*>(c);
    if (!mask || !mask->Enabled()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) state.clip = Intersect(state.clip, rect->ScreenRect());
  }
  for (Component* c : scratch) {
    auto* graphic = dynamic_cast<Graphic*>(c);
    if (!graphic || !graphic->Enabled()) continue;
    CanvasWalk::Node node = state;
    node.graphic = graphic;
    out.push_back(node);
  }
  // Each call refills `scratch`, so recursion must wait until this object's loops are done with
  // it.
  for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), state, out, scratch);
}

}  // namespace

void CanvasWalk::Collect(UICanvas& canvas, std::vector<Node>& out) {
  std::vector<Component*> scratch;
  Walk(canvas.GetGameObject(), Node{}, out, scratch);
}

// Flips y to count from the top: at output height 1080, y 100 with height 200 becomes 1080 - 300 =
// 780.
Rect CanvasWalk::ToOutput(const Graphics& graphics, Rect screen) {
  return {screen.x, static_cast<float>(graphics.Height()) - (screen.y + screen.height), screen.width, screen.height};
}

namespace {

// A whole, unclipped image that covers all of a canvas kept to the safe frame: a screen's
// backdrop or dim, drawn out to the screen's edges.
bool FillsFrame(const CanvasWalk::Node& node, const Image* image, Rect frame) {
  if (!image || node.clip || image->vertexUvs || image->fillAmount < 1) return false;
  const RectTransform* rect = image->GetRectTransform();
  if (!rect) return false;
  Rect r = rect->ScreenRect();
  constexpr float SLACK = 1;  // pixels
  return std::abs(r.x - frame.x) <= SLACK && std::abs(r.y - frame.y) <= SLACK &&
         std::abs(r.width - frame.width) <= SLACK && std::abs(r.height - frame.height) <= SLACK;
}

}  // namespace

void CanvasWalk::Draw(UICanvas& canvas, Graphics& graphics) {
  std::vector<Node> nodes;
  Collect(canvas, nodes);
  std::optional<Rect> frame;
  if (canvas.fitsSafeFrame) {
    Vector2 origin = canvas.ScreenOrigin(), size = canvas.Size() * canvas.ScaleFactor();
    Rect r{origin.x, origin.y, size.x, size.y};
    // Only a frame narrower or shorter than the screen leaves anything to fill.
    if (r.x > 0.5f || r.y > 0.5f || r.width < static_cast<float>(graphics.Width()) - 0.5f ||
        r.height < static_cast<float>(graphics.Height()) - 0.5f)
      frame = r;
  }
  const Rect whole{0, 0, static_cast<float>(graphics.Width()), static_cast<float>(graphics.Height())};
  std::optional<Rect> current;
  for (const Node& node : nodes) {
    float alpha = node.groupAlpha;
    if (alpha <= 0 || node.graphic->color.a <= 0) continue;
    if (node.clip && (node.clip->width <= 0 || node.clip->height <= 0)) continue;
    // The clip is set only when it changes between neighbouring nodes.
    if (node.clip != current) {
      current = node.clip;
      graphics.SetClipRect(current ? std::optional<Rect>(ToOutput(graphics, *current)) : std::nullopt);
    }
    auto* image = frame ? dynamic_cast<Image*>(node.graphic) : nullptr;
    // FillsFrame refuses clipped nodes, so no clip is active when the image is drawn over the
    // whole screen.
    if (frame && FillsFrame(node, image, *frame))
      image->DrawOver(graphics, alpha, whole);
    else
      node.graphic->DrawUI(graphics, alpha);
  }
  if (current) graphics.SetClipRect(std::nullopt);
}

Graphic* CanvasWalk::Raycast(Vector2 screen) {
  std::vector<UICanvas*> canvases = UICanvas::ActiveCanvases();
  std::vector<Node> nodes;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    nodes.clear();
    Collect(**it, nodes);
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      // Group alpha is not checked here; `blocksRaycasts` is what lets the pointer through.
      if (!n->graphic->raycastTarget || !n->blocksRaycasts) continue;
      if (n->clip && !n->clip->Contains(screen)) continue;
      if (n->graphic->HitTest(screen)) return n->graphic;
    }
  }
  return nullptr;
}

}  // namespace ow
