# SPDX-License-Identifier: GPL-3.0-or-later
"""The file reference's directive: ``.. kolmar-file:: <data>_00_Basic_Output.txt``
names an output file by its pattern and shows a few lines of the file of that
name that a run of the example wrote at build time (generated/files.json).

Options: ``:folder:`` the run (full, basic, step3, own, sample, tools,
compare) to take the file from; ``:lines:`` the lines to show, e.g.
``1-12, 40-44`` (default 1-12); ``:image:`` show the file as a picture;
``:noexcerpt:`` name the file without showing it; ``:optional:`` a file
that only some builds write (the charts need Qt 6)."""
import json
import os

from docutils import nodes
from docutils.parsers.rst import directives
from sphinx.util import logging
from sphinx.util.docutils import SphinxDirective

from kolmar_patterns import matches
from kolmar_sessions import FOLDERS

logger = logging.getLogger(__name__)


def parse_lines(chosen_lines, count):
    chosen = []
    for part in chosen_lines.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-", 1)
            a = int(a) if a else 1
            b = int(b) if b else count
        else:
            a = b = int(part)
        chosen.append((a, min(b, count)))
    return chosen


class KolmarFile(SphinxDirective):
    required_arguments = 1
    final_argument_whitespace = True
    has_content = False
    option_spec = {
        "folder": directives.unchanged,
        "lines": directives.unchanged,
        "image": directives.flag,
        "noexcerpt": directives.flag,
        "optional": directives.flag,
        "find": directives.unchanged,
        "count": directives.positive_int,
    }

    def run(self):
        pattern = self.arguments[0]
        generated = self.env.config.kolmar_generated
        with open(os.path.join(generated, "files.json"), encoding="utf-8") as f:
            records = json.load(f)
        folder = self.options.get("folder")
        found = [r for r in records if (not folder or r["folder"] == folder) and matches(pattern, r)]
        if not found and "optional" in self.options:
            return []
        if not found:
            logger.warning("no file of the example's runs matches %r%s", pattern,
                           " in the run %r" % folder if folder else "", location=self.get_location())
            return []
        if "noexcerpt" in self.options:
            return []
        rec = found[0]
        rel = "generated/run/%s/%s" % (rec["folder"], rec["name"])
        path = os.path.join(generated, "run", rec["folder"], rec["name"])
        self.env.note_dependency(path)
        intro = nodes.paragraph()
        intro += nodes.Text("From the run of the example: ")
        intro += nodes.literal(text=rec["name"])
        if "image" in self.options:
            return [intro, nodes.image(uri="/" + rel, alt="The picture file %s as the example's run wrote it"
                                       % rec["name"], width="600px")]
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        lines = text.replace("\r\n", "\n").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        chosen_lines = self.options.get("lines", "1-12")
        if "find" in self.options:
            # Lines from the first line holding each text, :count: of them.
            count = self.options.get("count", 12)
            parts = []
            for text in self.options["find"].split(";"):
                text = text.strip()
                at = next((k for k, line in enumerate(lines) if text in line), None)
                if at is None:
                    logger.warning("%s holds no line with %r", rec["name"], text, location=self.get_location())
                    continue
                parts.append("%d-%d" % (at + 1, at + count))
            chosen_lines = ", ".join(parts) or "1-12"
        ranges = parse_lines(chosen_lines, len(lines))
        shown = []
        for a, b in ranges:
            if shown:
                shown.append("...")
            shown.extend(lines[a - 1:b])
        if ranges and ranges[-1][1] < len(lines):
            shown.append("...")
        intro += nodes.Text(" (%d lines; shown: lines %s)" % (len(lines), chosen_lines))
        block = nodes.literal_block("\n".join(shown), "\n".join(shown))
        return [intro, block]


