/*
 * Converts a recorded session to text and back. Writing joins the header, the frames and the end
 * line; reading splits the text into words line by line and feeds them to one RecordingReader,
 * which fills the recording and checks the order of the lines. Focus and clock-move lines wait in
 * the reader for the frame line that follows them, while input lines join the frame already read,
 * so moving a line can change its meaning. Parse stops at the first bad line and returns no
 * partial recording.
 */
#include "engine/input/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/WallClock.h"
#include "engine/input/KeyCode.h"

namespace ow {
namespace {

using Kind = InputSystem::Kind;

struct KindName {
  Kind kind;
  const char* name;
};
// Used for both writing and reading, so the two cannot drift apart. A new Kind needs an entry
// here, a case in ReadEvent, and one in EventText unless its line is just a name and an index.
constexpr std::array<KindName, 9> KIND_NAMES = {{{Kind::ButtonDown, "button-down"},
                                                 {Kind::ButtonUp, "button-up"},
                                                 {Kind::Move, "move"},
                                                 {Kind::KeyDown, "key-down"},
                                                 {Kind::KeyUp, "key-up"},
                                                 {Kind::ScancodeDown, "scancode-down"},
                                                 {Kind::ScancodeUp, "scancode-up"},
                                                 {Kind::Scroll, "scroll"},
                                                 {Kind::ReleaseAll, "release-all"}}};
// Scan codes the input system keeps (its scripted keys sit at the top of the range).
constexpr int SCANCODE_LIMIT = 512;
constexpr int MOUSE_BUTTONS = 3;

// Shortest text that reads back to the same value.
template <typename T>
std::string Number(T value) {
  // 64 characters hold the shortest form of any float or double. to_chars ignores the locale, so
  // the decimal sign is a point on every machine.
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Accepts the text only as a whole: "12" reads as 12, while "12x", "+12" and an empty text give
// nullopt, as does a number too large for T.
template <typename T>
std::optional<T> Read(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also reads "inf" and "nan", which would otherwise pass into positions and times.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The words are views into the caller's text, so they must not outlive it. A carriage return
// counts as a blank, which lets files with Windows line ends read the same. A blank line gives an
// empty list.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string EventText(const InputSystem::Event& e) {
  std::string text;
  for (const KindName& k : KIND_NAMES)
    if (k.kind == e.kind) text = k.name;
  switch (e.kind) {
    case Kind::Move:
    case Kind::Scroll:
      return text + " " + Number(e.position.x) + " " + Number(e.position.y);
    case Kind::ReleaseAll:
      return text;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      text += ' ';
      text += std::to_string(e.index);
      // The position is left out rather than written as zeros, so that reading it back leaves
      // hasPosition false and the pointer where it was.
      if (!e.hasPosition) return text;
      text += ' ';
      text += Number(e.position.x);
      text += ' ';
      text += Number(e.position.y);
      return text;
    default:
      return text + " " + std::to_string(e.index);
  }
}

// One input line; std::nullopt when it is not one, `error` set when it is a bad one.
std::optional<InputSystem::Event> ReadEvent(const std::vector<std::string_view>& w, std::string& error) {
  const KindName* found = nullptr;
  for (const KindName& k : KIND_NAMES)
    if (w[0] == k.name) found = &k;
  if (!found) return std::nullopt;
  InputSystem::Event e{found->kind, 0, {}, false};
  // Reads w[at] and w[at + 1] unchecked, so the callers below test the word count first and rely
  // on && to stop there.
  auto position = [&](size_t at) {
    auto x = Read<float>(w[at]);
    auto y = Read<float>(w[at + 1]);
    if (!x || !y) return false;
    e.position = {*x, *y};
    e.hasPosition = true;
    return true;
  };
  // Apply uses the index as an array subscript, so the range is enforced here: with a limit of 3,
  // the indexes 0, 1 and 2 pass.
  auto index = [&](int limit) {
    auto i = Read<int>(w[1]);
    if (!i || *i < 0 || *i >= limit) return false;
    e.index = *i;
    return true;
  };
  bool ok = false;
  switch (e.kind) {
    case Kind::Move:
    case Kind::Scroll:
      ok = w.size() == 3 && position(1);
      break;
    case Kind::ReleaseAll:
      ok = w.size() == 1;
      break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      // Two words are a button alone, four add X and Y. Three words, a position cut in half, are
      // refused.
      ok = (w.size() == 2 || w.size() == 4) && index(MOUSE_BUTTONS) && (w.size() == 2 || position(2));
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      ok = w.size() == 2 && index(static_cast<int>(KeyCode::Count)) && e.index != 0;
      break;
    case Kind::ScancodeDown:
    case Kind::ScancodeUp:
      ok = w.size() == 2 && index(SCANCODE_LIMIT);
      break;
  }
  if (!ok) error = "bad " + std::string(w[0]) + " line";
  return e;
}

// One line per change, in order and without merging repeats, so the reader gets back the same
// list.
std::string FocusText(const std::vector<bool>& focus) {
  std::string text;
  for (bool f : focus) text += f ? "focus on\n" : "focus off\n";
  return text;
}

// Reads the lines after the first into a recording, one function per kind of line; each
// returns why its line is bad, empty when it is good.
class RecordingReader {
 public:
  using Words = std::vector<std::string_view>;

  // Keeps a reference and fills the recording as lines arrive, so the recording must outlive the
  // reader.
  explicit RecordingReader(InputRecording& recording) : _r(recording) {}

  bool Ended() const { return _ended; }

  // Static because it needs no reader state. The first line must be exactly the magic word and a
  // version number; a missing version shows as "?" in the message.
  static std::string ReadFirstLine(const Words& w) {
    if (w[0] != InputRecording::MAGIC) return "not a recording";
    auto version = w.size() == 2 ? Read<int>(w[1]) : std::nullopt;
    if (!version || *version < InputRecording::OLDEST_VERSION || *version > InputRecording::VERSION)
      return "recording version " + std::string(w.size() > 1 ? w[1] : "?") + ", this game reads versions " +
             std::to_string(InputRecording::OLDEST_VERSION) + " to " + std::to_string(InputRecording::VERSION);
    return {};
  }

  // Expects at least one word. A first word that is no keyword here falls through to ReadInput,
  // which knows the event names and reports the rest as unknown.
  std::string ReadLine(const Words& w) {
    if (_ended) return "text after the end line";
    if (w[0] == "seed") return ReadSeed(w);
    if (w[0] == "clock") return ReadClock(w);
    if (w[0] == "mode") return ReadMode(w);
    if (w[0] == "size") return ReadSize(w);
    if (w[0] == "scene") return ReadScene(w);
    if (w[0] == "language") return ReadLanguage(w);
    if (w[0] == "safe-area") return ReadSafeArea(w);
    if (w[0] == "frame") return ReadFrame(w);
    if (w[0] == "focus") return ReadFocus(w);
    if (w[0] == "clock-move") return ReadClockMove(w);
    if (w[0] == "end") return ReadEnd(w);
    return ReadInput(w);
  }

 private:
  // Each value before HEADER_COUNT is a slot in _seen and a line that must come before the first
  // frame. The safe-area line is optional, so it has its own flag instead of a value here.
  enum Header { SEED, CLOCK, MODE, SIZE, SCENE, LANGUAGE, HEADER_COUNT };

  // A header line may come once, with `words` words.
  std::string Claim(const Words& w, Header h, size_t words) {
    // The repeat is tested before the word count, and the line is marked as seen before its value
    // is read. That order does no harm, because a bad value ends the whole parse.
    if (_seen[h]) return "repeated " + std::string(w[0]) + " line";
    if (w.size() != words) return "bad " + std::string(w[0]) + " line";
    _seen[h] = true;
    return {};
  }

  bool HeaderComplete() const {
    for (bool s : _seen)
      if (!s) return false;
    return true;
  }

  std::string ReadSeed(const Words& w) {
    if (std::string why = Claim(w, SEED, 2); !why.empty()) return why;
    auto v = Read<std::uint64_t>(w[1]);
    if (!v) return "bad seed line";
    _r.seed = *v;
    return {};
  }

  std::string ReadClock(const Words& w) {
    if (std::string why = Claim(w, CLOCK, 2); !why.empty()) return why;
    auto v = Read<std::int64_t>(w[1]);
    // ReadFrame subtracts the start clock from the same maximum, so this range also keeps that
    // difference from going negative or overflowing.
    if (!v || *v < 0 || *v > InputRecording::MAX_CLOCK_MILLIS) return "bad clock line";
    _r.startClockMillis = *v;
    return {};
  }

  std::string ReadMode(const Words& w) {
    if (std::string why = Claim(w, MODE, 2); !why.empty()) return why;
    if (w[1] != "window" && w[1] != "headless") return "bad mode line";
    _r.windowed = w[1] == "window";
    return {};
  }

  std::string ReadSize(const Words& w) {
    if (std::string why = Claim(w, SIZE, 3); !why.empty()) return why;
    auto width = Read<int>(w[1]);
    auto height = Read<int>(w[2]);
    constexpr int MAX_SIZE = 16384;
    if (!width || !height || *width < 1 || *height < 1 || *width > MAX_SIZE || *height > MAX_SIZE)
      return "bad size line";
    _r.width = *width;
    _r.height = *height;
    return {};
  }

  std::string ReadScene(const Words& w) {
    if (std::string why = Claim(w, SCENE, 2); !why.empty()) return why;
    _r.scene = std::string(w[1]);
    return {};
  }

  std::string ReadLanguage(const Words& w) {
    if (std::string why = Claim(w, LANGUAGE, 2); !why.empty()) return why;
    // Words are split at blanks, so an empty language could not appear as a word; "-" stands in
    // for it.
    _r.language = w[1] == "-" ? std::string() : std::string(w[1]);
    return {};
  }

  // Optional: a session without it kept no bands clear.
  std::string ReadSafeArea(const Words& w) {
    if (_safeAreaSeen) return "repeated safe-area line";
    // May stand anywhere among the header lines, but not after a frame. The four numbers keep
    // their order: top, bottom, left, right.
    if (w.size() != 5 || !_r.frames.empty()) return "bad safe-area line";
    std::vector<int> bands;
    constexpr int MAX_SIZE = 16384;
    for (size_t i = 1; i < 5; ++i) {
      auto v = Read<int>(w[i]);
      if (!v || *v < 0 || *v > MAX_SIZE) return "bad safe-area line";
      bands.push_back(*v);
    }
    _safeAreaSeen = true;
    _r.safeArea = bands;
    return {};
  }

  std::string ReadFrame(const Words& w) {
    if (!HeaderComplete()) return "frame before the header is complete";
    auto dt = w.size() == 3 ? Read<float>(w[1]) : std::nullopt;
    auto realtime = w.size() == 3 ? Read<double>(w[2]) : std::nullopt;
    // The start clock plus the real time must not pass MAX_CLOCK_MILLIS. If the clock starts 5000
    // ms before the limit, a real time of 5 seconds passes and 6 is refused. Comparing as doubles
    // avoids converting a huge real time to an integer, which could overflow.
    if (!dt || !realtime || *dt < 0 || *realtime < 0 ||
        *realtime * 1000.0 > static_cast<double>(InputRecording::MAX_CLOCK_MILLIS - _r.startClockMillis))
      return "bad frame line";
    // Takes over the focus changes and clock move that waited for this frame; its input list
    // starts empty and is filled by the input lines that follow.
    _r.frames.push_back(InputRecording::Frame{*dt, *realtime, std::move(_focus), {}, _clockMove});
    // A moved-from vector has no promised content, so it is cleared before it collects changes for
    // the next frame.
    _focus.clear();
    _clockMove = 0;
    return {};
  }

  std::string ReadClockMove(const Words& w) {
    if (!HeaderComplete()) return "clock-move before the header is complete";
    // Zero means that no move is waiting, which is also why a move of 0 is refused below: it could
    // not be told from none.
    if (_clockMove != 0) return "two clock-move lines before one frame";
    auto by = w.size() == 2 ? Read<std::int64_t>(w[1]) : std::nullopt;
    if (!by || *by == 0 || *by < -WallClock::MAX_MOVE.count() || *by > WallClock::MAX_MOVE.count())
      return "bad clock-move line";
    _clockMove = *by;
    return {};
  }

  std::string ReadFocus(const Words& w) {
    if (!HeaderComplete()) return "focus before the header is complete";
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "bad focus line";
    _focus.push_back(w[1] == "on");
    return {};
  }

  std::string ReadEnd(const Words& w) {
    if (!HeaderComplete()) return "end before the header is complete";
    // A clock move belongs to a frame start, so one still waiting here has nowhere to go. Focus
    // changes may still be waiting; they become finalFocus.
    if (_clockMove != 0) return "clock-move after the last frame";
    auto count = w.size() == 3 ? Read<std::uint64_t>(w[2]) : std::nullopt;
    if (!count) return "bad end line";
    // Catches a file that lost or gained frames in the middle yet still has its end line.
    if (*count != _r.frames.size())
      return "the end line counts " + std::to_string(*count) + " frames, the file holds " +
             std::to_string(_r.frames.size());
    _r.endReason = std::string(w[1]);
    _r.finalFocus = std::move(_focus);
    _focus.clear();
    _ended = true;
    return {};
  }

  // An event belongs to the latest frame line above it, so there must be one. ReadEvent's two
  // failures stay apart: no event means an unknown first word, a filled `why` means a known one
  // with bad values.
  std::string ReadInput(const Words& w) {
    std::string why;
    auto event = ReadEvent(w, why);
    if (!event) return "unknown line \"" + std::string(w[0]) + "\"";
    if (!why.empty()) return why;
    if (_r.frames.empty()) return "input before the first frame";
    _r.frames.back().input.push_back(*event);
    return {};
  }

  InputRecording& _r;
  std::array<bool, HEADER_COUNT> _seen{};
  bool _ended = false;
  bool _safeAreaSeen = false;
  std::vector<bool> _focus;     // waiting for the frame (or the end) they come before
  std::int64_t _clockMove = 0;  // waiting for the frame it comes before
};

}  // namespace

// Writes the current VERSION even if the recording was read from an older one. Readers split at
// blanks, so scene and language must each be a single word.
std::string InputRecording::HeaderText() const {
  std::string text = std::string(MAGIC) + " " + std::to_string(VERSION) + "\n";
  text += "seed " + std::to_string(seed) + "\n";
  text += "clock " + std::to_string(startClockMillis) + "\n";
  text += std::string("mode ") + (windowed ? "window" : "headless") + "\n";
  text += "size " + std::to_string(width) + " " + std::to_string(height) + "\n";
  text += "scene " + scene + "\n";
  text += "language " + (language.empty() ? std::string("-") : language) + "\n";
  // The bands are written only as a full set of four; the reader accepts no other count.
  if (safeArea.size() == 4)
    text += "safe-area " + std::to_string(safeArea[0]) + " " + std::to_string(safeArea[1]) + " " +
            std::to_string(safeArea[2]) + " " + std::to_string(safeArea[3]) + "\n";
  return text;
}

// The order is part of the format: focus changes and the clock move come before the frame line
// that takes them, inputs after it. A frame with one focus loss and one click gives "focus off",
// "frame ...", "button-down ...", "button-up ...".
std::string InputRecording::FrameText(const Frame& frame) {
  std::string text = FocusText(frame.focus);
  if (frame.clockMove != 0) text += "clock-move " + std::to_string(frame.clockMove) + "\n";
  text += "frame " + Number(frame.deltaTime) + " " + Number(frame.realtime) + "\n";
  for (const InputSystem::Event& e : frame.input) text += EventText(e) + "\n";
  return text;
}

// The reason must be a single word, since the end line is read as exactly three. frameCount must
// equal the number of frames written before it, or Parse refuses the text.
std::string InputRecording::EndText(const std::vector<bool>& focus, std::string_view reason, size_t frameCount) {
  return FocusText(focus) + "end " + std::string(reason) + " " + std::to_string(frameCount) + "\n";
}

std::string InputRecording::ToText() const {
  std::string text = HeaderText();
  for (const Frame& f : frames) text += FrameText(f);
  return text + EndText(finalFocus, endReason, frames.size());
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string& error) {
  InputRecording r;
  RecordingReader reader(r);
  int lineNumber = 0;
  // Captures lineNumber by reference, so the message names the line being read when it is called.
  auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    // The last line may lack its line break; it then runs to the end of the text.
    std::string_view line = text.substr(at, eol == std::string_view::npos ? std::string_view::npos : eol - at);
    at = eol == std::string_view::npos ? text.size() : eol + 1;
    ++lineNumber;
    std::vector<std::string_view> w = Words(line);
    // Blank lines are skipped but still counted, so the number in an error matches what a text
    // editor shows.
    if (w.empty()) continue;
    std::string why = lineNumber == 1 ? RecordingReader::ReadFirstLine(w) : reader.ReadLine(w);
    if (!why.empty()) return fail(why);
  }
  if (lineNumber == 0) return fail("empty file");
  // Without the end line there is no telling whether later frames are gone, so the frames already
  // read are not returned.
  if (!reader.Ended()) return fail("no end line: the recording is cut short");
  return r;
}

}  // namespace ow
