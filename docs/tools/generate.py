#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the generated parts of the manual into OUT (build-docs/src/generated).

Every step of Kolmar is run on the bundled example with kolmar-cli, each in a
folder of its own under OUT/run; OUT/files.json lists every file a step wrote
(the file reference of the manual shows excerpts of them and
docs/tools/check_manual.py checks that each has a section). The help texts of
kolmar-cli go to OUT/help, what the commands print to OUT/console, and the
screenshots of the desktop program (kolmar --screenshots) and of the browser
version (build-web/screenshots) to OUT/screenshots with an .rst file each that
shows them.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")
HERE_TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = "ladybird.txt"
FILE10A = "ladybird-lifetable-10A.txt"
FILE11 = "ladybird-lifetable-11_Boot_samples.txt"
FECUNDITY = "ladybird-fecundity.txt"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


class Runner:
    def __init__(self, cli, out):
        self.cli = cli
        self.out = out
        self.files = []  # {"folder", "data", "name"}

    def folder(self, name, copies=(DATA,)):
        path = os.path.join(self.out, "run", name)
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(path)
        for c in copies:
            shutil.copy(os.path.join(EXAMPLES, c), path)
        return path

    def run(self, folder, args, console=None, data=DATA, expect=0):
        """Runs kolmar-cli in folder; records the files it wrote."""
        before = set(os.listdir(folder))
        r = subprocess.run([self.cli] + args, cwd=folder, capture_output=True, timeout=900, env=quiet_env())
        out = r.stdout.decode("latin-1").replace("\r\n", "\n")
        err = r.stderr.decode("latin-1").replace("\r\n", "\n")
        if r.returncode != expect:
            sys.exit("generate: kolmar-cli %s gave status %d, not %d\n%s%s"
                     % (" ".join(args), r.returncode, expect, out, err))
        shown = "$ kolmar-cli " + " ".join(quote(a) for a in args) + "\n" + out + err
        if console:
            write(os.path.join(self.out, "console", console + ".txt"), shown)
        base = os.path.splitext(data)[0]
        for name in sorted(set(os.listdir(folder)) - before):
            self.files.append({"folder": os.path.basename(folder), "data": base, "name": name})
        return out, err


def quiet_env():
    """The environment of the programs: offscreen Qt with a runtime folder of
    its own, so that Qt adds no notice of its own to what they print."""
    runtime = os.path.join(tempfile.gettempdir(), "kolmar-docs-runtime-%d" % os.getuid())
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    return env


def quote(a):
    return '"%s"' % a if (" " in a or not a) else a


def file10_from_10a(text):
    """The step 3 version of the companion file: its age rows hold only x, R(x)."""
    lines = text.splitlines()
    for k, line in enumerate(lines):
        if line.startswith('"Age, l(x), m(x), R(x)"'):
            rows = []
            for row in lines[k + 1:]:
                f = row.split(",")
                rows.append(f[0] + "," + f[3] if len(f) == 4 else row)
            return "\r\n".join(lines[:k] + ['"Age, R(x)"'] + rows) + "\r\n"
    sys.exit("generate: the age rows of %s were not found" % FILE10A)


def sample_record(n):
    drawn = [((7 * i) % n) + 1 for i in range(n)]
    lines = ['"Ladybird beetle fed on cotton aphids at 25 C"', '"Aphid density 200 per day; 16L:8D"',
             '"Kolmar example cohort"', '"Cohort",%d' % n, '"Sample size",%d' % n, '"Sample no.",17',
             ",".join(str(d) for d in drawn), '"Lambda",1.1259', '"r",0.1186']
    return "\r\n".join(lines) + "\r\n"


