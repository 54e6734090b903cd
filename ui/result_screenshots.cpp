#include "ui/screenshots.h"
#include "ui/window_hub.h"

namespace kolmar::ui {

void captureResultWindows(ScreenshotSession&, WindowHub&) {}

} // namespace kolmar::ui
