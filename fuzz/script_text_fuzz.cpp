// The bytes as a script for --script: the parser reads anything without a fault, and it
// refuses a script exactly when it names the bad lines, each on a line of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ow::Script script;
  std::vector<std::string> errors;
  const bool ok = ow::ScriptParser::Parse(text, "fuzz.script", script, errors);
  if (ok != errors.empty()) std::abort();
  for (const std::string& line : errors)
    if (line.find('\n') != std::string::npos) std::abort();
  return 0;
}
