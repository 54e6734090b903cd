// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run --charts: the main window's charts written as images next to
// the outputs and their paths printed; P(x) after step 3a, the frequency chart
// after the bootstrap; a wrong format stops before any work.
#include <QtTest>

#include <QImage>

#include <filesystem>

#include "support/chart_cohort.h"
#include "support/companion_files.h"

using namespace kolmar;
namespace fs = std::filesystem;

namespace {

// Written by the plain run and by the run with step 3a alike, so both tests loop over them; P(x)
// and the C0 frequency chart depend on options and are checked by name. The suffix goes between
// the data file's stem and the extension: ladybird.txt with png gives ladybird_Chart_sxj.png.
const char* const kCurveSuffixes[] = {"_Chart_sxj", "_Chart_gxj", "_Chart_dxj", "_Chart_cxj", "_Chart_lx",
                                      "_Chart_cx",  "_Chart_lxcx", "_Chart_zj"};

std::string firstBytes(const std::string& path, std::size_t n)
{
    // substr shortens n to what is there, so a file with fewer bytes fails the comparison instead
    // of throwing.
    return test::readText(path).substr(0, n);
}

} // namespace

// Each test runs the tool on a data file inside its own temporary directory, because the outputs
// land next to the input.
class CliChartsTest : public QObject {
    Q_OBJECT
private slots:
    void pngAfterTheBasicRun()
    {
        test::TempDir dir;
        const std::string data = dir.file("ladybird.txt");
        fs::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        const auto r = test::runCli({"run", data, "--charts", "png"});
        QVERIFY2(r.status == 0, r.err.c_str());
        for (const char* suffix : kCurveSuffixes) {
            const std::string path = dir.file(std::string("ladybird") + suffix + ".png");
            QVERIFY2(fs::exists(path), suffix);
            // These eight bytes are the PNG signature, so a file that only carries the extension
            // fails here.
            QCOMPARE(firstBytes(path, 8), std::string("\x89PNG\r\n\x1a\n"));
            QVERIFY2(r.out.find("Chart: " + path + "\n") != std::string::npos, r.out.c_str());
        }
        // Neither step 3a nor a bootstrap was asked for, so their two charts must be absent.
        QVERIFY(!fs::exists(dir.file("ladybird_Chart_px.png")));
        QVERIFY(!fs::exists(dir.file("ladybird_Chart_C0_frequency.png")));
        // An image that cannot be decoded loads as a null QImage of width 0 and fails the width
        // check too.
        const QImage image(QString::fromStdString(dir.file("ladybird_Chart_sxj.png")));
        QVERIFY(image.width() > 2000);
        // The headline values still come first.
        QVERIFY(r.out.rfind("Net predat. rate (Co): ", 0) == 0);
    }

    void svgWithStep3aAndBootstrap()
    {
        test::ChartCohort cohort;
        const auto table = test::makeCompanionLifeTable(cohort.s, 11);
        const std::string file10A = cohort.dir.file("life_10A.txt");
        test::writeText(file10A, test::companionFile10A(table));
        const std::string data = cohort.dir.file("cohort.txt");
        // This run has a bootstrap but no step 3a, the next one step 3a but no bootstrap, so each
        // optional chart is tied to its own option.
        const auto own = test::runCli({"run", data, "--charts", "svg", "--bootstrap", "own", "--replicates", "50",
                                       "--seed", "3", "--threads", "1"});
        QVERIFY2(own.status == 0, own.err.c_str());
        const std::string frequency = cohort.dir.file("cohort_Chart_C0_frequency.svg");
        QVERIFY(fs::exists(frequency));
        QVERIFY(test::readText(frequency).find("<svg") != std::string::npos);
        // The frequency chart is written after the bootstrap's own lines.
        QVERIFY(own.out.find("Chart: " + frequency) > own.out.find("Bootstrap SE of C0"));

        const auto step3a = test::runCli({"run", data, "--sasd10a", file10A, "--charts", "svg"});
        QVERIFY2(step3a.status == 0, step3a.err.c_str());
        for (const char* suffix : kCurveSuffixes)
            QVERIFY2(fs::exists(cohort.dir.file(std::string("cohort") + suffix + ".svg")), suffix);
        QVERIFY(fs::exists(cohort.dir.file("cohort_Chart_px.svg")));
    }

    void unknownFormatIsAUsageError()
    {
        test::TempDir dir;
        const std::string data = dir.file("ladybird.txt");
        fs::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        const auto r = test::runCli({"run", data, "--charts", "gif"});
        QCOMPARE(r.status, 2);
        // The missing basic output shows that the format is checked before the run writes its
        // results.
        QVERIFY(!fs::exists(dir.file("ladybird_00_Basic_Output.txt")));
    }
};

QTEST_MAIN(CliChartsTest)
#include "cli_charts_test.moc"
