// The real game process, closed every way a desktop or a terminal closes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/prefs/PreferencesStore.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace ow::app {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One `orewheel` run with its output in a file of `dir`.
class GameProcess {
 public:
  // `display`, when given, replaces DISPLAY for this run.
  GameProcess(const test::TempDir& dir, std::vector<std::string> args, const std::string& display = "")
      : _log(dir.File("out.txt")) {
    args.insert(args.begin(), OREWHEEL_BINARY);
    args.insert(args.end(), {"--data-dir", dir.File("saves"), "--seed", "1", "--verbose"});
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (display.empty() || std::string_view(*e).substr(0, 8) != "DISPLAY=") env.emplace_back(*e);
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&_pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&files);
    _started = Clock::now();
  }
  ~GameProcess() {
    if (_pid > 0 && !_exited) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return _pid > 0; }
  pid_t Pid() const { return _pid; }
  Clock::time_point StartTime() const { return _started; }
  // Reads the whole file afresh, so it can be called while the game still writes and gives what
  // has reached the file by then.
  std::string Output() const {
    std::ifstream in(_log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Polls the output from its beginning every 50 ms, so a text printed before the call is found
  // too. False means the time ran out, also when the game ended early without printing it.
  bool WaitForOutput(const std::string& text, std::chrono::seconds timeout = 60s) const {
    for (auto end = Clock::now() + timeout; Clock::now() < end; std::this_thread::sleep_for(50ms))
      if (Output().find(text) != std::string::npos) return true;
    return false;
  }
  // The exit status as waitpid reports it; -1 when it has not ended in time.
  int Wait(std::chrono::seconds timeout = 60s) {
    for (auto end = Clock::now() + timeout; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
      int status = 0;
      // WNOHANG returns 0 while the child runs, which keeps the timeout in force. Once the pid is
      // returned the child is reaped, and _exited tells the destructor to leave that number alone.
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _exited = true;
        return status;
      }
    }
    return -1;
  }

 private:
  std::string _log;
  pid_t _pid = -1;
  bool _exited = false;
  Clock::time_point _started;
};

// What a quit saves: the profile, in a store a new run reads back.
void ExpectSavedAndClean(int status, const GameProcess& game, const test::TempDir& dir) {
  // A timed-out Wait gives -1, which does not count as a normal exit either; the message then says
  // signal 0. The ASSERT leaves this helper alone, not the test that called it.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                 << game.Output();
  EXPECT_EQ(WEXITSTATUS(status), 0) << game.Output();
  EXPECT_NE(game.Output().find("Application Quit"), std::string::npos) << game.Output();
  EXPECT_NE(game.Output().find("Local Data Saved"), std::string::npos) << game.Output();
  // Opened after the process has ended, so the values come from disk. The default of -1 differs
  // from both expected values, so a key that was not saved fails the check.
  PreferencesStore store(dir.File("saves"));
  EXPECT_EQ(store.GetInt("coins", -1), 200);
  EXPECT_EQ(store.GetInt("current_win", -1), 1);
}

// Asks the shell, whose `command -v` exits with 0 when it finds the program. The name goes into
// the command unquoted, so pass plain program names.
bool OnPath(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// A private Xvfb on the first free display number from `number` on; it ends with the
// object.
class XServer {
 public:
  explicit XServer(int number) {
    if (!OnPath("Xvfb")) return;
    while (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0 ||
           access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
      ++number;
    _name = ":" + std::to_string(number);
    std::string program = "Xvfb", noTcp = "-nolisten", tcp = "tcp";
    char* argv[] = {program.data(), _name.data(), noTcp.data(), tcp.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&_pid, argv[0], &files, nullptr, argv, environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&files);
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (auto end = Clock::now() + 10s; _pid > 0 && Clock::now() < end; std::this_thread::sleep_for(50ms)) {
      if (access(socket.c_str(), F_OK) == 0) {
        _ok = true;
        return;
      }
    }
  }
  ~XServer() { Stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Ok() const { return _ok; }
  const std::string& Name() const { return _name; }
  void Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

 private:
  std::string _name;
  pid_t _pid = -1;
  bool _ok = false;
};

// Windowed runs need a display: the session's, else a private Xvfb where one is installed.
// Only the runs that ask for it get it: the other programs of this test keep the
// environment they were started with.
class VirtualDisplay {
 public:
  static bool Available() { return !Name().empty(); }
  static const std::string& Name() {
    static VirtualDisplay display;
    return display._name;
  }

 private:
  VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
      _name = display;
      return;
    }
    _server = std::make_unique<XServer>(100 + static_cast<int>(getpid() % 800));
    if (_server->Ok()) _name = _server->Name();
  }
  std::unique_ptr<XServer> _server;
  std::string _name;
};

TEST(QuitProcessTest, EverySignalQuitsAndSavesHeadlessAndInAWindow) {
  for (bool windowed : {false, true}) {
    if (windowed && !VirtualDisplay::Available()) continue;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE((windowed ? "window, signal " : "headless, signal ") + std::to_string(signal));
      test::TempDir dir;
      std::vector<std::string> args = {"--width", "90", "--height", "160"};
      if (!windowed) args.push_back("--headless");
      GameProcess game(dir, args, windowed ? VirtualDisplay::Name() : "");
      ASSERT_TRUE(game.Started());
      ASSERT_TRUE(game.WaitForOutput("game_start")) << game.Output();
      std::this_thread::sleep_for(200ms);
      kill(game.Pid(), signal);
      ExpectSavedAndClean(game.Wait(), game, dir);
    }
  }
}

