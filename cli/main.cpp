#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app{"Kolmar: age-stage, two-sex consumption life-table analysis"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
