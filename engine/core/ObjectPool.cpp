/*
 * Gives game objects their memory through Object's operator new and delete, reusing freed places
 * of the same size class before cutting new ones from a chunk. A header ahead of each block names
 * its pool, or null for the heap, so Free finds the way back without asking the engine. Take and
 * Give count the live places, and a retired pool deletes itself once that count is zero.
 */
#include "engine/core/ObjectPool.h"

#include <new>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#if defined(__SANITIZE_ADDRESS__)
#define OW_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OW_POOL_ASAN 1
#endif
#endif

#ifdef OW_POOL_ASAN
#include <sanitizer/asan_interface.h>
// A free place reads as freed memory to the address sanitizer, as the heap's would.
#define OW_POOL_POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define OW_POOL_UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define OW_POOL_POISON(address, bytes) ((void)(address), (void)(bytes))
#define OW_POOL_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace ow {

void* ObjectPool::Allocate(ObjectPool* pool, std::size_t size) {
  // Sizes 1 to 16 give class 0, 17 gives class 1 and 1024 gives class 63; 1025 gives 64, past the
  // last class, and goes to the heap.
  const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / STEP;
  Header* header = nullptr;
  if (pool && sizeClass < CLASS_COUNT) {
    header = pool->Take(sizeClass);
    OW_POOL_UNPOISON(header + 1, (sizeClass + 1) * STEP);
  } else {
    pool = nullptr;
    header = static_cast<Header*>(::operator new(sizeof(Header) + size));
  }
  header->pool = pool;
  return header + 1;
}

void ObjectPool::Free(void* memory, std::size_t size) {
  if (!memory) return;
  Header* header = static_cast<Header*>(memory) - 1;
  ObjectPool* pool = header->pool;
  if (!pool) {
    ::operator delete(header);
    return;
  }
  const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / STEP;
  OW_POOL_POISON(memory, (sizeClass + 1) * STEP);
  pool->Give(header, sizeClass);
  // Comes last, as the delete releases the chunks and the header just given back lies in one of
  // them.
  if (pool->_retired && pool->_live == 0) delete pool;
}

void ObjectPool::Retire() {
  _retired = true;
  if (_live == 0) delete this;
}

ObjectPool::~ObjectPool() {
  for (void* chunk : _chunks) {
    OW_POOL_UNPOISON(chunk, CHUNK_BYTES);
    ::operator delete(chunk);
  }
}

ObjectPool::Header* ObjectPool::Take(std::size_t sizeClass) {
  ++_live;
  SizeClass& c = _classes[sizeClass];
  if (Header* header = c.head) {
    c.head = header->next;
    // A tail left behind would make Give link the next free place behind one in use.
    if (!c.head) c.tail = nullptr;
    return header;
  }
  const std::size_t stride = sizeof(Header) + (sizeClass + 1) * STEP;
  // Also true on first use, when both pointers are null. Class 63 has a stride of 1040, so a chunk
  // holds 63 places and its last 16 bytes stay unused.
  if (static_cast<std::size_t>(c.end - c.bump) < stride) {
    char* chunk = static_cast<char*>(::operator new(CHUNK_BYTES));
    OW_POOL_POISON(chunk, CHUNK_BYTES);
    _chunks.push_back(chunk);
    c.bump = chunk;
    c.end = chunk + CHUNK_BYTES;
  }
  auto* header = reinterpret_cast<Header*>(c.bump);
  c.bump += stride;
  OW_POOL_UNPOISON(header, sizeof(Header));
  return header;
}

void ObjectPool::Give(Header* header, std::size_t sizeClass) {
  --_live;
  // Oldest first: a level's places are taken again in the order they were made.
  SizeClass& c = _classes[sizeClass];
  header->next = nullptr;
  if (c.tail) {
    c.tail->next = header;
  } else {
    c.head = header;
  }
  c.tail = header;
}

void* Object::operator new(std::size_t size) {
  return ObjectPool::Allocate(Engine::Exists() ? &Engine::Current().Objects() : nullptr, size);
}

void Object::operator delete(void* memory, std::size_t size) { ObjectPool::Free(memory, size); }

}  // namespace ow
