/*
 * Turns script text into commands, checking the whole script before handing back a result. Parse
 * cuts the text into lines, Split cuts a line into words, and LineReader fills one ScriptCommand
 * from them or returns the problem as text. Names to read go through ScriptNames::Resolve, so they
 * must be registered before parsing. A bad line does not stop the parse, so one pass can report
 * several problems.
 */
#include "engine/script/ScriptParser.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/WallClock.h"
#include "engine/script/ScriptNames.h"

namespace ow {
namespace {

// For a word written "a b" with its quotes, `text` is a b and `raw` keeps the quotes. Values come
// from `text`; `raw` shows whether a word was quoted and lets messages repeat it faithfully.
struct Word {
  std::string text;   // quotes and escapes removed
  std::string raw;    // as written
  std::string shown;  // as written, cut short for a problem line
};

struct OpName {
  ScriptOp op;
  const char* text;
};
// OpNamed and OpText both search this table, so a new ScriptOp needs a row here to be readable in
// scripts and printable in messages.
constexpr std::array<OpName, 7> OPS = {{{ScriptOp::Equal, "=="},
                                        {ScriptOp::NotEqual, "!="},
                                        {ScriptOp::Less, "<"},
                                        {ScriptOp::LessEqual, "<="},
                                        {ScriptOp::Greater, ">"},
                                        {ScriptOp::GreaterEqual, ">="},
                                        {ScriptOp::Contains, "contains"}}};

struct KeyName {
  const char* name;
  KeyCode key;
};
// The size must equal the number of rows: a spare slot would hold a null name, which KeyNamed
// would then compare.
constexpr std::array<KeyName, 13> KEYS = {{{"left", KeyCode::LeftArrow},
                                           {"right", KeyCode::RightArrow},
                                           {"up", KeyCode::UpArrow},
                                           {"down", KeyCode::DownArrow},
                                           {"a", KeyCode::A},
                                           {"d", KeyCode::D},
                                           {"w", KeyCode::W},
                                           {"s", KeyCode::S},
                                           {"escape", KeyCode::Escape},
                                           {"space", KeyCode::Space},
                                           {"return", KeyCode::Return},
                                           {"backspace", KeyCode::Backspace},
                                           {"tab", KeyCode::Tab}}};

// Splits a line into words; false with `error` for an unclosed quote.
bool Split(std::string_view line, std::vector<Word>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Counting '\r' as a blank lets files with Windows line ends parse the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A comment may follow a word directly: wait 5#note reads as wait 5. Inside quotes # is
    // ordinary text, since the loop below takes it.
    if (c == '#') break;
    size_t start = i;
    Word word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
        word.text += q;
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
      // "a"b is refused instead of being joined or split into two words.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "text right after a closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        if (line[i] == '"') {
          error = "quote inside a word";
          return false;
        }
        word.text += line[i++];
      }
    }
    // `i` is now just past the word, so the slice includes the quotes.
    word.raw = std::string(line.substr(start, i - start));
    word.shown = Excerpt(word.raw, ScriptParser::MAX_SHOWN_WORD);
    words.push_back(std::move(word));
  }
  return true;
}

