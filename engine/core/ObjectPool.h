#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ow {

// The memory of an engine's game objects and components. Each size (in steps of 16
// bytes) is cut from chunks of its own in the order things are made, and a freed place is
// taken again oldest first, so the objects and components of a level lie in memory in
// the order they were made and the passes that remove a level stream through them. The
// chunks are kept for the next level until the engine goes: a whole level is not handed
// back to the system one allocation at a time, to be asked for again at the next load.
// A place freed after its engine has gone is still returned to the right pool, which is
// released with its last place.
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // `size` bytes from `pool`, or from the heap when there is none (no engine runs) or
  // the size is above the largest pooled one.
  static void* Allocate(ObjectPool* pool, std::size_t size);
  // Gives back what Allocate gave, with the same size.
  static void Free(void* memory, std::size_t size);

  // The owner lets go: the pool is deleted now, or when its last place is freed.
  void Retire();

  std::size_t LiveCount() const { return _live; }
  std::size_t ChunkCount() const { return _chunks.size(); }

 private:
  // Ahead of every place: the pool it came from while in use, the next free place while
  // free. 16 bytes keep each place as aligned as operator new's memory.
  struct alignas(16) Header {
    union {
      ObjectPool* pool;
      Header* next;
    };
  };
  struct SizeClass {
    Header* head = nullptr;  // oldest free place
    Header* tail = nullptr;  // newest free place
    char* bump = nullptr;    // the rest of the newest chunk
    char* end = nullptr;
  };
  static constexpr std::size_t STEP = 16;
  static constexpr std::size_t CLASS_COUNT = 64;  // sizes up to 1 KB
  static constexpr std::size_t CHUNK_BYTES = std::size_t{64} * 1024;

  ~ObjectPool();
  Header* Take(std::size_t sizeClass);
  void Give(Header* header, std::size_t sizeClass);

  SizeClass _classes[CLASS_COUNT];
  std::vector<void*> _chunks;
  std::size_t _live = 0;
  bool _retired = false;
};

}  // namespace ow