// timeout(1) and service managers signal the process and then its group: two signals
// a moment apart are one request to quit, not a second one that kills.
TEST(QuitProcessTest, ASignalDeliveredTwiceAtOnceIsOneQuit) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    test::TempDir dir;
    GameProcess game(dir, {"--headless", "--width", "90", "--height", "160"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForOutput("game_start")) << game.Output();
    kill(game.Pid(), signal);
    std::this_thread::sleep_for(5ms);
    // The pid is still valid even if the first signal has already ended the game: an exited child
    // keeps its number until Wait reaps it.
    kill(game.Pid(), signal);
    ExpectSavedAndClean(game.Wait(), game, dir);
  }
}

TEST(QuitProcessTest, AnOpenEndedHeadlessRunKeepsToTheClock) {
  test::TempDir dir;
  GameProcess game(dir, {"--headless", "--width", "90", "--height", "160"});
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(game.WaitForOutput("game_start")) << game.Output();
  std::this_thread::sleep_for(1s);
  // Taken before the signal. The limit below grows with it: 2 seconds allow 2 * 60 * 1.1 + 5 = 137
  // frames, where the tenth and the 5 make room for timing jitter and for frames drawn until the
  // signal arrives.
  double seconds = std::chrono::duration<double>(Clock::now() - game.StartTime()).count();
  kill(game.Pid(), SIGTERM);
  ASSERT_TRUE(WIFEXITED(game.Wait()));
  std::string out = game.Output();
  auto at = out.find("Host: signal 15 after ");
  ASSERT_NE(at, std::string::npos) << out;
  // atoi reads the digits right after the found text and stops at the first other character, so
  // the frame count needs no further parsing.
  int frames = std::atoi(out.c_str() + at + std::string("Host: signal 15 after ").size());
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, static_cast<int>(seconds * 60 * 1.1) + 5) << "about 60 frames a second, not flat out";
}

TEST(QuitProcessTest, AScreenshotThatCannotBeWrittenFailsTheRunButKeepsTheSave) {
  // The two targets fail at different steps: /dev/full can be opened but refuses the data, while
  // under /proc the file cannot be created at all.
  for (const char* target : {"/dev/full", "/proc/orewheel-shot.png"}) {
    SCOPED_TRACE(target);
    test::TempDir dir;
    // With --frames the run ends by itself, so no signal is needed and the exit code comes from
    // the screenshot.
    GameProcess game(dir, {"--headless", "--frames", "3", "--width", "90", "--height", "160", "--screenshot", target});
    ASSERT_TRUE(game.Started());
    int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << game.Output();
    EXPECT_NE(WEXITSTATUS(status), 0) << game.Output();
    std::string out = game.Output();
    EXPECT_NE(out.find(std::string("error: Screenshot: cannot write ") + target), std::string::npos) << out;
    EXPECT_NE(out.find("Local Data Saved"), std::string::npos) << out;
  }
}

TEST(QuitProcessTest, AWindowClosedFromOutsideQuitsAndSaves) {
  if (!OnPath("xdotool") || !VirtualDisplay::Available()) GTEST_SKIP() << "needs a display and xdotool";
  test::TempDir dir;
  GameProcess game(dir, {"--width", "90", "--height", "160"}, VirtualDisplay::Name());
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(game.WaitForOutput("game_start")) << game.Output();
  std::string close = "export DISPLAY=" + VirtualDisplay::Name() + "; xdotool search --sync --pid " +
                      std::to_string(game.Pid()) + " | head -n 1 | xargs -r xdotool windowclose";
  ASSERT_EQ(std::system(close.c_str()), 0);
  ExpectSavedAndClean(game.Wait(), game, dir);
}

