/*
 * Asks SDL for the preferred locales and cuts the first one down to its lower-case language code.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

#include <cctype>

namespace ow {

std::string Locale::LanguageOf(std::string_view locale) {
  size_t end = locale.find_first_of("_-.@");
  std::string_view code = locale.substr(0, end);
  if (code.empty() || code == "C" || code == "POSIX") return FALLBACK_LANGUAGE;
  std::string out;
  for (char c : code) {
    // One character that is no letter rejects the whole code: "e1_US" gives "en", not "e".
    if (!std::isalpha(static_cast<unsigned char>(c))) return FALLBACK_LANGUAGE;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

std::string Locale::PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = FALLBACK_LANGUAGE;
  if (locales && locales[0].language) language = LanguageOf(locales[0].language);
  // Freed only now, because LanguageOf reads from the list.
  SDL_free(locales);
  return language;
}

}  // namespace ow
