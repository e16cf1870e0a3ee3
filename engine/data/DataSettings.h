#pragma once

#include "engine/data/DataFile.h"

namespace ow {

// What a settings asset read from one data file shares: Load opens Settings::FILE_NAME in
// the assets folder with Settings::Rules() and hands it to Settings::LoadFrom, which
// calls MarkLoaded first.
template <typename Settings>
class DataSettings {
 public:
  // Reads FILE_NAME from the assets folder.
  void Load() { static_cast<Settings&>(*this).LoadFrom(DataFile::Open(Settings::FILE_NAME, Settings::Rules())); }
  bool IsLoaded() const { return _loaded; }

 protected:
  void MarkLoaded() { _loaded = true; }

 private:
  bool _loaded = false;
};

}  // namespace ow
