/*
 * Turns the commands of a GlFrame into GL calls. Create sets up the buffers and vertex arrays,
 * Stream loads a whole frame's data, and Play then runs a range of its commands, which may be
 * split over several calls. Sprite and mesh draws set the blend, depth and cull state they need,
 * so they can follow each other in any order. Mesh draws also rely on the camera and light
 * uniforms left in the mesh program by the last BEGIN_WORLD.
 */
#include "engine/render/GlFramePlayer.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/GlMeshCache.h"

namespace ow {

void GlFramePlayer::Create() {
  glGenVertexArrays(1, &_spriteVao);
  glGenVertexArrays(1, &_emptyVao);
  glGenBuffers(1, &_spriteVbo);
  glGenBuffers(1, &_spriteIbo);
  glGenBuffers(1, &_instanceVbo);
  // The vertex array stores the index buffer binding, and each attribute keeps the GL_ARRAY_BUFFER
  // bound when its pointer is set; hence both buffers are bound first.
  glBindVertexArray(_spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, _spriteVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _spriteIbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlSpriteVertex), GlBufferOffset(offsetof(GlSpriteVertex, x)));
  glEnableVertexAttribArray(1);
  // Normalised, so the shader reads byte 255 as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlSpriteVertex),
                        GlBufferOffset(offsetof(GlSpriteVertex, rgba)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GlSpriteVertex), GlBufferOffset(offsetof(GlSpriteVertex, u)));
  glBindVertexArray(0);
}

// Needs the context current. The names go back to 0, which GL ignores on deletion, so a second
// call does nothing.
void GlFramePlayer::Release() {
  glDeleteVertexArrays(1, &_spriteVao);
  glDeleteVertexArrays(1, &_emptyVao);
  _emptyVao = 0;
  GLuint buffers[3] = {_spriteVbo, _spriteIbo, _instanceVbo};
  glDeleteBuffers(3, buffers);
  _spriteVao = _spriteVbo = _spriteIbo = _instanceVbo = 0;
}

int GlFramePlayer::Play(const GlFrame& frame, const GlPrograms& programs, int width, int height, size_t first,
                        size_t last) {
  int drawCalls = 0;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  const auto& commands = frame.Commands();
  // Command indices past the end are cut off, so a too large last means up to the end.
  last = std::min(last, commands.size());
  // Walks back to the nearest clip step before the run. With first 5, a CLIP at 2 and a NO_CLIP at
  // 4, it stops at 4 and leaves the scissor off. Only the clip is recovered: a run that starts
  // inside a world does not get its uniforms set again.
  for (size_t k = std::min(first, last); k-- > 0;) {
    const GlCommand& c = commands[k];
    if (c.kind == GlCommand::NO_CLIP) break;
    if (c.kind == GlCommand::CLIP) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(c.values[0]), static_cast<GLint>(c.values[1]), static_cast<GLsizei>(c.values[2]),
                static_cast<GLsizei>(c.values[3]));
      break;
    }
  }
  for (size_t k = first; k < last; ++k) {
    const GlCommand& c = commands[k];
    switch (c.kind) {
      case GlCommand::CLEAR:
        // glClear obeys both the scissor and the depth mask, and sprite draws leave the mask off;
        // either would keep old contents in place.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(c.values[0], c.values[1], c.values[2], c.values[3]);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case GlCommand::CLIP:
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(c.values[0]), static_cast<GLint>(c.values[1]), static_cast<GLsizei>(c.values[2]),
                  static_cast<GLsizei>(c.values[3]));
        break;
      case GlCommand::NO_CLIP:
        glDisable(GL_SCISSOR_TEST);
        break;
      case GlCommand::BEGIN_WORLD:
        BeginWorld(c, programs);
        break;
      case GlCommand::END_WORLD:
        // Needs no GL call, since the next draw sets its own state. The step still marks where
        // GlGraphics splits world from overlays.
        break;
      case GlCommand::SPRITES:
        DrawSprites(c, programs, width, height);
        ++drawCalls;
        break;
      case GlCommand::MESHES:
        DrawMeshes(c, programs);
        ++drawCalls;
        break;
    }
  }
  // Blits and clears obey the scissor too, so it must not leak into what runs after.
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

