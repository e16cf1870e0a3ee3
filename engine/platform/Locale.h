#pragma once

#include <string>
#include <string_view>

namespace ow {

// The player's language as the system states it.
class Locale {
 public:
  static constexpr const char* FALLBACK_LANGUAGE = "en";

  // The language code ("de", "pt", "ar") of the first preferred locale SDL reports, in
  // lower case; FALLBACK_LANGUAGE when there is none or it is the "C"/"POSIX" locale.
  static std::string PreferredLanguage();
  // The language part of a locale text: "pt_BR.UTF-8" and "pt-BR" give "pt"; empty,
  // "C" and "POSIX" give FALLBACK_LANGUAGE.
  static std::string LanguageOf(std::string_view locale);
};

}  // namespace ow
