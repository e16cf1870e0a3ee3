#pragma once

#include <string>

namespace ow::app {

// `orewheel --validate-data`: loads every data file the game reads, checks what they
// name of each other, prints one line per problem (each names its file and field, or
// line) and returns the process exit code: 0 when there is none, 1 otherwise.
int RunDataCheck(const std::string& assetsDir);

// The rule tables of every data file the game reads, as docs/data-files.md lists them.
std::string DataRulesTables();

}  // namespace ow::app
