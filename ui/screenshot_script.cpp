/*
 * Defines runScreenshots() to ignore its argument and return 0.
 */
#include "ui/screenshots.h"

namespace kolmar::ui {

int runScreenshots(const QString&)
{
    return 0;
}

} // namespace kolmar::ui
