/*
 * Stores each draw as one call with its indices resolved, and joins the calls in order when a test
 * wants the whole frame.
 */
#include "tests/engine/render/RecordingGraphics.h"

namespace ow::test {

void RecordingGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount) {
  Call call{texture, {}};
  if (indices) {
    for (int i = 0; i < indexCount; ++i) call.triangles.push_back(vertices[indices[i]]);
  } else {
    // Without indices the vertices already come three per triangle, and indexCount is not read.
    call.triangles.assign(vertices, vertices + vertexCount);
  }
  calls.push_back(std::move(call));
}

std::vector<Vertex> RecordingGraphics::AllVertices() const {
  std::vector<Vertex> all;
  for (const Call& c : calls) all.insert(all.end(), c.triangles.begin(), c.triangles.end());
  return all;
}

}  // namespace ow::test
