/*
 * Checks where the program looks for its assets: a folder given by the caller, then an environment
 * variable, then places relative to the program file, and at last a fallback with an error. Folder
 * layouts are built in temporary directories, and a small guard object changes the variable for
 * one scope, so the tests don't depend on each other or on the caller's environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/AssetsFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

namespace fs = std::filesystem;

// Sets (or clears) $OREWHEEL_ASSETS for one test and puts the old value back.
class AssetsVariable {
 public:
  explicit AssetsVariable(const char* value) {
    // Copied into a string before the variable changes, because the pointer from getenv may not
    // survive setenv or unsetenv.
    if (const char* old = std::getenv(AssetsFolder::ENV_VARIABLE)) _old = old;
    if (value)
      setenv(AssetsFolder::ENV_VARIABLE, value, 1);
    else
      unsetenv(AssetsFolder::ENV_VARIABLE);
  }
  ~AssetsVariable() {
    // An empty optional means the variable was not set before, which is different from being set
    // to an empty text, so it is removed again rather than set.
    if (_old)
      setenv(AssetsFolder::ENV_VARIABLE, _old->c_str(), 1);
    else
      unsetenv(AssetsFolder::ENV_VARIABLE);
  }
  // A copy would put the old value back a second time, possibly in the middle of another test.
  AssetsVariable(const AssetsVariable&) = delete;
  AssetsVariable& operator=(const AssetsVariable&) = delete;

 private:
  std::optional<std::string> _old;
};

TEST(AssetsFolderTest, FoundFromWhereTheProgramIs) {
  struct Case {
    const char* name;
    bool beside, installed;
    const char* expected;  // relative to the prefix; nullptr: none
  };
  const Case cases[] = {
      {"installed", false, true, "share/orewheel"},
      {"copied with its assets", true, false, "bin/assets"},
      {"both: the copy beside wins", true, true, "bin/assets"},
      {"neither", false, false, nullptr},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so directories from one layout cannot be found in the next.
    test::TempDir prefix;
    const fs::path root = prefix.Path();
    fs::create_directories(root / "bin");
    if (c.beside) fs::create_directories(root / "bin" / "assets");
    if (c.installed) fs::create_directories(root / "share" / "orewheel");
    // No file of that name is created here; the search works from the program's path alone.
    std::optional<std::string> found = AssetsFolder::FindBeside(root / "bin" / "orewheel");
    if (c.expected)
      EXPECT_EQ(found, (root / c.expected).string()) << c.name;
    else
      EXPECT_FALSE(found) << c.name;
  }
  EXPECT_FALSE(AssetsFolder::FindBeside(fs::path()));
}

TEST(AssetsFolderTest, GivenFolderThenVariableThenProgramPlace) {
  {
    AssetsVariable variable("/from/variable");
    EXPECT_EQ(AssetsFolder::Find("/given"), "/given");
    EXPECT_EQ(AssetsFolder::Find(), "/from/variable");
  }
  // A test program has no assets beside it: one error line, then the current folder's.
  AssetsVariable none(nullptr);
  // Started after the variable is cleared, so it holds just the messages of the Find call below.
  test::LogCapture log;
  EXPECT_EQ(AssetsFolder::Find(), AssetsFolder::FALLBACK);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(AssetsFolder::ProgramFile().string()), std::string::npos) << log.Errors()[0];
}

TEST(AssetsFolderTest, ProgramFileIsThisProgram) {
  fs::path self = AssetsFolder::ProgramFile();
  // Tied to the name of the test program, so renaming that build target means changing this too.
  EXPECT_EQ(self.filename(), "test_engine_core");
  EXPECT_TRUE(fs::is_regular_file(self));
}

}  // namespace
}  // namespace ow
