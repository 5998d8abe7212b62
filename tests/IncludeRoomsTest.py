#!/usr/bin/env python3
"""What tools/check-includes.py refuses, on small trees of its rooms made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest
from importlib.util import module_from_spec, spec_from_file_location

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools",
                       "check-includes.py")


def load_checker():
    spec = spec_from_file_location("check_includes", CHECKER)
    module = module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


ROOMS = load_checker().ROOMS

# Headers every tree holds, for the cases to include.
HEADERS = ["scoring/Sheet.h", "datafile/format/Line.h", "datafile/io/File.h", "graphics/Page.h",
           "shell/services/Prompts.h", "shell/printing/Print.h"]

# Each case: the file it adds, that file's includes, and the fault expected (None: clean).
CASES = [
    ("the layers and libraries as they should be", "shell/mainwindow/Window.cpp",
     ['"graphics/Page.h"', '"datafile/format/Line.h"', '"shell/services/Prompts.h"',
      "<QString>", "<vector>", "<sys/stat.h>"], None),
    ("a header of ours in angle brackets", "shell/mainwindow/Window.cpp",
     ["<shell/services/Prompts.h>"], "<shell/services/Prompts.h> is a file of ours"),
    ("a header of ours in angle brackets that is not there", "cli/Main.cpp",
     ["<datafile/Nothing.h>"], "<datafile/Nothing.h> is a file of ours"),
    ("the pictures using the data files", "graphics/Chart.cpp", ['"datafile/format/Line.h"'],
     "a room beside graphics/"),
    ("a room inside the pictures using one inside the data files", "graphics/pdf/Writer.cpp",
     ['"datafile/io/File.h"'], "a room beside graphics/pdf/"),
    ("the data files using the pictures", "datafile/io/Save.cpp", ['"graphics/Page.h"'],
     "a room beside datafile/io/"),
    ("a room inside the pictures using the pictures", "graphics/pdf/Writer.cpp",
     ['"graphics/Page.h"'], "a room above graphics/pdf/"),
    ("a room using one above it", "scoring/Score.cpp", ['"datafile/io/File.h"'],
     "a room above scoring/"),
    ("one window using another", "shell/help/Topics.cpp", ['"shell/printing/Print.h"'],
     "a room beside shell/help/"),
    ("an include not named from the top", "graphics/Chart.cpp", ['"Page.h"'],
     '"Page.h" does not name a file of ours'),
]


def write(root, path, text=""):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


class IncludeRooms(unittest.TestCase):
    def test_each_case(self):
        for what, path, includes, fault in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory(prefix="部屋の検査-") as root:
                for room in ROOMS:
                    os.makedirs(os.path.join(root, room), exist_ok=True)
                for header in HEADERS:
                    write(root, header, "#pragma once\n")
                write(root, path, "".join(f"#include {name}\n" for name in includes))
                run = subprocess.run([sys.executable, CHECKER, root], capture_output=True,
                                     text=True, check=False)
                if fault is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                else:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertTrue(run.stdout.startswith(f"{path}: "), run.stdout)
                    self.assertIn(fault, run.stdout)
                    self.assertEqual(run.stdout.count("\n"), 1, run.stdout)


if __name__ == "__main__":
    unittest.main()
