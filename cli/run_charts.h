// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run ... --charts png|svg: the main window's charts written as
// image files next to the outputs (see charts/chart_images.h; P(x) after
// --sasd or --sasd10a, the bootstrap C0 after --bootstrap), ".png" (300 dpi)
// or ".svg".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "session/projection.h"
#include "store/cohort_store.h"

#ifdef KOLMAR_WITH_CHARTS
#include "charts/chart_export.h"
#endif

namespace kolmar::cli {

// Whether this kolmar-cli can draw charts (it was built with Qt).
bool chartsAvailable();

// Fails with a usage error when the charts cannot be drawn or the format is
// not "png" or "svg"; called before any work is done.
void checkChartsOption(const std::string& format);

// Writes the charts of one run in the given format. The drawing machinery
// (a GUI application, offscreen when there is no display) starts with the
// first image and ends with the writer. An image that cannot be written
// fails with an output error.
class ChartImageWriter {
public:
    explicit ChartImageWriter(std::string format);
    ~ChartImageWriter();
    ChartImageWriter(const ChartImageWriter&) = delete;
    ChartImageWriter& operator=(const ChartImageWriter&) = delete;

    // The curve charts of the main window drawn from the store, in the order
    // of its buttons (P(x) only after step 3 or 3a); returns the paths written.
    std::vector<std::string> writeCurveCharts(const CohortStore& s);
    // The frequency chart of the bootstrap C0.
    std::vector<std::string> writeFrequencyChart(const CohortStore& s);
    // The projection's charts (charts/projection_charts.h).
    std::vector<std::string> writeProjectionCharts(const CohortStore& s, const ProjectionReport& r);

private:
    struct Gui;
#ifdef KOLMAR_WITH_CHARTS
    // Starts the drawing machinery on first use; the format of the images.
    charts::ImageFormat format();
#endif
    std::string format_;
    std::unique_ptr<Gui> gui_;
};

} // namespace kolmar::cli
