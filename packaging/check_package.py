#!/usr/bin/python3
"""The Debian packages of a build tree, built once and checked several ways:
  build    builds brevask and brevask-data into PACKAGES (a test fixture)
  runs     unpacks both and runs the unpacked program from another folder: it must find its own
           images and draw real card art; installing the same build into a prefix with
           `cmake --install` must give the same
  lintian  lintian -EvIL +pedantic finds no error and no warning
  compose  the software catalogue made from the unpacked packages keeps each language's
           description separate and whole"""

import argparse
import glob
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from xml.etree import ElementTree

APP_ID = "org.brevask.brevask"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
# Decks chosen for the picture, so the deck pile shows a card back and the discard a face.
SETTINGS = {"Decks": {"version": 2, "deck_list": ["lantern", "anchor", "monsters"],
                      "active_deck": "lantern", "swap": False, "tap_to_draw": False,
                      "qv_icons": False, "qv_perks": False}}
# Where the play screen lays the newest discard and the deck pile's card back, as fractions
# of the window; a blank card is one flat colour there, a drawn one is not.
CARD_REGIONS = {"discard face": (0.40, 0.30, 0.62, 0.80), "deck pile back": (0.12, 0.45, 0.25, 0.68)}
MIN_COLOURS = 50


def fail(message):
    print("check_package: " + message, file=sys.stderr)
    sys.exit(1)


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        fail(" ".join(command) + " failed:\n" + result.stdout + result.stderr)
    return result


