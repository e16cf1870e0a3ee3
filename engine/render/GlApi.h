#pragma once

// The one place the GL back end takes its GL entry points from: libepoxy on the desktop.
// A port to the NDK's GLESv3 changes this include alone.
#include <epoxy/gl.h>  // IWYU pragma: export
