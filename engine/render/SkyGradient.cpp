/*
 * Covers the output with one untextured quad placed in output pixels, so moving or turning the
 * camera leaves it unchanged.
 */
#include "engine/render/SkyGradient.h"

#include "engine/render/DrawList.h"

namespace ow {

void SkyGradient::Collect(RenderView& view) {
  const Material& material = DrawMaterial();
  Color top = topColor * material.MainColor(), bottom = bottomColor * material.MainColor();
  float w = static_cast<float>(view.outputWidth), h = static_cast<float>(view.outputHeight);
  view.list.BeginItem(nullptr, sortingOrder, 0, EnableOrder(), true);
  // Each pair of corners shares a colour, which is the form SdlGraphics can draw as a scaled
  // strip.
  view.list.AddVertex({{0, 0}, top, {0, 0}});
  view.list.AddVertex({{w, 0}, top, {1, 0}});
  view.list.AddVertex({{w, h}, bottom, {1, 1}});
  view.list.AddVertex({{0, h}, bottom, {0, 1}});
  view.list.AddTriangle(0, 1, 2);
  view.list.AddTriangle(0, 2, 3);
  view.list.EndItem();
}

}  // namespace ow
