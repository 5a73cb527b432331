#!/usr/bin/python3
"""The layer check on small planted trees: each case is a tree of files and what it must say."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")

# (what the case shows, {file: text}, a fault line the check must print, or None for a pass)
CASES = [
    ("a layer may include the layers below it",
     {"model/deck.h": '#include "platform/random.h"\n', "platform/random.h": "",
      "ui/view.cpp": '#include "model/deck.h"\n#include "image/packed.h"\n',
      "image/packed.h": "", "app/main.cpp": '#include "ui/view.cpp"\n'},
     None),
    ("an upward include",
     {"model/card.cpp": '#include "app/settings.h"\n', "app/settings.h": ""},
     "model/card.cpp: includes app/settings.h"),
    ("the perk model may not include the perk screen",
     {"perks/perks.cpp": '#include "perks/ui/window.h"\n', "perks/ui/window.h": ""},
     "perks/perks.cpp: includes perks/ui/window.h"),
    ("nothing but the tests includes the art generator",
     {"ui/view.cpp": '#include "assets/painter.h"\n', "assets/painter.h": ""},
     "ui/view.cpp: includes assets/painter.h"),
    ("the art generator does not reach into the screens",
     {"assets/painter.cpp": '#include "ui/theme.h"\n', "ui/theme.h": ""},
     "assets/painter.cpp: includes ui/theme.h"),
    ("tests include anything",
     {"tests/x_test.cpp": '#include "app/brevask.h"\n#include "assets/p.h"\n',
      "app/brevask.h": "", "assets/p.h": ""},
     None),
    ("Qt in a Qt-free layer",
     {"platform/files.cpp": "#include <QFile>\n"},
     "platform/files.cpp: includes <QFile>"),
    ("folders of ui/ that include each other",
     {"ui/play/a.cpp": '#include "ui/dialogs/b.h"\n', "ui/dialogs/b.h": "",
      "ui/dialogs/c.cpp": '#include "ui/play/d.h"\n', "ui/play/d.h": ""},
     "folders of ui/ include each other: ui/dialogs -> ui/play -> ui/dialogs"),
    ("a cycle through ui/ itself",
     {"ui/factory.cpp": '#include "ui/play/pile.h"\n', "ui/play/pile.h": '#include "ui/f.h"\n',
      "ui/f.h": ""},
     "folders of ui/ include each other: ui -> ui/play -> ui"),
    ("headers that are not ours are left alone",
     {"model/deck.cpp": '#include "generated/version.h"\n#include <vector>\n'},
     None),
]


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for what, files, fault in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                for name, text in files.items():
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).write_text(text)
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True,
                                     text=True, check=False)
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stdout)
                    self.assertEqual(run.stdout, "")
                else:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertIn(fault, run.stdout)


if __name__ == "__main__":
    unittest.main()