def run_steps(r, with_charts):
    # Steps 1, 2, 3a, the stable tables and step 4 on the same samples.
    d = r.folder("full", (DATA, FILE10A, FILE11))
    args = ["run", DATA, "--flow", "--sasd10a", FILE10A, "--stable-tables", "--bootstrap", "same",
            "--file11", FILE11, "--detailed", "--normal-curves"]
    if with_charts:
        args += ["--charts", "png"]
    r.run(d, args, console="run_full")

    # The life table from the example's egg record: the template to fill in,
    # then the whole analysis in one run (the life table, step 3a on its own
    # file 10A, the bootstrap on the same samples).
    d = r.folder("lifetable", (DATA, FECUNDITY))
    r.run(d, ["fecundity-template", DATA], console="fecundity_template")
    r.run(d, ["run", DATA, "--fecundity", FECUNDITY, "--stable-tables", "--bootstrap", "same", "--replicates", "1000",
              "--seed", "2025", "--threads", "2"], console="run_fecundity")

    # The projection over 90 days from 10 eggs, with its bands.
    d = r.folder("projection", (DATA, FECUNDITY))
    args = ["run", DATA, "--fecundity", FECUNDITY, "--project", "90", "--bootstrap", "same", "--replicates", "1000",
            "--seed", "2025", "--threads", "2"]
    if with_charts:
        args += ["--charts", "png"]
    r.run(d, args, console="run_projection")

    # Steps 1 and 2 alone: what a first analysis prints.
    d = r.folder("basic")
    r.run(d, ["run", DATA], console="run_basic")
    r.run(d, ["check", DATA], console="check")

    # Step 3 with the plain companion file no. 10.
    d = r.folder("step3", (DATA, FILE10A))
    with open(os.path.join(d, FILE10A), encoding="latin-1", newline="") as f:
        file10 = file10_from_10a(f.read())
    os.remove(os.path.join(d, FILE10A))
    with open(os.path.join(d, "ladybird-lifetable-10.txt"), "w", encoding="latin-1", newline="") as f:
        f.write(file10)
    r.run(d, ["run", DATA, "--sasd", "ladybird-lifetable-10.txt"], console="run_step3")

    # Step 4 on its own samples.
    d = r.folder("own")
    r.run(d, ["run", DATA, "--bootstrap", "own", "--replicates", "1000", "--seed", "2024", "--threads", "2"],
          console="run_own")

    # The data file of one bootstrap sample of the life table.
    d = r.folder("sample")
    with open(os.path.join(d, "ladybird-sample-record.txt"), "w", encoding="latin-1", newline="") as f:
        f.write(sample_record(40))
    r.run(d, ["sample", DATA, "--record", "ladybird-sample-record.txt"], console="sample")

    # The data-file tools.
    d = r.folder("tools")
    r.run(d, ["group", DATA, "--start", "2", "--end", "5", "--name", "Larva"], console="group")
    r.run(d, ["rescale", DATA, "--multiplier", "0.1"], console="rescale")
    r.run(d, ["split", DATA, "--factor", "2"], console="split")

    # Two treatments compared: the example and a copy with half the consumption.
    d = r.folder("compare")
    out, _ = r.run(d, ["rescale", DATA, "--multiplier", "0.5"])
    written = out.strip().splitlines()[-1]
    halved = os.path.join(d, "ladybird-halved.txt")
    os.replace(os.path.join(d, os.path.basename(written)), halved)
    r.files = [f for f in r.files if f["folder"] != "compare"]
    r.run(d, ["compare", DATA, "ladybird-halved.txt", "--replicates", "2000", "--seed", "7", "--threads", "2"],
          console="compare")


def run_help(r):
    """The help texts of kolmar-cli and of each command it lists."""
    # The program is called by its name, as the help texts show it.
    res = subprocess.run(["kolmar-cli", "--help"], executable=r.cli, capture_output=True, timeout=60)
    main_help = res.stdout.decode("latin-1")
    commands, listing = [], False
    for line in main_help.splitlines():
        if line.strip().lower().startswith("subcommands"):
            listing = True
        elif listing and line.startswith("  ") and line.strip():
            commands.append(line.split()[0])
        elif listing and line.strip():
            listing = False
    if not commands:
        sys.exit("generate: kolmar-cli --help lists no command")
    texts = {"kolmar-cli": main_help}
    rst = []
    for c in [None] + commands:
        if c is not None:
            res = subprocess.run(["kolmar-cli", c, "--help"], executable=r.cli, capture_output=True, timeout=60)
            texts[c] = res.stdout.decode("latin-1")
        title = "kolmar-cli %s--help" % ("" if c is None else c + " ")
        rst += [title, "^" * len(title), "", ".. kolmar-text:: help/%s.txt" % (c or "kolmar-cli"), ""]
        write(os.path.join(r.out, "help", (c or "kolmar-cli") + ".txt"), texts[c or "kolmar-cli"])
    write(os.path.join(r.out, "help", "all.json"), json.dumps(texts, indent=1))
    write(os.path.join(r.out, "help.rst"), "\n".join(rst))