std::optional<float> Float(const Word& w) {
  float value = 0;
  const std::string& t = w.text;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole word must be a number, so 1.5s is refused. from_chars also reads inf and nan, which
  // isfinite turns away; callers can then compare the value without a special case.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Int(const Word& w) {
  int value = 0;
  const std::string& t = w.text;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // A number too large for int sets `ec`, and 3.0 leaves ".0" unread; both give no value.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// Reads the words of one line into `c`; returns the problem, empty when none.
class LineReader {
 public:
  // Both are held by reference and must outlive the reader. There must be at least one word, since
  // Read looks at the first straight away.
  LineReader(const std::vector<Word>& words, ScriptCommand& c) : _w(words), _c(c) {}

  std::string Read() {
    const std::string& name = _w[0].text;
    if (name == "wait") return Command(K::Wait, 1, 1, [&] { return Count(1, 0, "a frame count"); });
    if (name == "wait-seconds") return ReadWaitSeconds();
    if (name == "wait-until") return ReadWaitUntil();
    if (name == "expect") return ReadExpect();
    if (name == "print") return ReadPrint();
    if (name == "tap") return ReadTap();
    if (name == "press") return ReadPress();
    if (name == "move") return ReadMove();
    if (name == "release") return Command(K::Release, 0, 0, [] { return std::string(); });
    if (name == "quit") return Command(K::Quit, 0, 0, [] { return std::string(); });
    if (name == "click") return ReadClick();
    if (name == "tap-world") return Command(K::TapWorld, 3, 3, [&] { return World(1, _c.world); });
    if (name == "drag-world") return ReadDragWorld();
    if (name == "drag-slot") return ReadDragSlot();
    if (name == "key") return ReadKey();
    if (name == "focus") return ReadFocus();
    if (name == "screenshot") return ReadScreenshot();
    if (name == "log") return ReadLog();
    if (name == "clock") return ReadClock();
    return "unknown command: " + _w[0].shown;
  }

 private:
  using K = ScriptCommand::Kind;

  std::string ReadWaitSeconds() {
    return Command(K::WaitSeconds, 1, 1, [&] {
      auto s = Float(_w[1]);
      if (!s || *s < 0) return "wait-seconds needs seconds of 0 or more, not " + _w[1].shown;
      _c.seconds = *s;
      return std::string();
    });
  }

  // The argument count cannot be fixed in advance, because a name may take a quoted text after it.
  // So this reads from left to right with `next` instead of using Command.
  std::string ReadWaitUntil() {
    _c.kind = K::WaitUntil;
    _c.seconds = ScriptParser::DEFAULT_TIMEOUT_SECONDS;
    size_t next = 1;
    if (std::string e = Check(next); !e.empty()) return e;
    // In wait-until frame > 10 5, Check stops at word 4, so the 5 is the timeout. Without it the
    // default set above stays.
    if (next < _w.size()) {
      auto t = Float(_w[next]);
      if (!t || *t <= 0) return "wait-until needs a timeout in seconds above 0, not " + _w[next].shown;
      _c.seconds = *t;
      ++next;
    }
    return next == _w.size() ? "" : "wait-until takes EXPR OP VALUE [TIMEOUT_S]; extra " + _w[next].shown;
  }

  std::string ReadExpect() {
    _c.kind = K::Expect;
    size_t next = 1;
    if (std::string e = Check(next); !e.empty()) return e;
    return next == _w.size() ? "" : "expect takes EXPR OP VALUE; extra " + _w[next].shown;
  }

  std::string ReadPrint() {
    _c.kind = K::Print;
    if (_w.size() < 2) return "print needs a name to read";
    size_t next = 1;
    if (std::string e = Expression(next); !e.empty()) return e;
    return next == _w.size() ? "" : "print takes one name; extra " + _w[next].shown;
  }

  std::string ReadTap() {
    return Command(K::Tap, 2, 3, [&] {
      // The default goes in first; Count overwrites it only when the optional value is given.
      _c.count = ScriptParser::DEFAULT_TAP_FRAMES;
      if (std::string e = Point(1); !e.empty()) return e;
      // The size includes the command word, so 4 words mean three values.
      return _w.size() == 4 ? Count(3, 0, "frames from down to up") : std::string();
    });
  }

  // press X Y [TO_X TO_Y]: with a second point the finger goes down and moves on there
  // inside the same frame, as a fast flick does at a low frame rate.
  std::string ReadPress() {
    std::string e = Command(K::Press, 2, 4, [&] { return Point(1); });
    if (!e.empty()) return e;
    // Command can only check a range, and 2 to 4 lets 3 through.
    if (_w.size() == 4) return "press takes 2 or 4 values, not 3";
    if (_w.size() == 5) {
      // Point writes to _c.point only. For press 10 20 30 40, the first point is saved, the second
      // is read over it and moved to point2, and then 10 20 is put back.
      Vector2 from = _c.point;
      if (e = Point(3); !e.empty()) return e;
      _c.point2 = _c.point;
      _c.point = from;
      _c.flick = true;
    }
    return "";
  }

  std::string ReadMove() {
    return Command(K::Move, 2, 3, [&] {
      _c.count = ScriptParser::DEFAULT_MOVE_FRAMES;
      if (std::string e = Point(1); !e.empty()) return e;
      return _w.size() == 4 ? Count(3, 1, "a frame count") : std::string();
    });
  }

  std::string ReadClick() {
    return Command(K::Click, 1, 2, [&] {
      _c.count = ScriptParser::DEFAULT_TAP_FRAMES;
      _c.text = _w[1].text;
      if (_c.text.empty()) return std::string("click needs a button name");
      return _w.size() == 3 ? Count(2, 0, "frames from down to up") : std::string();
    });
  }

  std::string ReadDragWorld() {
    return Command(K::DragWorld, 6, 7, [&] {
      _c.count = ScriptParser::DEFAULT_MOVE_FRAMES;
      if (std::string e = World(1, _c.world); !e.empty()) return e;
      if (std::string e = World(4, _c.world2); !e.empty()) return e;
      return _w.size() == 8 ? Count(7, 1, "a frame count") : std::string();
    });
  }

  std::string ReadDragSlot() {
    return Command(K::DragSlot, 2, 3, [&] {
      _c.count = ScriptParser::DEFAULT_MOVE_FRAMES;
      auto from = Int(_w[1]);
      auto to = Int(_w[2]);
      // Both indices are checked together, so one message shows the pair. Equal indices are
      // accepted.
      if (!from || !to || *from < 0 || *to < 0)
        return "drag-slot needs two place indices of 0 or more, not " + _w[1].shown + " " + _w[2].shown;
      _c.from = *from;
      _c.to = *to;
      return _w.size() == 4 ? Count(3, 1, "a frame count") : std::string();
    });
  }

  std::string ReadKey() {
    return Command(K::Key, 2, 2, [&] {
      auto key = ScriptParser::KeyNamed(_w[1].text);
      if (!key) return "unknown key: " + _w[1].shown;
      _c.key = *key;
      if (_w[2].text != "down" && _w[2].text != "up") return "key needs down or up, not " + _w[2].shown;
      _c.on = _w[2].text == "down";
      return std::string();
    });
  }

  std::string ReadFocus() {
    return Command(K::Focus, 1, 1, [&] {
      if (_w[1].text != "on" && _w[1].text != "off") return "focus needs on or off, not " + _w[1].shown;
      _c.on = _w[1].text == "on";
      return std::string();
    });
  }

  std::string ReadScreenshot() {
    return Command(K::Screenshot, 1, 1, [&] {
      _c.text = _w[1].text;
      return _c.text.empty() ? std::string("screenshot needs a file name") : std::string();
    });
  }

  std::string ReadLog() {
    _c.kind = K::Log;
    if (_w.size() < 2) return "log needs a text";
    // Words are joined by single spaces, so wider gaps survive only inside quotes.
    for (size_t i = 1; i < _w.size(); ++i) _c.text += (i > 1 ? " " : "") + _w[i].text;
    return "";
  }

  // clock +S or -S: the sign always written, S whole or decimal seconds.
  std::string ReadClock() {
    return Command(K::Clock, 1, 1, [&] {
      const std::string& t = _w[1].text;
      std::string problem = "clock needs +S or -S, seconds to move the clock by, not " + _w[1].shown;
      // from_chars takes a minus sign and words like inf, so the character after the sign must be
      // a digit or a point. This refuses +-5 and +inf.
      if (t.size() < 2 || (t[0] != '+' && t[0] != '-') ||
          !(std::isdigit(static_cast<unsigned char>(t[1])) || t[1] == '.'))
        return problem;
      double seconds = 0;
      // Reading starts after the sign because from_chars does not accept a plus. The fixed format
      // leaves an exponent unread, so +1e3 fails the end test.
      auto [end, ec] = std::from_chars(t.data() + 1, t.data() + t.size(), seconds, std::chars_format::fixed);
      if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(seconds)) return problem;
      // Whole seconds within the calendar's span: further would only pin the date to its end.
      const std::int64_t limit = WallClock::MAX_OFFSET.count() / 1000;
      // This also comes before the conversion to milliseconds, which must fit 64 bits.
      if (seconds > static_cast<double>(limit))
        return "clock moves at most " + std::to_string(limit) + " seconds, not " + _w[1].shown;
      // The size is rounded before the sign is applied, so both directions move equally far: -1.5
      // gives -1500. Rounding avoids losing a millisecond to a product just below a whole number.
      _c.millis = static_cast<std::int64_t>(std::llround(seconds * 1000.0)) * (t[0] == '-' ? -1 : 1);
      return std::string();
    });
  }

  // Checks the number of values before calling `read`, so `read` may index the first `least` words
  // after the command without a test. Words beyond those are optional, and `read` must look at the
  // size first.
  template <typename F>
  std::string Command(ScriptCommand::Kind kind, size_t least, size_t most, F&& read) {
    _c.kind = kind;
    size_t given = _w.size() - 1;
    if (given < least || given > most) {
      std::string wanted =
          least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
      // With one value, tap reports "tap takes 2 to 3 values, not 1".
      return _w[0].text + " takes " + wanted + (most == 1 ? " value" : " values") + ", not " + std::to_string(given);
    }
    return read();
  }

  // `least` is 0 where no waiting makes sense, as for a tap within one frame, and 1 for moves and
  // drags.
  std::string Count(size_t at, int least, const char* what) {
    auto n = Int(_w[at]);
    if (!n || *n < least)
      return _w[0].text + " needs " + what + " of " + std::to_string(least) + " or more, not " + _w[at].shown;
    _c.count = *n;
    return "";
  }

  // The caller must have made sure that words `at` and `at + 1` exist.
  std::string Point(size_t at) {
    auto x = Float(_w[at]);
    auto y = Float(_w[at + 1]);
    if (!x || !y) return _w[0].text + " needs X Y in points, not " + _w[at].shown + " " + _w[at + 1].shown;
    _c.point = {*x, *y};
    return "";
  }

  std::string World(size_t at, Vector3& out) {
    auto x = Float(_w[at]);
    auto y = Float(_w[at + 1]);
    auto z = Float(_w[at + 2]);
    if (!x || !y || !z)
      return _w[0].text + " needs X Y Z, not " + _w[at].shown + " " + _w[at + 1].shown + " " + _w[at + 2].shown;
    out = {*x, *y, *z};
    return "";
  }

  // Reads a name at word `next`, which must exist, and moves `next` past the one or two words it
  // used.
  std::string Expression(size_t& next) {
    // Null at the end of the line, which lets Resolve report a missing text.
    const std::string* following = next + 1 < _w.size() ? &_w[next + 1].text : nullptr;
    bool usedNext = false;
    std::string error;
    if (!ScriptNames::Resolve(_w[next].text, following, _c.expression, usedNext, error)) {
      const std::string& name = _w[next].text;
      // Resolve puts the full name in its message; a long one is swapped for the shortened form,
      // as in other problem lines.
      if (size_t at = error.find(name); at != std::string::npos && name.size() > ScriptParser::MAX_SHOWN_WORD)
        error.replace(at, name.size(), _w[next].shown);
      return error;
    }
    // Replaces the text Resolve stored with the raw words, so messages show the quotes.
    _c.expression.written = _w[next].raw + (usedNext ? " " + _w[next + 1].raw : "");
    next += usedNext ? 2 : 1;
    return "";
  }

  // EXPR OP VALUE from word `next` on.
  std::string Check(size_t& next) {
    if (next >= _w.size()) return _w[0].text + " needs EXPR OP VALUE";
    if (std::string e = Expression(next); !e.empty()) return e;
    // Operator and value must both be there. In expect scene == there are 3 words and `next` is 2,
    // so 4 > 3 reports the gap.
    if (next + 2 > _w.size()) return _w[0].text + " needs EXPR OP VALUE";
    auto op = ScriptParser::OpNamed(_w[next].text);
    // A quoted operator differs from its raw form and is refused, so a quoted "==" is not taken
    // for one.
    if (!op || _w[next].raw != _w[next].text) return "unknown operator: " + _w[next].shown;
    _c.op = *op;
    _c.value = _w[next + 1].text;
    _c.check = _c.expression.written + " " + _w[next].raw + " " + _w[next + 1].raw;
    next += 2;
    return "";
  }

  const std::vector<Word>& _w;
  ScriptCommand& _c;
};

}  // namespace

