#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ow {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 10> TOP_FOLDERS = {"engine",  "game",  "app",  "assets", "tests",
                                                          "scripts", "tools", "fuzz", "bench",  "docs"};

struct NamedPath {
  int line;
  std::string path;
};

bool StartsWithTopFolder(std::string_view text) {
  for (std::string_view top : TOP_FOLDERS)
    if (text.size() > top.size() && text.substr(0, top.size()) == top && text[top.size()] == '/') return true;
  return false;
}

// Characters that can sit inside a path; one of them just before a top folder's name means
// the name is part of a longer path (build/ci/app/orewheel names no app/ path).
bool InPath(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '/' || c == '-';
}

bool EndsToken(char c) {
  return c == ' ' || c == '\t' || c == '`' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == '[' ||
         c == ']' || c == '"' || c == '\'';
}

// A pattern names the folder it looks in: assets/data/*.json and fuzz/corpus/<target>/ are
// assets/data and fuzz/corpus. A trailing full stop ends the sentence, not the name.
std::string Cleaned(std::string token) {
  while (!token.empty() && token.back() == '.') token.pop_back();
  std::size_t wild = token.find_first_of("*<{");
  wild = std::min(wild, token.find("\xE2\x80\xA6"));  // an ellipsis
  if (wild != std::string::npos) {
    token.resize(wild);
    std::size_t slash = token.rfind('/');
    token.resize(slash == std::string::npos ? 0 : slash);
  }
  while (!token.empty() && token.back() == '/') token.pop_back();
  return token;
}

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && EndsToken(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size() && !EndsToken(text[end])) ++end;
    if (end > i) tokens.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return tokens;
}

// Repository paths in one code span: names that start with a top folder.
void AddSpanPaths(std::string_view span, int line, std::vector<NamedPath>& out) {
  for (std::size_t i = 0; i < span.size(); ++i) {
    if ((i > 0 && InPath(span[i - 1])) || !StartsWithTopFolder(span.substr(i))) continue;
    std::size_t end = i;
    while (end < span.size() && !EndsToken(span[end])) ++end;
    std::string path = Cleaned(std::string(span.substr(i, end - i)));
    if (!path.empty()) out.push_back({line, path});
    i = end;
  }
}

// A line of a layout block: a top folder at its start makes the names after it, on it and
// on the indented lines that follow, relative to that folder ("engine/  core/ data/").
void AddLayoutPaths(std::string_view text, int line, std::string& folder, std::vector<NamedPath>& out) {
  if (!text.empty() && text[0] != ' ' && StartsWithTopFolder(text))
    folder = std::string(text.substr(0, text.find('/')));
  for (const std::string& token : Tokens(text)) {
    if (token.find('/') == std::string::npos || token[0] < 'a' || token[0] > 'z') continue;
    std::string path = token;
    if (!StartsWithTopFolder(token) && !folder.empty()) path.insert(0, folder + '/');
    path = Cleaned(path);
    if (!path.empty() && path != folder) out.push_back({line, path});
  }
}

// The repository paths a Markdown page names: in `code spans`, and in the fenced blocks of
// a section whose heading says "Layout".
std::vector<NamedPath> NamedPaths(const std::string& markdown) {
  std::vector<NamedPath> out;
  std::istringstream in(markdown);
  std::string text;
  bool fenced = false, layout = false;
  std::string folder;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.rfind("```", 0) == 0) {
      fenced = !fenced;
      folder.clear();
      continue;
    }
    if (fenced) {
      if (layout) AddLayoutPaths(text, line, folder, out);
      continue;
    }
    if (text.rfind('#', 0) == 0) layout = text.find("Layout") != std::string::npos;
    for (std::size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
      std::size_t close = text.find('`', open + 1);
      if (close == std::string::npos) break;
      AddSpanPaths(std::string_view(text).substr(open + 1, close - open - 1), line, out);
      open = close + 1;
    }
  }
  return out;
}

// A path names a file, a folder or a unit: app/Host stands for app/Host.h and app/Host.cpp.
bool Exists(const fs::path& root, const std::string& path) {
  return fs::exists(root / path) || fs::exists(root / (path + ".h")) || fs::exists(root / (path + ".cpp"));
}

std::vector<std::string> Paths(const std::vector<NamedPath>& named) {
  std::vector<std::string> paths;
  paths.reserve(named.size());
  for (const NamedPath& p : named) paths.push_back(p.path);
  return paths;
}

TEST(DocPathsTest, FindsTheRepositoryPathsAPageNames) {
  struct Case {
    const char* markdown;
    std::vector<std::string> paths;
  };
  const std::vector<Case> cases = {
      {"The engine (`engine/core/Engine.h`) runs it.", {"engine/core/Engine.h"}},
      {"Run `build/ci/app/orewheel --script tests/scripts/a.script`.", {"tests/scripts/a.script"}},
      {"`scripts/lint [FILES]` and `tests/support/`.", {"scripts/lint", "tests/support"}},
      {"Data in `assets/data/*.json`, inputs in `fuzz/corpus/<target>/`, `game/…`.",
       {"assets/data", "fuzz/corpus", "game"}},
      {"In prose game/core is not checked; nor is `ow_game_core`.", {}},
      {"## Layout\n```\nassets/   data/*.json, tables/*.csv\n          levels/ (see tests/flows/)\n"
       "docs/     this page\n```\n",
       {"assets/data", "assets/tables", "assets/levels", "tests/flows"}},
      {"## Build\n```sh\ncp engine/a game/b\n```\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Paths(NamedPaths(c.markdown)), c.paths) << c.markdown;
}

TEST(DocPathsTest, NamesTheLineOfEachPath) {
  std::vector<NamedPath> named = NamedPaths("one\n`app/Host`\n\n## Layout\n```\nbench/  x/\n```\n");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0].line, 2);
  EXPECT_EQ(named[1].line, 6);
  EXPECT_EQ(named[1].path, "bench/x");
}

TEST(DocPathsTest, EveryPathTheDocsNameExists) {
  const fs::path root = fs::path(OREWHEEL_SOURCE_ASSETS).parent_path();
  std::vector<std::string> docs = {"README.md"};
  for (const auto& entry : fs::directory_iterator(root / "docs"))
    if (entry.path().extension() == ".md") docs.push_back("docs/" + entry.path().filename().string());
  ASSERT_GE(docs.size(), 3u) << "README.md, docs/ARCHITECTURE.md and the other pages";
  for (const std::string& doc : docs) {
    std::ifstream file(root / doc);
    ASSERT_TRUE(file) << doc;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<NamedPath> named = NamedPaths(text);
    EXPECT_FALSE(named.empty()) << doc << " names paths the reader finds";
    for (const NamedPath& p : named) EXPECT_TRUE(Exists(root, p.path)) << doc << ":" << p.line << ": " << p.path;
  }
}

}  // namespace
}  // namespace ow
