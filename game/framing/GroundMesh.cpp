#include "game/framing/GroundMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace ow::game {

namespace {

// The texture coordinate at `offset` world units into a run of mirrored tiles: it goes
// up through the even tiles and back down through the odd ones, within [lo, hi].
float Mirrored(float offset, float tile, float lo, float hi) {
  float t = offset / tile;
  float whole = std::floor(t);
  float part = t - whole;
  bool odd = static_cast<long>(whole) % 2 != 0;
  return lo + (hi - lo) * (odd ? 1 - part : part);
}

}  // namespace

std::shared_ptr<Mesh> GroundMesh::Make(Rect area, float tile) {
  auto mesh = std::make_shared<Mesh>();
  tile = std::max(tile, 0.01f);
  const float top = area.y + area.height;
  const float topRow = std::min(tile, area.height);
  // Edges of the columns and rows, left to right and top to bottom.
  std::vector<float> xs{area.x}, ys{top};
  while (xs.back() < area.x + area.width - 1e-4f) xs.push_back(std::min(xs.back() + tile, area.x + area.width));
  ys.push_back(top - topRow);
  const float body = tile * (1 - FRINGE);
  while (ys.back() > area.y + 1e-4f) ys.push_back(std::max(ys.back() - body, area.y));
  auto v = [&](size_t row, bool lower) {
    float y = ys[lower ? row + 1 : row];
    // The top row runs over the whole texture, top (v = 1) to bottom; below it the body
    // mirrors from v = 0 up to the fringe and back.
    if (row == 0) return 1 - (top - y) / topRow;
    return Mirrored(top - topRow - y, body, 0, 1 - FRINGE);
  };
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    for (size_t column = 0; column + 1 < xs.size(); ++column) {
      float x0 = xs[column], x1 = xs[column + 1];
      float u0 = Mirrored(x0 - area.x, tile, 0, 1), u1 = Mirrored(x1 - area.x, tile, 0, 1);
      float vTop = v(row, false), vBottom = v(row, true);
      int base = mesh->VertexCount();
      mesh->positions.insert(mesh->positions.end(),
                             {{x0, ys[row + 1], 0}, {x0, ys[row], 0}, {x1, ys[row], 0}, {x1, ys[row + 1], 0}});
      mesh->uvs.insert(mesh->uvs.end(), {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}});
      mesh->AddTriangle(base, base + 1, base + 2, Vector3::Back());
      mesh->AddTriangle(base, base + 2, base + 3, Vector3::Back());
    }
  }
  mesh->normals.assign(mesh->positions.size(), Vector3::Back());
  mesh->SetColor(Color::White());
  return mesh;
}

}  // namespace ow::game
