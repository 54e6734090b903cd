#include "cli/run_charts.h"

#include <cstdlib>
#include <memory>

#include "cli/commands.h"
#include "store/errors.h"

#ifdef KOLMAR_WITH_CHARTS
#include <QApplication>

#include "charts/chart_export.h"
#include "charts/life_table_charts.h"
#endif

namespace kolmar::cli {

#ifdef KOLMAR_WITH_CHARTS

bool chartsAvailable()
{
    return true;
}

namespace {

// The charts need a GUI application; without a display they draw offscreen.
std::unique_ptr<QApplication> guiApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "kolmar-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

struct ChartFile {
    charts::CurveChart chart;
    const char* suffix;
};

// In the order of the main window's chart buttons, then the bars of z(j).
const ChartFile kChartFiles[] = {
    {charts::CurveChart::Sxj, "_Chart_sxj"}, {charts::CurveChart::Gxj, "_Chart_gxj"},
    {charts::CurveChart::Dxj, "_Chart_dxj"}, {charts::CurveChart::Cxj, "_Chart_cxj"},
    {charts::CurveChart::Lx, "_Chart_lx"},   {charts::CurveChart::Cx, "_Chart_cx"},
    {charts::CurveChart::LxCx, "_Chart_lxcx"}, {charts::CurveChart::Px, "_Chart_px"},
    {charts::CurveChart::StageNet, "_Chart_zj"},
};

class ChartWriter {
public:
    ChartWriter(const CohortStore& s, const std::string& format)
        : app_(guiApplication()), s_(s),
          image_(format == "svg" ? charts::ImageFormat::Svg : charts::ImageFormat::Png300),
          extension_(charts::imageSuffix(image_).toStdString())
    {
    }

    void write(const charts::ChartModel& model, const std::string& suffix)
    {
        const std::string path = s_.OutputBase + suffix + extension_;
        if (!charts::exportChart(model, QString::fromStdString(path), image_))
            throw OutputError("the chart " + path + " could not be written");
        written_.push_back(path);
    }
    const std::vector<std::string>& written() const { return written_; }

private:
    std::unique_ptr<QApplication> app_;
    const CohortStore& s_;
    charts::ImageFormat image_;
    std::string extension_;
    std::vector<std::string> written_;
};

} // namespace

std::vector<std::string> writeCurveChartImages(const CohortStore& s, const std::string& format)
{
    ChartWriter writer(s, format);
    // One chart model drawn in turn, as the main window's curve chart is.
    charts::ChartModel model;
    for (const ChartFile& f : kChartFiles) {
        if (f.chart == charts::CurveChart::Px && s.SasdRead != "Yes")
            continue;
        charts::drawCurveChart(model, s, f.chart);
        writer.write(model, f.suffix);
    }
    return writer.written();
}

std::vector<std::string> writeFrequencyChartImage(const CohortStore& s, const std::string& format)
{
    ChartWriter writer(s, format);
    charts::ChartModel model;
    charts::drawFrequencyChart(model, s);
    writer.write(model, "_Chart_C0_frequency");
    return writer.written();
}

#else

bool chartsAvailable()
{
    return false;
}

std::vector<std::string> writeCurveChartImages(const CohortStore&, const std::string&)
{
    return {};
}

std::vector<std::string> writeFrequencyChartImage(const CohortStore&, const std::string&)
{
    return {};
}

#endif

void checkChartsOption(const std::string& format)
{
    if (format.empty())
        return;
    if (!chartsAvailable())
        throw UsageError("--charts is not available: this kolmar-cli was built without Qt 6 (Widgets, Charts, Svg), "
                         "which draws the charts");
    if (format != "png" && format != "svg")
        throw UsageError("--charts takes png or svg");
}

} // namespace kolmar::cli
