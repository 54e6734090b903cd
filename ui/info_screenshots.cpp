#include "ui/screenshots.h"
#include "ui/window_hub.h"

namespace kolmar::ui {

void captureInformationWindows(ScreenshotSession&, WindowHub&) {}

} // namespace kolmar::ui
