# SPDX-License-Identifier: GPL-3.0-or-later
"""File-name patterns of the file reference: "<data>" stands for the data
file's name without ".txt", any other "<word>" for a part that varies (a
stage, a number, a factor)."""
import re


def pattern_regex(pattern, data):
    parts = re.split(r"(<[^<>]+>)", pattern)
    out = []
    for part in parts:
        if part == "<data>":
            out.append(re.escape(data))
        elif part.startswith("<") and part.endswith(">"):
            out.append(".+?")
        else:
            out.append(re.escape(part))
    return re.compile("".join(out) + r"\Z")


def matches(pattern, record):
    return pattern_regex(pattern, record["data"]).match(record["name"]) is not None


DIRECTIVE = re.compile(r"^\s*\.\. kolmar-file::\s*(.+?)\s*$", re.M)


def patterns_in(text):
    return DIRECTIVE.findall(text)
