#!/usr/bin/python3
"""Fails on an include that runs against the layers, or on a cycle between folders of ui/.

Each source folder belongs to a layer; a file may include its own layer and the layers below it,
never one above. The layers, lowest first:
  platform/ -> model/ -> perks/ (its model) -> image/ -> ui/ -> perks/ui/ -> app/ -> bench/, fuzz/
assets/ (the art generator) stands on its own: it draws from the models and writes through
image/, the one library it shares with ui/, and nothing but the tests includes it. Tests may
include anything. Usage: check_layers.py <repository root>
"""

import pathlib
import re
import sys
from collections import defaultdict

# Layer of each top folder, lowest first; a folder may include folders of lower or equal rank.
RANKS = {
    "platform": 0,
    "model": 1,
    "perks": 2,
    "image": 3,
    "ui": 4,
    "perks/ui": 5,
    "app": 6,
    "bench": 7,
    "fuzz": 7,
}
# What the art generator may include beside its own folder: the tables it draws and the packed
# image format it writes.
ASSETS_MAY_INCLUDE = {"platform", "model", "perks", "image"}
# Folders whose files only run as tests or tools and may include any layer.
FREE = {"tests"}
# Qt never enters these layers.
QT_FREE = {"platform", "model", "perks"}

SOURCE_SUFFIXES = {".h", ".cpp"}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]+(?:/[A-Za-z]+)?)>", re.MULTILINE)


def layer_of(path):
    """The layer a file or include path belongs to: perks/ui before perks, else its top folder."""
    parts = pathlib.PurePosixPath(path).parts
    if parts[:2] == ("perks", "ui"):
        return "perks/ui"
    return parts[0]


def ui_folder_of(path):
    """The folder of ui/ a file lies in ("ui" for ui/ itself), or None outside ui/."""
    parts = pathlib.PurePosixPath(path).parts
    if parts[0] != "ui":
        return None
    return "/".join(parts[:2]) if len(parts) > 2 else "ui"


def allowed(source, target):
    source_layer, target_layer = layer_of(source), layer_of(target)
    if source_layer in FREE or source_layer == target_layer:
        return True
    if source_layer == "assets":
        return target_layer in ASSETS_MAY_INCLUDE
    if target_layer == "assets":
        return False
    if source_layer not in RANKS or target_layer not in RANKS:
        return False
    return RANKS[target_layer] <= RANKS[source_layer]


def find_cycle(edges):
    """One cycle in the graph of folders as a list of folders, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for after in sorted(edges[node]):
            if state.get(after) == "open":
                return stack[stack.index(after):] + [after]
            if after not in state:
                found = visit(after)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def sources(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if relative.parts[0] in {"build", ".git"} or path.suffix not in SOURCE_SUFFIXES:
            continue
        yield relative


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    ui_edges = defaultdict(set)
    ui_examples = {}
    for relative in sources(root):
        text = (root / relative).read_text(encoding="utf-8")
        source = relative.as_posix()
        for target in PROJECT_INCLUDE.findall(text):
            if not (root / target).exists():
                continue  # a generated or system header, not one of ours
            if not allowed(source, target):
                faults.append(f"{source}: includes {target}, a layer above or beside it")
            source_ui, target_ui = ui_folder_of(source), ui_folder_of(target)
            if source_ui and target_ui and source_ui != target_ui:
                ui_edges[source_ui].add(target_ui)
                ui_examples.setdefault((source_ui, target_ui), f"{source} -> {target}")
        if layer_of(source) in QT_FREE:
            for header in QT_INCLUDE.findall(text):
                faults.append(f"{source}: includes <{header}>, but its layer is free of Qt")
    cycle = find_cycle(ui_edges)
    if cycle:
        steps = [ui_examples[(a, b)] for a, b in zip(cycle, cycle[1:])]
        faults.append("folders of ui/ include each other: " + " -> ".join(cycle) + " (" +
                      "; ".join(steps) + ")")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