void GlFramePlayer::Stream(const GlFrame& frame) {
  const auto& vertices = frame.Vertices();
  const auto& indices = frame.Indices();
  const auto& instances = frame.Instances();
  if (!indices.empty()) {
    // The index buffer binding belongs to the vertex array, so this one must be bound before the
    // indices are uploaded.
    glBindVertexArray(_spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, _spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlSpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Offsets in the commands count from the start of the frame, so the arrays go up whole even
    // when Play runs only a part. An empty array is skipped, as no command then refers to it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
  }
  if (!instances.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(GlMeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
  }
}

// frameTexture must not be attached to the bound framebuffer, as GL leaves reading and writing the
// same image undefined.
void GlFramePlayer::FilterEdges(const GlPrograms& programs, GLuint frameTexture, int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glUseProgram(programs.edgeFilter);
  // The size of one pixel in texture coordinates: a width of 800 gives 0.00125. The casts avoid an
  // integer division, which would give 0.
  glUniform2f(programs.edgeFilterTexel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, frameTexture);
  // No vertex data: a core context still wants a vertex array bound.
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlFramePlayer::BeginWorld(const GlCommand& c, const GlPrograms& programs) {
  // Each camera tests only against its own meshes; clip rectangles do not hold for it.
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  // A sprite draw before this leaves depth writes off, and the clear would then do nothing. Colour
  // is kept, so a later camera draws over the earlier picture.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  // Same order as GlFrame::BeginWorld packs them: camera, light direction, light colour, ambient,
  // three floats each.
  const float* v = c.values + 16;
  glUseProgram(programs.mesh);
  glUniformMatrix4fv(programs.meshViewProjection, 1, GL_FALSE, c.values);
  glUniform3f(programs.meshCamera, v[0], v[1], v[2]);
  glUniform3f(programs.meshLightDirection, v[3], v[4], v[5]);
  glUniform3f(programs.meshLightColor, v[6], v[7], v[8]);
  glUniform3f(programs.meshAmbient, v[9], v[10], v[11]);
}

void GlFramePlayer::DrawSprites(const GlCommand& c, const GlPrograms& programs, int width, int height) {
  glUseProgram(programs.sprite);
  glUniform2f(programs.spriteOutputSize, static_cast<float>(width), static_cast<float>(height));
  // The first four values hold the depth row that Flush copied in.
  glUniform4fv(programs.spriteDepth, 1, c.values);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  if (c.inWorld) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // Sprites in the world are hidden by nearer meshes but write no depth, so blended sprites do not
  // cut out what is drawn after them.
  glDepthMask(GL_FALSE);
  glBindTexture(GL_TEXTURE_2D, c.texture);
  glBindVertexArray(_spriteVao);
  // GL wants a byte offset here: a batch that starts at index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, c.count, GL_UNSIGNED_INT, GlBufferOffset(static_cast<size_t>(c.first) * sizeof(GLuint)));
  glBindVertexArray(0);
}

void GlFramePlayer::DrawMeshes(const GlCommand& c, const GlPrograms& programs) {
  // Not null for a group whose resolver filled it in; the buffers must live until the frame has
  // been played.
  const GlMeshBuffers* b = c.mesh;
  glUseProgram(programs.mesh);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  if (c.cull)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  glUniform1i(programs.meshLit, c.lit ? 1 : 0);
  glBindTexture(GL_TEXTURE_2D, c.texture);
  glBindVertexArray(b->vao);
  // GLES 3.0 has no base instance: the instance attributes start at the group.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
  // Attributes 4 to 7 take the matrix columns and 8 the tint. An instance is 80 bytes, so a group
  // starting at instance 3 has its matrix at byte 240 and its tint at 304. The mesh's vertex array
  // keeps these pointers, so they are set anew for each group.
  for (int k = 0; k < 5; ++k)
    glVertexAttribPointer(static_cast<GLuint>(4 + k), 4, GL_FLOAT, GL_FALSE, sizeof(GlMeshInstance),
                          GlBufferOffset(static_cast<size_t>(c.first) * sizeof(GlMeshInstance) +
                                         static_cast<size_t>(k) * 4 * sizeof(float)));
  glDrawElementsInstanced(GL_TRIANGLES, b->indexCount, GL_UNSIGNED_INT, nullptr, c.count);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace ow
