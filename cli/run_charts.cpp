// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_charts.h"

#include <cstdlib>
#include <utility>

#include "cli/commands.h"

#ifdef KOLMAR_WITH_CHARTS
#include <QApplication>

#include "charts/chart_images.h"
#include "charts/projection_charts.h"
#endif

namespace kolmar::cli {

#ifdef KOLMAR_WITH_CHARTS

// Writes a run's charts as image files, or, in a build without KOLMAR_WITH_CHARTS, offers the same
// methods as stubs that write nothing and return no paths. checkChartsOption goes first, since the
// writer itself does not check its format text. In the charts build the write methods obtain their
// image format from format(), which creates the Qt application before the first drawing; it then
// lives as long as the writer.
bool chartsAvailable()
{
    return true;
}

// The GUI application the charts are drawn with; without a display it runs
// on the offscreen platform.
struct ChartImageWriter::Gui {
    Gui()
    {
        // Qt allows one application object per process. When one exists it is used, app stays null
        // and the writer does not end it.
        if (QCoreApplication::instance())
            return;
        // QApplication picks its platform while it is constructed, so the variable must be set
        // before that. A platform chosen by the user is kept.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
            std::getenv("WAYLAND_DISPLAY") == nullptr)
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app = std::make_unique<QApplication>(argc, argv);
    }

    // QApplication refers to argc and argv for its whole life. They are declared before app and so
    // are destroyed after it.
    int argc = 1;
    char name[11] = "kolmar-cli";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

ChartImageWriter::ChartImageWriter(std::string format) : format_(std::move(format)) {}

// Defined here because unique_ptr can delete a Gui only where the type is complete; the header
// merely declares it.
ChartImageWriter::~ChartImageWriter() = default;

charts::ImageFormat ChartImageWriter::format()
{
    if (!gui_)
        gui_ = std::make_unique<Gui>();
    // Any text other than "svg" gives PNG.
    return format_ == "svg" ? charts::ImageFormat::Svg : charts::ImageFormat::Png300;
}

std::vector<std::string> ChartImageWriter::writeCurveCharts(const CohortStore& s)
{
    return charts::writeCurveChartImages(s, format());
}

std::vector<std::string> ChartImageWriter::writeFrequencyChart(const CohortStore& s)
{
    return {charts::writeFrequencyChartImage(s, format())};
}

std::vector<std::string> ChartImageWriter::writeProjectionCharts(const CohortStore& s, const ProjectionReport& r)
{
    return charts::writeProjectionChartImages(s, r, format());
}

#else

bool chartsAvailable()
{
    return false;
}

struct ChartImageWriter::Gui {};

ChartImageWriter::ChartImageWriter(std::string format) : format_(std::move(format)) {}

ChartImageWriter::~ChartImageWriter() = default;

std::vector<std::string> ChartImageWriter::writeCurveCharts(const CohortStore&)
{
    return {};
}

std::vector<std::string> ChartImageWriter::writeFrequencyChart(const CohortStore&)
{
    return {};
}

std::vector<std::string> ChartImageWriter::writeProjectionCharts(const CohortStore&, const ProjectionReport&)
{
    return {};
}

#endif

void checkChartsOption(const std::string& format)
{
    if (format.empty())
        return;
    // Tested before the format, so a build without charts gives this message even for "png".
    if (!chartsAvailable())
        throw UsageError("--charts is not available: this kolmar-cli was built without Qt 6 (Widgets, Charts, Svg), "
                         "which draws the charts");
    if (format != "png" && format != "svg")
        throw UsageError("--charts takes png or svg");
}

} // namespace kolmar::cli