// The display connection breaks under the game: the client killed by the window manager
// (xdotool windowkill) or the X server ending. Xlib would exit with 1 and lose the session.
TEST(QuitProcessTest, ALostDisplayConnectionQuitsAndSaves) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  for (bool serverEnds : {false, true}) {
    if (!serverEnds && !OnPath("xdotool")) continue;
    SCOPED_TRACE(serverEnds ? "the X server ends" : "the client is killed");
    XServer server(900 + static_cast<int>(getpid() % 90));
    ASSERT_TRUE(server.Ok());
    test::TempDir dir;
    GameProcess game(dir, {"--width", "90", "--height", "160"}, server.Name());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForOutput("game_start")) << game.Output();
    std::this_thread::sleep_for(200ms);
    if (serverEnds) {
      server.Stop();
    } else {
      std::string killClient = "export DISPLAY=" + server.Name() + "; xdotool search --sync --pid " +
                               std::to_string(game.Pid()) + " | head -n 1 | xargs -r xdotool windowkill";
      ASSERT_EQ(std::system(killClient.c_str()), 0);
    }
    ExpectSavedAndClean(game.Wait(), game, dir);
    EXPECT_NE(game.Output().find("the display connection is gone"), std::string::npos) << game.Output();
  }
}

// A signal while the game is still reading what it was given (here a recording from a
// pipe that has not been written yet) is a quit like any other: the quit path runs, the
// exit code is 0 and the save already on disk stays as it was.
TEST(QuitProcessTest, ASignalDuringStartUpQuitsAndKeepsTheSave) {
  test::TempDir dir;
  {
    PreferencesStore store(dir.File("saves"));
    store.SetInt("coins", 4321);
    store.SetInt("current_win", 7);
    ASSERT_TRUE(store.Flush());
  }
  const std::string pipe = dir.File("session.rec");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Held open for writing, so the game's open of the pipe goes through and its read waits.
  const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  GameProcess game(dir, {"--replay", pipe});
  ASSERT_TRUE(game.Started());
  // The game's own read-only open: until its exec the child still holds this test's
  // writer (a slow exec, as under emulation, shows it).
  auto reading = [&] {
    const std::string proc = "/proc/" + std::to_string(game.Pid());
    for (int fd = 0; fd < 64; ++fd) {
      char target[512] = {};
      ssize_t n = readlink((proc + "/fd/" + std::to_string(fd)).c_str(), target, sizeof(target) - 1);
      if (n <= 0 || pipe != std::string(target, static_cast<size_t>(n))) continue;
      std::ifstream info(proc + "/fdinfo/" + std::to_string(fd));
      std::string key;
      unsigned flags = O_RDWR;
      while (info >> key && key != "flags:") {
      }
      info >> std::oct >> flags;
      if ((flags & O_ACCMODE) == O_RDONLY) return true;
    }
    return false;
  };
  for (auto end = Clock::now() + 30s; !reading() && Clock::now() < end;) std::this_thread::sleep_for(2ms);
  ASSERT_TRUE(reading()) << game.Output();
  kill(game.Pid(), SIGTERM);
  std::this_thread::sleep_for(100ms);
  std::string recording =
      "orewheel-recording 1\nseed 1\nclock 63871234567890\nmode headless\nsize 90 160\n"
      "scene ApplicationLaunch\nlanguage -\n";
  for (int i = 0; i < 3; ++i) recording += "frame 0.0166666675 0.1\n";
  recording += "end frames 3\n";
  ASSERT_EQ(write(writer, recording.data(), recording.size()), static_cast<ssize_t>(recording.size()));
  close(writer);

  int status = game.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << game.Output();
  EXPECT_NE(game.Output().find("Host: signal 15 after 0 frames"), std::string::npos) << game.Output();
  EXPECT_NE(game.Output().find("Application Quit"), std::string::npos) << game.Output();
  PreferencesStore store(dir.File("saves"));
  EXPECT_EQ(store.GetInt("coins", -1), 4321);
  EXPECT_EQ(store.GetInt("current_win", -1), 7);
}

}  // namespace
}  // namespace ow::app
