// The bytes as the -wal and -shm files beside a sound save, as a crash, a copy or a disk
// may leave them: the store opens (or moves the file aside), every read and a write-back
// work without a fault, and what a flush said it wrote is what the next start reads.
//
// Input: one byte saying which files exist (bit 0 the -wal, bit 1 the -shm), two bytes
// (little end first) giving the -wal's length, then the -wal's bytes and the -shm's.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
  std::string save;  // the store under test, rebuilt for every input
  std::string base;  // the sound save every input starts from
};

// A save in WAL mode holding a few values of each type, checkpointed so its -wal is empty.
const Folders& Setup() {
  static const Folders folders = [] {
    std::string root = (fs::temp_directory_path() / "ow-journal-fuzz-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    ow::Log::SetSink([](ow::LogLevel, std::string_view) {});
    Folders f{root + "/save", root + "/base"};
    ow::PreferencesStore store(f.base);
    store.SetInt("coins", 200);
    store.SetInt("current_win", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("owned_weapons", "0_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0");
    if (!store.Flush()) std::abort();
    store.OnQuit();
    return f;
  }();
  return folders;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Folders& folders = Setup();
  if (size < 3) return 0;
  const int files = data[0];
  const std::size_t walSize = std::min<std::size_t>(static_cast<std::size_t>(data[1] | (data[2] << 8)), size - 3);
  const std::uint8_t* wal = data + 3;
  const std::uint8_t* shm = wal + walSize;
  const std::size_t shmSize = size - 3 - walSize;

  fs::remove_all(folders.save);
  fs::create_directories(folders.save);
  const std::string path = folders.save + "/" + ow::PreferencesStore::FILE_NAME;
  fs::copy_file(folders.base + "/" + ow::PreferencesStore::FILE_NAME, path);
  if (files & 1) Write(path + "-wal", wal, walSize);
  if (files & 2) Write(path + "-shm", shm, shmSize);

  bool flushed = false;
  {
    ow::PreferencesStore store(folders.save);
    for (const char* key : {"coins", "current_win", "volume", "owned_weapons", "absent"}) {
      (void)store.GetInt(key, 1);
      (void)store.GetFloat(key, 1);
      (void)store.GetString(key, "x");
      (void)store.ValueText(key);
    }
    store.SetInt("coins", 7);
    flushed = store.Flush();
    store.OnQuit();
  }
  ow::PreferencesStore again(folders.save);
  if (flushed && again.GetInt("coins", -1) != 7) std::abort();
  return 0;
}