def error_examples(r):
    """What the command line shows for a faulty data file (code C3)."""
    d = r.folder("errors", ())
    with open(os.path.join(EXAMPLES, DATA), encoding="latin-1", newline="") as f:
        text = f.read()
    # Individual 2, a female, loses her adult stage: her last duration becomes negative.
    lines = text.split("\n")
    for k, line in enumerate(lines):
        if line.lstrip().startswith("2,F,"):
            fields = line.rstrip("\r").rstrip(",").split(",")
            fields[-1] = "-" + fields[-1].strip()
            lines[k] = ",".join(fields) + ",\r"
            break
    with open(os.path.join(d, "ladybird-typo.txt"), "w", encoding="latin-1", newline="") as f:
        f.write("\n".join(lines))
    r.run(d, ["check", "ladybird-typo.txt"], console="error_c3", data="ladybird-typo.txt", expect=3)
    r.files = [f for f in r.files if f["folder"] != "errors"]


def manual_examples(r):
    """The data files of the chapter on recording the data are checked."""
    src = os.path.join(os.path.dirname(HERE_TOOLS), "examples")
    d = r.folder("manual-examples", ())
    for name in sorted(os.listdir(src)):
        if name.endswith(".txt"):
            shutil.copy(os.path.join(src, name), d)
            args = ["check", name] + (["--time-unit", "0.5"] if name.startswith("half-day") else [])
            r.run(d, args, console="example_" + name[:-4], data=name)
    r.files = [f for f in r.files if f["folder"] != "manual-examples"]


def screenshots(out, gui, web_dir):
    shots = os.path.join(out, "screenshots")
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(os.path.join(shots, "desktop"))
    os.makedirs(os.path.join(shots, "web"))
    desktop = []
    if gui:
        tmp = os.path.join(out, "shots-tmp")
        shutil.rmtree(tmp, ignore_errors=True)
        os.makedirs(tmp)
        res = subprocess.run([gui, "--screenshots", tmp], cwd=ROOT, env=quiet_env(), capture_output=True,
                             timeout=900)
        if res.returncode != 0:
            sys.exit("generate: kolmar --screenshots gave status %d\n%s" % (res.returncode, res.stderr.decode()))
        for name in sorted(os.listdir(tmp)):
            if name.endswith(".png"):
                shutil.copy(os.path.join(tmp, name), os.path.join(shots, "desktop", name))
                desktop.append(name)
            elif name == "dialogs.txt":
                shutil.copy(os.path.join(tmp, name), os.path.join(out, "console", "dialogs.txt"))
        shutil.rmtree(tmp)
    web = []
    if web_dir and os.path.isdir(web_dir):
        for name in sorted(os.listdir(web_dir)):
            if name.endswith(".png"):
                shutil.copy(os.path.join(web_dir, name), os.path.join(shots, "web", name))
                web.append(name)
    write(os.path.join(out, "screenshots", "desktop.json"), json.dumps(desktop))
    write(os.path.join(out, "screenshots", "web.json"), json.dumps(web))


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--cli", required=True, help="kolmar-cli")
    p.add_argument("--gui", help="kolmar, the desktop program (its screenshots)")
    p.add_argument("--web-shots", help="the browser test's screenshots (build-web/screenshots)")
    p.add_argument("--charts", action="store_true", help="kolmar-cli writes charts (built with Qt)")
    p.add_argument("--out", required=True)
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    cli = os.path.abspath(a.cli)
    r = Runner(cli, os.path.abspath(a.out))
    run_help(r)
    run_steps(r, a.charts)
    error_examples(r)
    manual_examples(r)
    screenshots(os.path.abspath(a.out), os.path.abspath(a.gui) if a.gui else None, a.web_shots)
    write(os.path.join(a.out, "files.json"), json.dumps(r.files, indent=1))
    print("generate: %d output files of the example, help, console texts and screenshots in %s"
          % (len(r.files), a.out))


if __name__ == "__main__":
    main()
