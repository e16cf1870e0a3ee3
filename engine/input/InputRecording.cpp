#include "engine/input/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/input/KeyCode.h"

namespace ow {
namespace {

using Kind = InputSystem::Kind;

struct KindName {
  Kind kind;
  const char* name;
};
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
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

template <typename T>
std::optional<T> Read(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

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
  auto position = [&](size_t at) {
    auto x = Read<float>(w[at]);
    auto y = Read<float>(w[at + 1]);
    if (!x || !y) return false;
    e.position = {*x, *y};
    e.hasPosition = true;
    return true;
  };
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

std::string FocusText(const std::vector<bool>& focus) {
  std::string text;
  for (bool f : focus) text += f ? "focus on\n" : "focus off\n";
  return text;
}

}  // namespace

std::string InputRecording::HeaderText() const {
  std::string text = std::string(MAGIC) + " " + std::to_string(VERSION) + "\n";
  text += "seed " + std::to_string(seed) + "\n";
  text += "clock " + std::to_string(startClockMillis) + "\n";
  text += std::string("mode ") + (windowed ? "window" : "headless") + "\n";
  text += "size " + std::to_string(width) + " " + std::to_string(height) + "\n";
  text += "scene " + scene + "\n";
  text += "language " + (language.empty() ? std::string("-") : language) + "\n";
  return text;
}

std::string InputRecording::FrameText(const Frame& frame) {
  std::string text = FocusText(frame.focus);
  text += "frame " + Number(frame.deltaTime) + " " + Number(frame.realtime) + "\n";
  for (const InputSystem::Event& e : frame.input) text += EventText(e) + "\n";
  return text;
}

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
  int lineNumber = 0;
  auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  enum Header { SEED, CLOCK, MODE, SIZE, SCENE, LANGUAGE, HEADER_COUNT };
  std::array<bool, HEADER_COUNT> seen{};
  bool ended = false;
  std::vector<bool> focus;  // waiting for the frame (or the end) they come before
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    std::string_view line = text.substr(at, eol == std::string_view::npos ? std::string_view::npos : eol - at);
    at = eol == std::string_view::npos ? text.size() : eol + 1;
    ++lineNumber;
    std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;
    if (lineNumber == 1) {
      if (w[0] != MAGIC) return fail("not a recording");
      if (w.size() != 2 || w[1] != std::to_string(VERSION))
        return fail("recording version " + std::string(w.size() > 1 ? w[1] : "?") + ", this game reads version " +
                    std::to_string(VERSION));
      continue;
    }
    if (ended) return fail("text after the end line");
    auto header = [&](Header h, size_t words) {
      if (seen[h]) return "repeated " + std::string(w[0]) + " line";
      if (w.size() != words) return "bad " + std::string(w[0]) + " line";
      seen[h] = true;
      return std::string();
    };
    std::string why;
    if (w[0] == "seed") {
      if ((why = header(SEED, 2)).empty()) {
        auto v = Read<std::uint64_t>(w[1]);
        if (!v) return fail("bad seed line");
        r.seed = *v;
      }
    } else if (w[0] == "clock") {
      if ((why = header(CLOCK, 2)).empty()) {
        auto v = Read<std::int64_t>(w[1]);
        if (!v || *v < 0 || *v > MAX_CLOCK_MILLIS) return fail("bad clock line");
        r.startClockMillis = *v;
      }
    } else if (w[0] == "mode") {
      if ((why = header(MODE, 2)).empty()) {
        if (w[1] != "window" && w[1] != "headless") return fail("bad mode line");
        r.windowed = w[1] == "window";
      }
    } else if (w[0] == "size") {
      if ((why = header(SIZE, 3)).empty()) {
        auto width = Read<int>(w[1]);
        auto height = Read<int>(w[2]);
        constexpr int MAX_SIZE = 16384;
        if (!width || !height || *width < 1 || *height < 1 || *width > MAX_SIZE || *height > MAX_SIZE)
          return fail("bad size line");
        r.width = *width;
        r.height = *height;
      }
    } else if (w[0] == "scene") {
      if ((why = header(SCENE, 2)).empty()) r.scene = std::string(w[1]);
    } else if (w[0] == "language") {
      if ((why = header(LANGUAGE, 2)).empty()) r.language = w[1] == "-" ? std::string() : std::string(w[1]);
    } else if (w[0] == "frame") {
      for (bool s : seen)
        if (!s) return fail("frame before the header is complete");
      auto dt = w.size() == 3 ? Read<float>(w[1]) : std::nullopt;
      auto realtime = w.size() == 3 ? Read<double>(w[2]) : std::nullopt;
      if (!dt || !realtime || *dt < 0 || *realtime < 0 ||
          *realtime * 1000.0 > static_cast<double>(MAX_CLOCK_MILLIS - r.startClockMillis))
        return fail("bad frame line");
      r.frames.push_back(Frame{*dt, *realtime, std::move(focus), {}});
      focus.clear();
    } else if (w[0] == "focus") {
      for (bool s : seen)
        if (!s) return fail("focus before the header is complete");
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail("bad focus line");
      focus.push_back(w[1] == "on");
    } else if (w[0] == "end") {
      for (bool s : seen)
        if (!s) return fail("end before the header is complete");
      auto count = w.size() == 3 ? Read<std::uint64_t>(w[2]) : std::nullopt;
      if (!count) return fail("bad end line");
      if (*count != r.frames.size())
        return fail("the end line counts " + std::to_string(*count) + " frames, the file holds " +
                    std::to_string(r.frames.size()));
      r.endReason = std::string(w[1]);
      r.finalFocus = std::move(focus);
      focus.clear();
      ended = true;
    } else if (auto event = ReadEvent(w, why)) {
      if (!why.empty()) return fail(why);
      if (r.frames.empty()) return fail("input before the first frame");
      r.frames.back().input.push_back(*event);
    } else {
      return fail("unknown line \"" + std::string(w[0]) + "\"");
    }
    if (!why.empty()) return fail(why);
  }
  if (lineNumber == 0) return fail("empty file");
  if (!ended) return fail("no end line: the recording is cut short");
  return r;
}

}  // namespace ow
