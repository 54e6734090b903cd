// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/projection_charts.h"

#include <cmath>

#include "store/errors.h"
#include "store/output_file_names.h"

namespace kolmar::charts {

namespace {

// Series k (1-based): the day and value(t) of every t where it is a number.
template <class Value>
void series(ChartModel& model, int k, const std::string& name, const ProjectionSeries& S, const Value& value)
{
    model.setColumnLabel(2 * k - 1, name);
    model.setColumnLabel(2 * k, name);
    // Step 0 and the last step are both included, which is why drawProjectionChart sets steps + 1
    // rows.
    for (long long t = 0; t <= S.steps; ++t) {
        const double v = value(t);
        // A skipped step leaves its row unwritten. The row follows from t and not from a count of
        // points, so the later values keep their places.
        if (!std::isfinite(v))
            continue;
        // The x value is in days, not steps: with a timeUnit of 0.5, t = 3 goes into row 4 at day
        // 1.5.
        model.setCell(static_cast<int>(t) + 1, 2 * k - 1, static_cast<double>(t) * S.timeUnit);
        model.setCell(static_cast<int>(t) + 1, 2 * k, v);
    }
}

// The order is tied to the band index k in drawProjectionChart, where label k names the values
// read with k.
const char* const kBandLabels[] = {"2.5%", "50%", "97.5%"};

} // namespace

void drawProjectionChart(ChartModel& model, const ProjectionReport& r, const std::vector<std::string>& stageNames,
                         ProjectionChart which)
{
    // The report must hold a series, as the pointer is followed without a test.
    const ProjectionSeries& S = *r.series;
    const int m = S.m;
    model.setChartType(ChartType::XYLine);
    model.setRowCount(static_cast<int>(S.steps) + 1);
    // Clears the band of an earlier drawing into the same model; it is set again only for a report
    // with percentiles.
    model.shadedBand.reset();
    if (which == ProjectionChart::Stages || which == ProjectionChart::StagesLinear) {
        const bool log = which == ProjectionChart::Stages;
        model.setColumnCount(2 * (m + 1));
        setLineChartFrame(model, "Day", log ? "Projected population of each stage (log scale)" : "Projected population of each stage",
             log ? "log10 N_j(t)" : "N_j(t)");
        // j is the 1-based stage number, so stageNames must hold at least m + 1 entries.
        for (int j = 1; j <= m + 1; ++j)
            series(model, j, stageNames[static_cast<std::size_t>(j - 1)], S, [&](long long t) {
                const double n = S.stage(t, j);
                if (!log)
                    return n;
                // A zero has no logarithm; the NaN makes series() skip the point. A count of 100
                // is drawn at 2, a count of 0 leaves a gap.
                return n > 0 ? std::log10(n) : std::nan("");
            });
    } else {
        struct Figure {
            const char* title;
            const char* name;
            // A reference into the projection series, not a copy; it is valid because S outlives
            // this block.
            const std::vector<double>& values;
            // Selects the quantity in the percentile bands. With m = 6, population is 8,
            // consumption 9 and cumulative consumption 10.
            int q;
        };
        const Figure f = which == ProjectionChart::Population    ? Figure{"Projected population size", "N(t)", S.N, m + 2}
                         : which == ProjectionChart::Consumption ? Figure{"Projected consumption per time unit", "C(t)", S.C, m + 3}
                                                                 : Figure{"Projected cumulative consumption",
                                                                          "Cumulative C", S.cumulative, m + 4};
        // Three percentile series and the projection's own line make four column pairs, so 8
        // columns; without bands the line alone needs 2.
        model.setColumnCount(r.bands ? 8 : 2);
        setLineChartFrame(model, "Day", f.title, f.name);
        // The projection's own line last, over its percentiles.
        if (r.bands) {
            for (int k = 0; k < 3; ++k)
                series(model, k + 1, kBandLabels[k], S, [&](long long t) { return r.bands->at(t, f.q, k); });
            // Shades between series 1 and 3, the 2.5% and 97.5% lines added just above;
            // renumbering those series means changing this too.
            model.shadedBand = ChartModel::Band{1, 3, "95% band"};
        }
        series(model, r.bands ? 4 : 1, f.name, S, [&](long long t) { return f.values[static_cast<std::size_t>(t)]; });
    }
    model.visible = true;
}

// Returns the written paths in the order of the table below. The first chart that fails ends the
// run with an OutputError; images written before it stay on the disk.
std::vector<std::string> writeProjectionChartImages(const CohortStore& s, const ProjectionReport& r,
                                                    ImageFormat format)
{
    const std::pair<ProjectionChart, const char*> charts[] = {
        {ProjectionChart::Stages, "projection_stages"},
        {ProjectionChart::Population, "projection_N"},
        {ProjectionChart::Consumption, "projection_C"},
    };
    const std::vector<std::string> names = projectionStageNames(s);
    std::vector<std::string> paths;
    for (const auto& [which, name] : charts) {
        // A new model for each image, so no setting carries over from one chart to the next.
        ChartModel model;
        drawProjectionChart(model, r, names, which);
        const std::string path = s.OutputBase + kChartBegin + name + imageSuffix(format).toStdString();
        if (!exportChart(model, QString::fromStdString(path), format))
            throw OutputError("the chart " + path + " could not be written");
        paths.push_back(path);
    }
    return paths;
}

} // namespace kolmar::charts
