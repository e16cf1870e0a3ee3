// The bytes as the save file: the store opens it (or moves it aside) and every read and a
// write-back work without a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string path = (std::filesystem::temp_directory_path() / "ow-store-fuzz-XXXXXX").string();
    if (!::mkdtemp(path.data())) std::abort();
    ow::Log::SetSink([](ow::LogLevel, std::string_view) {});
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder + "/" + ow::PreferencesStore::FILE_NAME, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool flushed = false;
  {
    ow::PreferencesStore store(folder);
    for (const char* key : {"coins", "owned_weapons", "face_id", ""}) {
      (void)store.GetInt(key, 1);
      (void)store.GetFloat(key, 1);
      (void)store.GetString(key, "x");
      (void)store.HasKey(key);
    }
    store.SetInt("coins", 7);
    store.SetString("owned_weapons", "1_2_3");
    flushed = store.Flush();
    store.OnQuit();
  }
  // What a flush said it wrote is what the next start reads.
  ow::PreferencesStore again(folder);
  if (flushed && again.GetInt("coins", -1) != 7) std::abort();
  return 0;
}
