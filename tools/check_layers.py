#!/usr/bin/env python3
"""Checks the walls between the libraries of src/.

- Every source file under src/ belongs to a library: the CMakeLists.txt of its folder (or a folder above)
  names it in add_library(...) or target_sources(...).
- No file includes a file of a library above its own (see ALLOWED).
- The module graph has no cycle: a header and its source file are one module, an #include an arrow.
- No file of vesk_state includes a Qt Widgets header.

Exit status 0 when all hold; otherwise each breach is printed and the status is 1. With --report the
module cycles are listed with their sizes, and the lines per library are counted.
"""

import argparse
import re
import sys
from pathlib import Path

# What each library may include besides itself.
ALLOWED = {
    "vesk_config": set(),
    "vesk_wire": set(),
    "vesk_net": {"vesk_config", "vesk_wire"},
    "vesk_state": {"vesk_config", "vesk_wire", "vesk_net"},
    "vesk_ui": {"vesk_config", "vesk_wire", "vesk_net", "vesk_state"},
    "vesk_frame": {"vesk_config", "vesk_wire", "vesk_net", "vesk_state", "vesk_ui"},
    "vesk": {"vesk_config", "vesk_wire", "vesk_net", "vesk_state", "vesk_ui", "vesk_frame"},
    # The web engine plugin sees only its own files and the plugin interface it shares with vesk_ui.
    "vesk_webview": set(),
}

SOURCE_SUFFIXES = (".cpp", ".h")
LIST_COMMAND = re.compile(r"\b(add_library|add_executable|target_sources)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "PRIVATE", "PUBLIC"}
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLE_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)


def owners_from_cmake(src: Path) -> dict[Path, set[str]]:
    owners: dict[Path, set[str]] = {}
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        text = re.sub(r"#[^\n]*", "", cmake.read_text())
        for _, body in LIST_COMMAND.findall(text):
            words = body.split()
            if not words:
                continue
            library = words[0]
            for word in words[1:]:
                if word in KEYWORDS or not word.endswith(SOURCE_SUFFIXES) or "$" in word:
                    continue
                path = (cmake.parent / word).resolve()
                owners.setdefault(path, set()).add(library)
    return owners


def resolve(include: str, including: Path, src: Path) -> Path | None:
    for base in (including.parent, src):
        candidate = (base / include).resolve()
        if candidate.is_file():
            return candidate
    return None


def module(path: Path, src: Path) -> str:
    return str(path.relative_to(src).with_suffix(""))


def strongly_connected(graph: dict[str, set[str]]) -> list[list[str]]:
    """Tarjan's algorithm, iterative; returns the components with more than one module."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    on_stack: set[str] = set()
    stack: list[str] = []
    found: list[list[str]] = []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter
                    counter += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, ())))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def widget_headers(directories: list[str]) -> set[str]:
    names: set[str] = set()
    for directory in directories:
        path = Path(directory)
        if path.name == "QtWidgets" and path.is_dir():
            names.update(entry.name for entry in path.iterdir() if entry.name.startswith("Q") and "." not in entry.name)
    return names


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("src", type=Path, help="the source folder (src/)")
    parser.add_argument("--qt-include-dirs", default="",
                        help="Qt include folders separated by ';' (the QtWidgets one names the widget headers)")
    parser.add_argument("--report", action="store_true", help="also list the cycles' sizes and lines per library")
    args = parser.parse_args()
    src = args.src.resolve()

    owners = owners_from_cmake(src)
    widgets = widget_headers([d for d in args.qt_include_dirs.split(";") if d])
    breaches: list[str] = []
    graph: dict[str, set[str]] = {}
    lines: dict[str, int] = {}

    files = sorted(p.resolve() for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())
    for path in files:
        name = path.relative_to(src)
        libraries = owners.get(path)
        if not libraries:
            breaches.append(f"{name}: listed in no library")
            continue
        text = path.read_text(errors="replace")
        for library in libraries:
            lines[library] = lines.get(library, 0) + text.count("\n")
        node = graph.setdefault(module(path, src), set())
        for include in QUOTED_INCLUDE.findall(text):
            target = resolve(include, path, src)
            if target is None or not target.is_relative_to(src):
                continue
            if module(target, src) != module(path, src):
                node.add(module(target, src))
            target_libraries = owners.get(target, set())
            for library in libraries:
                allowed = ALLOWED.get(library, set()) | {library}
                if target_libraries and not target_libraries & allowed:
                    breaches.append(f"{name} ({library}) includes {include} ({', '.join(sorted(target_libraries))})")
        if "vesk_state" in libraries:
            for include in ANGLE_INCLUDE.findall(text):
                if include.startswith("QtWidgets/") or include in widgets:
                    breaches.append(f"{name} (vesk_state) includes the widget header <{include}>")

    cycles = strongly_connected(graph)
    for cycle in cycles:
        breaches.append(f"a cycle of {len(cycle)} modules: {' '.join(cycle)}")

    if args.report:
        print("module cycles:", ", ".join(str(len(c)) for c in cycles) or "none")
        for library in sorted(lines):
            print(f"{library}: {lines[library]} lines")
    for breach in breaches:
        print(breach, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
