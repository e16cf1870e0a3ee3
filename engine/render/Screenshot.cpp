#include "engine/render/Screenshot.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace ow {
namespace {

// Every byte reaches the file, or the reason why not.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes, std::string& failure) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool CloseChecked(int fd, std::string& failure) {
  if (::close(fd) != 0) {
    failure = std::strerror(errno);
    return false;
  }
  return true;
}

// Devices and pipes (/dev/stdout, /dev/full) take the bytes directly; a temporary file
// beside them could not be renamed over them, and must never replace a device node.
bool IsSpecialFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool WriteDirect(const std::string& path, const std::vector<unsigned char>& png, std::string& failure) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, png, failure);
  std::string closeFailure;
  if (!CloseChecked(fd, closeFailure) && ok) {
    failure = closeFailure;
    ok = false;
  }
  return ok;
}

// A reader of `path` sees the old file or the whole new one, never a truncated picture.
bool WriteReplacing(const std::string& path, const std::vector<unsigned char>& png, std::string& failure,
                    bool& noTempFile) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    failure = std::strerror(errno);
    noTempFile = true;
    return false;
  }
  bool ok = WriteAll(fd, png, failure) && ::fchmod(fd, 0644) == 0 && (::fsync(fd) == 0 || errno == EINVAL);
  if (!ok && failure.empty()) failure = std::strerror(errno);
  std::string closeFailure;
  if (!CloseChecked(fd, closeFailure) && ok) {
    failure = closeFailure;
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    failure = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Error("Screenshot: nothing to write to {0}", path);
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < bytes.size() / 4; ++i) {
    std::uint32_t p = rgba[i];
    bytes[i * 4 + 0] = static_cast<unsigned char>(p >> 24);
    bytes[i * 4 + 1] = static_cast<unsigned char>(p >> 16);
    bytes[i * 4 + 2] = static_cast<unsigned char>(p >> 8);
    bytes[i * 4 + 3] = 255;
  }
  std::vector<unsigned char> png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* from = static_cast<const unsigned char*>(data);
    out->insert(out->end(), from, from + size);
  };
  if (stbi_write_png_to_func(append, &png, width, height, 4, bytes.data(), width * 4) == 0 || png.empty()) {
    Log::Error("Screenshot: cannot encode {0}", path);
    return false;
  }
  std::string failure;
  bool ok = false;
  if (IsSpecialFile(path)) {
    ok = WriteDirect(path, png, failure);
  } else {
    // A link keeps pointing where it did; the picture replaces the file it names.
    std::error_code linkError;
    std::string target = path;
    if (std::filesystem::is_symlink(path, linkError))
      target = std::filesystem::weakly_canonical(path, linkError).string();
    if (linkError) target = path;
    bool noTempFile = false;
    ok = WriteReplacing(target, png, failure, noTempFile);
    // A folder that takes no new files may still let an existing one be written over.
    std::error_code ec;
    if (!ok && noTempFile && std::filesystem::is_regular_file(target, ec) && ::access(target.c_str(), W_OK) == 0) {
      std::string replaceFailure = failure;
      ok = WriteDirect(target, png, failure);
      if (!ok) failure = replaceFailure + "; " + failure;
    }
  }
  if (!ok) {
    Log::Error("Screenshot: cannot write {0}: {1}", path, failure);
    return false;
  }
  return true;
}

}  // namespace ow
