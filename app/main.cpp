#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/Host.h"
#include "app/QuitSignals.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // A level is hundreds of thousands of small objects made and freed together. With
  // glibc's fast bins every free that joins a large free block walks the whole of them
  // again (malloc_consolidate), most of the cost of unloading a level and of quitting;
  // without them the same frees go through the per-thread cache and the ordinary bins.
  mallopt(M_MXFAST, 0);
#endif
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
  if (parsed.options.validateData) return ow::app::RunDataCheck(ow::app::Host::AssetsDir(parsed.options.assetsDir));
  return ow::app::Host(parsed.options).Run();
}