std::optional<ScriptOp> ScriptParser::OpNamed(std::string_view text) {
  for (const OpName& o : OPS)
    if (text == o.text) return o.op;
  return std::nullopt;
}

const char* ScriptParser::OpText(ScriptOp op) {
  for (const OpName& o : OPS)
    if (o.op == op) return o.text;
  return "?";
}

std::optional<KeyCode> ScriptParser::KeyNamed(std::string_view name) {
  for (const KeyName& k : KEYS)
    if (name == k.name) return k.key;
  return std::nullopt;
}

// Replaces the commands in `out` but appends to `errors`, so problems of several scripts can be
// gathered in one list. When it returns false, `out` still holds the lines that were good and must
// not be taken as a complete script.
bool ScriptParser::Parse(std::string_view text, const std::string& file, Script& out,
                         std::vector<std::string>& errors) {
  out.file = file;
  out.commands.clear();
  size_t problems = 0;
  int lineNumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    std::string_view line = text.substr(at, eol == std::string_view::npos ? std::string_view::npos : eol - at);
    // A last line without a line end is still read, and a line end at the very end adds no empty
    // line.
    at = eol == std::string_view::npos ? text.size() : eol + 1;
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++lineNumber;
    std::vector<Word> words;
    std::string error;
    ScriptCommand command;
    command.line = lineNumber;
    // When Split fails its error stands and the reader is skipped. A blank line gives neither
    // words nor an error and adds nothing.
    if (Split(line, words, error) && !words.empty()) error = LineReader(words, command).Read();
    // Counting goes on past the limit, so the closing message can say how many problems were left
    // out.
    if (!error.empty() && ++problems > MAX_PROBLEM_LINES) {
      continue;
    } else if (!error.empty()) {
      std::string message = file;
      message += ':';
      message += std::to_string(lineNumber);
      message += ": ";
      message += error;
      errors.push_back(std::move(message));
    } else if (!words.empty()) {
      out.commands.push_back(std::move(command));
    }
  }
  if (problems > MAX_PROBLEM_LINES)
    errors.push_back(Format("{0}: … and {1:N0} more problems in {0}", file, problems - MAX_PROBLEM_LINES));
  return problems == 0;
}

}  // namespace ow
