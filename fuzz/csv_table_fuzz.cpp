// Feeds arbitrary bytes to the semicolon-table reader and to every field reader: none may
// crash, hang or read out of bounds, whatever a hand-edited table holds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/meta/CSVTable.h"
#include "game/meta/ParsingUtils.h"

namespace {

// Runs one input through the table reader twice over: as a whole table, whose keys, columns and
// cells are each looked up and handed to the typed field readers, and as one raw value for the
// parsers that take plain text. The enum and its name table exist to give the enum readers
// something to match.
enum class FuzzEnum { Zero = 0, One = 1, Nameless = 2 };

}  // namespace

// The specialisation has to stand before the first ReadEnum or ParseEnum on FuzzEnum, which would
// otherwise instantiate the general template. Nameless has an empty last list, so that case is
// covered too.
template <>
struct ow::game::EnumNames<FuzzEnum> {
  static constexpr const char* TYPE_NAME = "FuzzEnum";
  static constexpr std::array<EnumMember<FuzzEnum>, 3> MEMBERS = {{
      {FuzzEnum::Zero, "Zero", {"zero"}},
      {FuzzEnum::One, "One", {"one"}},
      {FuzzEnum::Nameless, "Nameless", {}},
  }};
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ow::game::CSVTable;
  using ow::game::ParsingUtils;
  // A static local runs its initialiser once per process, so the sink is replaced on the first
  // input and stays silent for the later ones.
  static const bool silenced = [] {
    ow::Log::SetSink([](ow::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CSVTable table(text);
  for (const std::string& key : table.GetKeys()) {
    table.HasKey(key);
    for (const std::string& column : table.Header()) table.GetValue(key, column, "");
  }
  for (const auto& [key, row] : table.GetAll()) {
    for (const auto& [column, cell] : row) {
      std::string s;
      std::vector<std::string> strings;
      std::int32_t i = 0;
      bool b = false;
      float f = 0;
      ParsingUtils::TimeSpan span{};
      std::vector<int> ints;
      FuzzEnum e = FuzzEnum::Zero;
      ParsingUtils::ReadString(row, column, s);
      // The parity of the cell's length sets the flag, so both settings get exercised without
      // spending input bytes: "12" passes true, "123" false.
      ParsingUtils::ReadStringArray(row, column, strings, cell.size() % 2 == 0);
      ParsingUtils::ReadInt(row, column, i, cell.size() % 2 == 0);
      ParsingUtils::ReadBool(row, column, b);
      ParsingUtils::ReadFloat(row, column, f);
      ParsingUtils::ReadTimeSpan(row, column, span);
      ParsingUtils::ReadIntArray(row, column, ints);
      ParsingUtils::ReadEnum(row, column, e);
      ParsingUtils::WriteEnum(e);
    }
  }
  // The value readers on the raw text too, so inputs need no table shape to reach them.
  std::int32_t i = 0;
  bool percent = false;
  float f = 0;
  ParsingUtils::TimeSpan span{};
  ParsingUtils::ParseInt(text, i, "fuzz", percent);
  ParsingUtils::ReadFloat(text, f, "fuzz", percent);
  ParsingUtils::ParseTimeSpan(text, span, "fuzz");
  ParsingUtils::ReadIntArray(text, "fuzz");
  ParsingUtils::ParseEnum<FuzzEnum>(text);
  return 0;
}