class KolmarText(SphinxDirective):
    """``.. kolmar-text:: console/run_basic.txt`` shows a generated text whole
    (``:optional:``: nothing where the build did not make it)."""
    required_arguments = 1
    final_argument_whitespace = True
    option_spec = {"optional": directives.flag}

    def run(self):
        path = os.path.join(self.env.config.kolmar_generated, self.arguments[0])
        if not os.path.exists(path) and "optional" in self.options:
            return []
        if not os.path.exists(path):
            logger.warning("the generated text %s is missing", self.arguments[0], location=self.get_location())
            return []
        self.env.note_dependency(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read().rstrip("\n")
        return [nodes.literal_block(text, text)]


class KolmarCommands(SphinxDirective):
    """``.. kolmar-commands::`` shows a command session as the reader types
    it (``:folder: source`` or ``example``: where it starts); the manual's
    build runs every such block and compares what it prints
    (docs/tools/run_commands.py, docs/_ext/kolmar_sessions.py)."""
    has_content = True
    option_spec = {"folder": directives.unchanged}

    def run(self):
        folder = self.options.get("folder", "example")
        if folder not in FOLDERS:
            logger.warning("a command session starts in %r, not in one of %s", folder, ", ".join(FOLDERS),
                           location=self.get_location())
        text = "\n".join(self.content)
        block = nodes.literal_block(text, text)
        block["classes"].append("kolmar-commands")
        return [block]


# What each screenshot shows, by its name without the running number and
# the ending; the caption and the picture's alternative text.
SHOWN = {
    "main_start": "The main window at start: the numbered steps on the left, only step 1 and the tools available",
    "main_introduction_panel": "The main window with its introduction panel open",
    "main_after_step1": "The main window after step 1: the data file named, Basic Run available",
    "main_after_basic_run": "The main window after the Basic Run: the six headline values, a first chart and "
                            "the chart buttons",
    "quiz_question": "The quiz line of the main window with its question",
    "quiz_answered": "The quiz window after an answer",
    "chart_1_sxj": "The main window with the chart of the age-stage survival rate s(x,j)",
    "chart_2_stage_net": "Bar chart of the stage net consumption rates z(j)",
    "chart_3_cxj": "The main window with the chart of the age-stage consumption rate c(x,j)",
    "chart_4_cx": "The main window with the chart of the age-specific consumption rate c(x)",
    "chart_5_gxj": "The main window with the chart of the growth probability g(x,j)",
    "chart_6_lx": "The main window with the chart of the age-specific survival rate l(x)",
    "chart_7_lxcx": "The main window with the chart of the age-specific net consumption rate l(x)c(x)",
    "chart_8_stage_net_again": "Bar chart of z(j) again, the chart cycle starting over",
    "chart_9_dxj": "The main window with the chart of the development probability d(x,j)",
    "large_graph": "The Large graph window",
    "large_graph_gij": "Large graph of g(x,j)",
    "large_graph_dij": "Large graph of d(x,j)",
    "large_graph_cij": "Large graph of c(x,j)",
    "large_graph_cx": "Large graph of c(x)",
    "large_graph_lx": "Large graph of l(x)",
    "large_graph_lxcx": "Large graph of l(x)c(x)",
    "large_graph_sij": "Large graph of s(x,j)",
    "results_page_01": "The results window, tab 1: Matrix S, s(x,j)",
    "results_page_02": "The results window, tab 2: Matrix G, g(x,j)",
    "results_page_03": "The results window, tab 3: Matrix D, d(x,j)",
    "results_page_04": "The results window, tab 4: Matrix C, c(x,j)",
    "results_page_05": "The results window, tab 5: Consumption: the stage consumption",
    "results_page_06": "The results window, tab 6: Stage mean: the stage mean statistics",
    "results_page_07": "The results window, tab 7: l(x): survival rate",
    "results_page_08": "The results window, tab 8: c(x): age-specific consumption rate",
    "results_page_09": "The results window, tab 9: k(x)=c(x)*l(x), which shows l(x)c(x)",
    "results_page_10": "The results window, tab 10: Mean consumption",
    "output_files": "The Output files window: the files written, by name",
    "stage_means": "The Means window: the stage means of the Basic Run",
    "main_after_step3a": "The main window after step 3a: psi and omega shown, the P(x) chart available",
    "chart_px": "The main window with the chart of the cumulative conversion rate P(x)",
    "bootstrap_running": "The bootstrap running: progress bar, replicates done and the time left",
    "bootstrap_done_frequency_chart": "After the bootstrap: the frequency chart of the bootstrap C0",
    "boot_results": "The bootstrap results window: the bootstrap mean and SE of C0",
    "main_after_boot_results": "The main window after the bootstrap",
    "compare_form": "The comparison window before a run: the treatments' files, B and the seed",
    "compare_done": "The comparison window after a run: the letters of every parameter",
    "compare_done_pairs": "The comparison window after a run: the pairs of treatments with their differences and p",
    "dataform": "The window of the data file's format",
    "Howto": "The How to window: the steps of an analysis in short",
    "Intro0": "The first introduction window",
    "Intro1": "The second introduction window",
    "Introfrm": "The introduction window of the main window",
    "Druckaus": "The window of the printed outputs",
    "Referenc": "The References window",
    "Quiz": "The Quiz window",
    "Vater": "The window about the method's background",
    "about": "The About window with the version",
    "main_end": "The main window at the end of the walk",
    "life_table_before": "The main window after the Basic Run, step 3b (the life table) available",
    "life_table_done": "The main window after step 3b: the life table's R0, r, lambda, T and GRR, psi and omega",
    "life_table_window_0": "The life-table window, its first page: the parameters",
    "life_table_window_4": "The life-table window, the tab of the reproductive value v(x,j)",
    "life_table_window_6": "The life-table window, its charts: l(x), m(x) and l(x)m(x), e(x,j) and v(x,j)",
    "life_table_bootstrap_done": "The main window after the bootstrap on Kolmar's own samples of the life table",
    "projection_dialog": "The questions of Projection…: the horizon, the start and its size, each with its help",
    "projection_dialog_bands": "The questions of Projection… after the bootstrap: the bands' B and seed",
    "projection_window_0": "The projection window: the figures at day 90 and the table every 10 days",
    "projection_window_1": "The projection window: N_j(t) of every stage and N(t) at every day",
    "projection_window_3": "The projection window: N_j(t) of every stage on a log scale",
    "projection_window_linear": "The projection window: N_j(t) of every stage on a linear scale",
    "projection_running": "The projection window while the bands' sample projections run, with Cancel",
    "projection_cancelled": "The projection window after Cancel: nothing written",
    "projection_window_0_bands": "The projection window after the bootstrap: the figures with their 95% bands",
    "projection_window_4_bands": "The projection window after the bootstrap: N(t) over its percentiles, the 95% band shaded",
    "projection_window_6_bands": "The projection window after the bootstrap: the cumulative consumption with its band",
    "projection": "The browser page's projection: its fields with their help, the figures and the tables",
    "projection-charts": "The browser page's projection charts",
    "projection-phone": "The browser page's projection at a phone's width",
    "projection-charts-phone": "The browser page's projection charts at a phone's width",
    "projection-running": "The browser page's projection while its bands run, with Cancel",
    "projection-bands": "The browser page's projection after the bootstrap: the figures with their 95% bands",
    "projection-bands-charts": "The browser page's projection charts with the 95% band shaded",
    "projection-bands-phone": "The browser page's projection with its bands at a phone's width",
    "projection-bands-charts-phone": "The browser page's projection charts with their bands at a phone's width",
    "loaded": "The browser page after loading",
    "basic-run": "The browser page after the Basic Run",
    "bootstrap": "The browser page's bootstrap with its progress",
    "bootstrap-cancelled": "The browser page after a cancelled bootstrap",
    "result-tables": "The browser page's result tables",
    "result-tables-stage-means": "The browser page's table of stage means",
    "result-tables-scrolled": "A result table scrolled, its heading row and age column in view",
    "result-tables-dark": "The result tables in the dark colour scheme",
    "compare": "The browser page's comparison of treatments",
    "compare-tablet": "The comparison at a tablet's width",
    "data-error": "The browser page showing an error in a data file",
    "chart-values": "A chart on the browser page showing the values at the age under the pointer",
    "charts-dark": "The browser page's charts in the dark colour scheme",
    "step3a-same-samples": "The browser page after step 3a and the bootstrap on the life table's samples",
    "viewer-report": "The main report read in the browser page's viewer, in a fixed-width font",
    "viewer-table": "A data file read in the browser page's viewer as a table",
    "data-file-changed": "The browser page after another data file was chosen",
    "grouping": "The stage grouping on the browser page, its stages chosen from a list",
    "phone-results": "The browser page's results at a phone's width",
    "phone-compare": "The browser page's comparison at a phone's width",
    "phone-data": "The browser page's data file step at a phone's width",
    "phone-files": "The browser page's output files at a phone's width",
    "offline-session": "The browser page offering the kept session back after a reload",
    "offline": "The browser page running a Basic Run offline from the kept session",
    "specific-sample": "The browser page's data file of one specific bootstrap sample",
}

WIDEST_SHOT = 880  # pixels of the page's text column


def shot_key(name):
    """"07_chart_3_cxj.png" -> "chart_3_cxj": the running number and the
    ending left out."""
    stem = name[:-4]
    for sep in "_-":
        head, _, rest = stem.partition(sep)
        if head.isdigit() and rest:
            return rest
    return stem


def caption(name):
    key = shot_key(name)
    return SHOWN.get(key, key.replace("_", " ").replace("-", " ").capitalize())


def png_width(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big") if head[:8] == b"\x89PNG\r\n\x1a\n" else WIDEST_SHOT


class KolmarScreenshots(SphinxDirective):
    """``.. kolmar-screenshots:: desktop`` shows the screenshots the build took
    (or says that this copy was built without them). Arguments after the
    first choose shots by a part of their names; ``:count: N`` shows the first
    N. A picture shows at its own size up to the width of the text; a wider
    one is scaled and links to its full size."""
    required_arguments = 1
    optional_arguments = 20
    option_spec = {"count": directives.positive_int}

    def run(self):
        kind = self.arguments[0]
        wanted = self.arguments[1:]
        generated = self.env.config.kolmar_generated
        with open(os.path.join(generated, "screenshots", kind + ".json"), encoding="utf-8") as f:
            names = json.load(f)
        if not names:
            # Said once a page.
            said = self.env.temp_data.setdefault("kolmar_no_screenshots", set())
            if kind in said:
                return []
            said.add(kind)
            p = nodes.paragraph()
            p += nodes.emphasis(text=(
                "This copy of the manual was built without the desktop program's screenshots; "
                "scripts/build-docs.sh adds them where Qt 6 is installed and the desktop program is built."
                if kind == "desktop" else
                "This copy of the manual was built without the browser version's screenshots; they are "
                "taken by the page's test (node --test web/browser/ after scripts/build-web.sh, as "
                "scripts/test.sh runs them), and scripts/build-docs.sh adds them when that test has run."))
            return [p]
        if "count" in self.options:
            names = names[:self.options["count"]]
        out = []
        for w in wanted or [""]:
            if w and not any(w in name for name in names):
                logger.warning("no %s screenshot is named like %r", kind, w, location=self.get_location())
            for name in names:
                if w in name:
                    out.append(self.figure(kind, name))
                    if w:
                        break
        return out

    def figure(self, kind, name):
        path = os.path.join(self.env.config.kolmar_generated, "screenshots", kind, name)
        width = png_width(path)
        words = caption(name)
        fig = nodes.figure(classes=["kolmar-shot"])
        fig += nodes.image(uri="/generated/screenshots/%s/%s" % (kind, name), alt=words,
                           width="%dpx" % min(width, WIDEST_SHOT))
        if width > WIDEST_SHOT:
            words += " (click the picture for its full size)"
        fig += nodes.caption(text=words)
        return fig


def setup(app):
    app.add_config_value("kolmar_generated", "", "env")
    app.add_directive("kolmar-file", KolmarFile)
    app.add_directive("kolmar-text", KolmarText)
    app.add_directive("kolmar-screenshots", KolmarScreenshots)
    app.add_directive("kolmar-commands", KolmarCommands)
    return {"version": "1", "parallel_read_safe": True, "parallel_write_safe": True}
