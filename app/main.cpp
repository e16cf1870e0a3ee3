#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/Host.h"
#include "app/QuitSignals.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  // First of all, so a signal while the game starts (the profile loading, the window
  // opening) is a quit through the normal path, not the end of the process.
  ow::app::QuitSignals signals;
  using ow::app::CommandLine;
  using ow::app::ParseResult;
  ParseResult parsed = CommandLine::Parse(argc, argv);
  switch (parsed.action) {
    case ParseResult::Action::Help:
      std::fputs(CommandLine::Usage().c_str(), stdout);
      return 0;
    case ParseResult::Action::Error:
      std::fprintf(stderr, "orewheel: %s\n%s", parsed.error.c_str(), CommandLine::Usage().c_str());
      return 2;
    case ParseResult::Action::Run:
      break;
  }
  ow::Log::SetVerbose(parsed.options.verbose);
  if (parsed.options.validateData) return ow::app::RunDataCheck(ow::app::Host::AssetsDir());
  return ow::app::Host(parsed.options).Run();
}
