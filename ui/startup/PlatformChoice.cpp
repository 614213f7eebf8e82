#include "PlatformChoice.h"

#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

void ChoosePlatform() {
    if (IsSet("QT_QPA_PLATFORM") || !IsSet("WAYLAND_DISPLAY") || !IsSet("DISPLAY")) return;
    // Qt tries the platforms in this order.
    setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}
