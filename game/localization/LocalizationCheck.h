#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ow::game {

// The content check of a localization file, for `orewheel --validate-data`: the file is
// well-formed, no key comes twice, every key has a non-empty text in each supported
// language (and no other language), each language's text of a key uses the same format
// arguments ({0}, {1}) as the English one, and every key in `requiredKeys` exists. Each
// problem is one error line naming the file and its line.
class LocalizationCheck {
 public:
  // Returns the number of problems found.
  static int Check(std::string_view xmlText, std::string_view fileName, const std::vector<std::string>& requiredKeys);
  // The same for the file at `path`; a file that cannot be read is one problem.
  static int CheckFile(const std::string& path, std::string_view fileName,
                       const std::vector<std::string>& requiredKeys);
  // The format arguments a text uses, sorted without repeats: "{1} of {0}" -> {0, 1}.
  static std::vector<int> FormatArguments(std::string_view text);
};

}  // namespace ow::game