def expected_files():
    share = "usr/share"
    files = ["usr/games/brevask", f"{share}/applications/{APP_ID}.desktop",
             f"{share}/metainfo/{APP_ID}.metainfo.xml", f"{share}/man/man6/brevask.6.gz",
             f"{share}/doc/brevask/copyright", f"{share}/doc/brevask/changelog.Debian.gz",
             f"{share}/doc/brevask/changelog.gz", f"{share}/doc/brevask-data/copyright",
             f"{share}/brevask/translations/brevask_de.qm", f"{share}/brevask/images/images.list"]
    files += [f"{share}/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES]
    return files


def check_tree(root, prefix):
    """Every file an installation needs, every image its manifest names, and nothing else."""
    base = os.path.join(root, prefix)
    for name in expected_files():
        if not os.path.isfile(os.path.join(base, name.removeprefix("usr/"))):
            fail(f"{name} is missing below {base}")
    images = os.path.join(base, "share/brevask/images")
    with open(os.path.join(images, "images.list")) as manifest:
        missing = [n for n in manifest.read().split() if not os.path.isfile(os.path.join(images, n))]
    if missing:
        fail(f"{len(missing)} images of the manifest are missing, such as {missing[0]}")
    programs = os.listdir(os.path.join(base, "games"))
    if programs != ["brevask"]:
        fail(f"games/ holds {programs}: only the application belongs there, no tests or benchmarks")
    if os.path.exists(os.path.join(base, "bin")):
        fail(f"{base}/bin exists: the program belongs among the games")
    for folder, _, names in os.walk(base):
        for name in names:
            if "test" in name or "bench" in name or "fuzz" in name:
                fail(f"{os.path.join(folder, name)} looks like a test file")
            if folder.startswith(images) and name.endswith(".png"):
                fail(f"{name} is installed as a PNG beside its packed image")


def png_rows(path, last_row_fraction):
    """The RGBA rows of an 8-bit, non-interlaced RGBA PNG (as Qt writes them), top part only."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                fail(f"{path}: not an 8-bit RGBA PNG")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride, bpp = width * 4, 4
    previous, rows = bytearray(stride), []
    for r in range(int(height * last_row_fraction)):
        kind = raw[r * (stride + 1)]
        line = bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        if kind == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + ((left + previous[x]) >> 1)) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b, c = previous[x], previous[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def check_card_art(picture):
    last = max(region[3] for region in CARD_REGIONS.values())
    width, height, rows = png_rows(picture, last)
    for name, (left, top, right, bottom) in CARD_REGIONS.items():
        colours = set()
        for y in range(int(top * height), int(bottom * height), 4):
            row = rows[y]
            for x in range(int(left * width), int(right * width), 4):
                colours.add(bytes(row[4 * x:4 * x + 4]))
        if len(colours) < MIN_COLOURS:
            fail(f"{picture}: the {name} shows {len(colours)} colours: a blank card, not card art")


def check_program_runs(program, scratch):
    """Runs the program from a folder of its own, with no hint of where its images are."""
    elsewhere = os.path.join(scratch, "elsewhere")
    data = os.path.join(scratch, "data")
    os.makedirs(elsewhere)
    os.makedirs(data)
    with open(os.path.join(data, "brevask.cfg"), "w") as settings:
        json.dump(SETTINGS, settings)
    environment = {k: v for k, v in os.environ.items() if not k.startswith("BREVASK_")}
    environment.update(QT_QPA_PLATFORM="offscreen", BREVASK_DATA_DIR=data, HOME=scratch,
                       XDG_DATA_DIRS=os.path.join(scratch, "no_such_share"))
    version = run([program, "--version"], cwd=elsewhere, env=environment).stdout
    picture = os.path.join(scratch, "shot.png")
    result = run([program, "--screenshot", picture, "--draw", "3"], cwd=elsewhere,
                 env=environment)
    if "images" in result.stderr:
        fail(f"{program} did not find its images:\n{result.stderr}")
    check_card_art(picture)
    return version


def package_files(packages, package_version):
    return {name: os.path.join(packages, f"{name}_{package_version}_{arch}.deb")
            for name, arch in (("brevask", "amd64"), ("brevask-data", "all"))}


def build(args):
    shutil.rmtree(args.packages, ignore_errors=True)
    run(["cpack", "-G", "DEB", "-B", args.packages, "--config",
         os.path.join(args.build_dir, "CPackConfig.cmake")], cwd=args.build_dir)
    for deb in package_files(args.packages, args.package_version).values():
        if not os.path.isfile(deb):
            fail(f"no {os.path.basename(deb)} among {os.listdir(args.packages)}")


def unpacked(args, scratch):
    root = os.path.join(scratch, "root")
    for deb in package_files(args.packages, args.package_version).values():
        run(["dpkg-deb", "-x", deb, root])
    return root


def field(deb, name):
    return run(["dpkg-deb", "-f", deb, name]).stdout.strip()


def check_fields(args):
    debs = package_files(args.packages, args.package_version)
    depends = field(debs["brevask"], "Depends")
    for needed in ("libqt6widgets6", f"brevask-data (= {args.package_version})"):
        if needed not in depends:
            fail(f"brevask does not depend on {needed}: {depends}")
    if field(debs["brevask-data"], "Architecture") != "all":
        fail("brevask-data is not built for every architecture")
    for deb in debs.values():
        if field(deb, "Version") != args.package_version:
            fail(f"{deb} has the version {field(deb, 'Version')}")


def check_uninstall(args, scratch):
    """make uninstall's script removes every file the install wrote below DESTDIR."""
    stage = os.path.join(scratch, "stage")
    staged = dict(os.environ, DESTDIR=stage)
    run(["cmake", "--install", args.build_dir, "--prefix", "/usr/local"], env=staged)
    check_tree(stage, "usr/local")
    manifest = os.path.join(args.build_dir, "install_manifest.txt")
    script = os.path.join(os.path.dirname(__file__), "..", "scripts", "uninstall")
    run([script, manifest], env=staged)
    left = [os.path.join(folder, name) for folder, folders, names in os.walk(stage)
            for name in names + folders]
    if left:
        fail(f"uninstall left {len(left)} entries below DESTDIR, such as {left[0]}")


def check_copyright(root):
    """The copyright file names our licence and the font the badges are drawn from, with years:
    lintian checks its form, not that the font is there."""
    with open(os.path.join(root, "usr/share/doc/brevask/copyright")) as text:
        copyright = text.read()
    words = " ".join(copyright.split())
    for needed in ("License: GPL-3.0-or-later", "Noto Color Emoji", "License: OFL-1.1",
                   "SIL OPEN FONT LICENSE Version 1.1", "usr/share/brevask/images/wh_*"):
        if needed not in words:
            fail(f"the copyright file does not say {needed!r}")
    for stanza in copyright.split("\n\n"):
        if stanza.startswith("Files:") and not re.search(r"Copyright: \d{4}", stanza):
            fail(f"a copyright stanza gives no year: {stanza.splitlines()[0]}")


def runs(args):
    check_fields(args)
    with tempfile.TemporaryDirectory(prefix="brevask_package_") as scratch:
        root = unpacked(args, scratch)
        check_tree(root, "usr")
        check_copyright(root)
        version = check_program_runs(os.path.join(root, "usr/games/brevask"),
                                     os.path.join(scratch, "deb_run"))
        if version.splitlines()[0] != f"brevask {args.version}":
            fail(f"--version says {version!r}")

        prefix = os.path.join(scratch, "prefix")
        run(["cmake", "--install", args.build_dir, "--prefix", prefix])
        check_tree(prefix, "")
        check_program_runs(os.path.join(prefix, "games/brevask"),
                           os.path.join(scratch, "prefix_run"))
        check_uninstall(args, scratch)
    print("check_package: the packages and the installed prefix both run with their card art")


# What lintian may still tell as information, by tag and the start of its context, each with
# why it stays. Anything else fails the check.
ACCEPTED_INFORMATION = [
    # The tests pack the debug build, compiled without the optimiser that _FORTIFY_SOURCE
    # needs; the release build (make package) has the checked functions.
    ("hardening-no-fortify-functions", ""),
    # Not a word of ours: the optimiser stores the " more" of the missing-images message as the
    # four bytes " mor" and an "e", and lintian reads the four.
    ("spelling-error-in-binary", "mor more"),
]


def accepted(line):
    words = line.split(maxsplit=3)
    if words[0] != "I:" or len(words) < 3:
        return False
    context = words[3] if len(words) > 3 else ""
    return any(words[2] == tag and context.startswith(start)
               for tag, start in ACCEPTED_INFORMATION)


def lintian(args):
    debs = list(package_files(args.packages, args.package_version).values())
    result = subprocess.run(["lintian", "-EvIL", "+pedantic", "--tag-display-limit", "0", *debs],
                            capture_output=True, text=True)
    findings = [line for line in result.stdout.splitlines()
                if line[:2] in ("E:", "W:", "I:", "P:", "X:")]
    unaccepted = [line for line in findings if not accepted(line)]
    if unaccepted or result.returncode != 0:
        fail("lintian finds:\n" + "\n".join(unaccepted or [result.stdout + result.stderr]))
    print("check_package: lintian finds no error or warning; information it still gives:\n  " +
          ("\n  ".join(findings) or "none"))


def description_texts(component, language):
    """The paragraphs and list items of one language's description in a catalogue component."""
    xml_lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for description in component.findall("description"):
        if description.get(xml_lang) == language:
            return [" ".join((element.text or "").split())
                    for element in description.iter() if element.tag in ("p", "li")]
    return None


def source_texts(metainfo, language):
    xml_lang = "{http://www.w3.org/XML/1998/namespace}lang"
    description = ElementTree.parse(metainfo).getroot().find("description")
    return [" ".join((element.text or "").split()) for element in description.iter()
            if element.tag in ("p", "li") and element.get(xml_lang) == language]


def compose(args):
    with tempfile.TemporaryDirectory(prefix="brevask_compose_") as scratch:
        root = unpacked(args, scratch)
        out = os.path.join(scratch, "catalogue")
        result = run(["appstreamcli", "compose", "--no-net", "--no-color", "--origin=brevask",
                      "--prefix=/usr", f"--result-root={out}", root])
        catalogue = glob.glob(os.path.join(out, "**", "brevask.xml.gz"), recursive=True)
        if not catalogue:
            fail("compose wrote no catalogue:\n" + result.stdout + result.stderr)
        with gzip.open(catalogue[0]) as data:
            components = ElementTree.parse(data).getroot().findall("component")
        ours = [c for c in components if c.findtext("id") == APP_ID]
        if not ours:
            fail(f"the catalogue has no {APP_ID}:\n" + result.stdout + result.stderr)
        metainfo = os.path.join(root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        for language in (None, "de"):
            wanted = source_texts(metainfo, language)
            got = description_texts(ours[0], language)
            if got != wanted:
                fail(f"the catalogue's description in {language or 'English'} is {got}, "
                     f"not {wanted}")
        hints = glob.glob(os.path.join(out, "**", "*hints*"), recursive=True)
        for path in hints:
            opener = gzip.open if path.endswith(".gz") else open
            with opener(path, "rt") as text:
                content = text.read()
            if APP_ID in content and ("error" in content or "warning" in content):
                fail(f"compose has hints about {APP_ID}:\n{content}")
    print("check_package: the catalogue keeps the English and the German description whole")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["build", "runs", "lintian", "compose"])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--packages", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--package-version", required=True)
    args = parser.parse_args()
    {"build": build, "runs": runs, "lintian": lintian, "compose": compose}[args.mode](args)


if __name__ == "__main__":
    main()
