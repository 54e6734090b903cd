#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the manual covers what the program does:

files     every file that the example's runs wrote (generated/files.json)
          matches the pattern of a section of the file reference
          (a ``.. kolmar-file::`` directive in docs/*.rst);
messages  every text from which the program composes a message (the
          data-file errors, the companion-file errors, the command-line
          errors) stands in the messages chapter (docs/messages.rst);
catalogue every name and family of names of the output files
          (store/output_file_names.h) has its section of the file reference;
options   every command and option that kolmar-cli --help and
          kolmar-cli COMMAND --help list stands in the command-line chapter
          (docs/command-line.rst).

Prints one line per failure and closes with "N passed, N failed", or only
"check_manual: N checks passed" when none failed.
"""
import argparse
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.dirname(HERE)
ROOT = os.path.dirname(DOCS)
sys.path.insert(0, os.path.join(DOCS, "_ext"))
from kolmar_patterns import matches, patterns_in  # noqa: E402

# The sources of the messages. In the first list every text is part of a
# message (the readers of the data file and of the companion's files, whose
# texts name the items they read); in the second only the texts of the
# statements that raise or print an error.
WHOLE_FILES = [
    "store/errors.h",
    "input/data_items.cpp", "input/check_data.cpp", "input/read_data_file.cpp", "input/read_data_file.h",
    "input/item_reader.cpp", "input/spec_boot_sample.cpp", "input/spec_boot_sample.h",
    "predation/sasd_file.cpp", "predation/sasd_file.h",
    "bootstrap/boot_file11.cpp", "bootstrap/boot_file11.h",
]
STATEMENT_FILES = ["cli/*.cpp", "session/*.cpp", "tools/*.cpp", "bootstrap/treatment_comparison.cpp",
                   "bootstrap/boot_driver.cpp", "population/*.cpp", "bootstrap/life_table_*.cpp", "projection/*.cpp"]
RAISING = re.compile(r"\bthrow\b|\bcerr\b|\bfail(At)?\(|\bfileError\(|\bdataError\(|Refusal|\bProgramEnds\(")

# Texts in those files that are not shown to anyone: routine names of the
# flow record, file-name parts (the file reference has them), byte marks.
NOT_MESSAGES = {
    "cancelled", "CheckData2005", "InputDataAforCheckingData", "InputDataA", ".txt",
    "_0_data of spec bootsample_", "\\xFF\\xFE", "\\xFE\\xFF", "kolmar-cli: ",
}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"(?m)^\s*#include.*$|//[^\n]*", "", text)


def literals(text):
    return [m.group(1) for m in LITERAL.finditer(text)]


def message_texts(root):
    found = []
    for rel in WHOLE_FILES:
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            for lit in literals(strip_comments(f.read())):
                found.append((rel, lit))
    for pattern in STATEMENT_FILES:
        for path in sorted(glob.glob(os.path.join(root, pattern))):
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8") as f:
                text = strip_comments(f.read())
            for statement in re.split(r";|\{|\}", text):
                if RAISING.search(statement):
                    for lit in literals(statement):
                        found.append((rel, lit))
    return found


def fragments(literal):
    """The pieces of a text literal as they show: escapes decoded, split at
    line breaks, blanks at the ends removed; pieces without a word skipped."""
    text = literal.replace('\\"', '"').replace("\\\\", "\\")
    out = []
    for piece in re.split(r"\\n|\\r", text):
        piece = piece.strip()
        if piece in NOT_MESSAGES or literal in NOT_MESSAGES:
            continue
        if len(re.findall(r"[A-Za-z]", piece)) < 3:
            continue
        out.append(piece)
    return out


def normalized(text):
    return re.sub(r"\s+", " ", text)


class Result:
    """The checks' outcome; main() prints the failures (the tests of the
    checks look at them and print nothing)."""

    def __init__(self):
        self.passed = 0
        self.failures = []

    @property
    def failed(self):
        return len(self.failures)

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)


def read_docs():
    texts = {}
    for path in sorted(glob.glob(os.path.join(DOCS, "*.rst"))):
        with open(path, encoding="utf-8") as f:
            texts[os.path.basename(path)] = f.read()
    return texts


def check_files(result, generated, docs):
    with open(os.path.join(generated, "files.json"), encoding="utf-8") as f:
        records = json.load(f)
    patterns = [p for text in docs.values() for p in patterns_in(text)]
    result.check(len(records) > 0, "the example's runs wrote no file")
    for r in records:
        result.check(any(matches(p, r) for p in patterns),
                     "the file %r (run %s) has no section in the file reference" % (r["name"], r["folder"]))


CATALOGUE = "store/output_file_names.h"
CONSTANT = re.compile(r'inline constexpr const char\* (k\w+) = "((?:[^"\\]|\\.)*)";')
ENTRY = re.compile(r"\{(k\w+), (true|false)\}")


def catalogue(root):
    """The names of the output files: (name after the base, is a family)."""
    with open(os.path.join(root, CATALOGUE), encoding="utf-8") as f:
        text = strip_comments(f.read())
    names = dict(CONSTANT.findall(text))
    table = text[text.index("kOutputFileNames"):]
    return [(names[k], family == "true") for k, family in ENTRY.findall(table)]


def check_catalogue(result, docs, root):
    patterns = [p for text in docs.values() for p in patterns_in(text)]
    entries = catalogue(root)
    result.check(len(entries) > 0, "%s lists no output file" % CATALOGUE)
    for name, family in entries:
        starts = [b + name for b in ("<data>", "<base>")]
        found = any(p.startswith(b) and (family or p == b) for p in patterns for b in starts)
        result.check(found, "the output file %r%s of %s has no section in the file reference"
                     % (name, " (the beginning of a family)" if family else "", CATALOGUE))


def check_messages(result, docs, root):
    chapter = normalized(docs.get("messages.rst", ""))
    seen = set()
    for rel, lit in message_texts(root):
        for piece in fragments(lit):
            if piece in seen:
                continue
            seen.add(piece)
            result.check(normalized(piece) in chapter,
                         "the message text %r (%s) is not in docs/messages.rst (a text that is shown to "
                         "nobody goes into NOT_MESSAGES of docs/tools/check_manual.py)" % (piece, rel))


def check_options(result, generated, docs):
    chapter = docs.get("command-line.rst", "")
    with open(os.path.join(generated, "help", "all.json"), encoding="utf-8") as f:
        helps = json.load(f)
    for command, text in helps.items():
        result.check(bool(text.strip()), "kolmar-cli %s --help printed nothing" % command)
        if command != "kolmar-cli":
            result.check("kolmar-cli %s" % command in chapter,
                         "the command %r is not in docs/command-line.rst" % command)
        for option in sorted(set(re.findall(r"(?<![\w-])--[a-z0-9][a-z0-9-]*", text))):
            result.check(re.search(r"``%s[ =`]" % re.escape(option), chapter) is not None,
                         "the option %s of %s is not in docs/command-line.rst" % (option, command))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generated", required=True, help="the generated parts (build-docs/src/generated)")
    p.add_argument("--root", default=ROOT, help="the source tree whose messages are checked")
    p.add_argument("checks", nargs="*", default=["files", "messages", "catalogue", "options"])
    a = p.parse_args()
    docs = read_docs()
    result = Result()
    if "files" in a.checks:
        check_files(result, a.generated, docs)
    if "messages" in a.checks:
        check_messages(result, docs, a.root)
    if "catalogue" in a.checks:
        check_catalogue(result, docs, a.root)
    if "options" in a.checks:
        check_options(result, a.generated, docs)
    for what in result.failures:
        print("FAILED: " + what)
    if result.failed:
        print("%d passed, %d failed" % (result.passed, result.failed))
    else:
        print("check_manual: %d checks passed" % result.passed)
    return 1 if result.failed else 0


if __name__ == "__main__":
    sys.exit(main())
