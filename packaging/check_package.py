#!/usr/bin/python3
"""Builds the Debian package of a build tree, unpacks it, and runs the unpacked program from
another folder: it must find its own images and draw real card art. Installing the same build
into a prefix with `cmake --install` must give the same."""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

APP_ID = "org.brevask.Brevask"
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
    files = ["usr/bin/brevask", f"{share}/applications/{APP_ID}.desktop",
             f"{share}/metainfo/{APP_ID}.metainfo.xml", f"{share}/doc/brevask/LICENSE",
             f"{share}/doc/brevask/copyright", f"{share}/brevask/translations/brevask_de.qm",
             f"{share}/brevask/images/images.list"]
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
    programs = os.listdir(os.path.join(base, "bin"))
    if programs != ["brevask"]:
        fail(f"bin/ holds {programs}: only the application belongs there, no tests or benchmarks")
    for folder, _, names in os.walk(base):
        for name in names:
            if "test" in name or "bench" in name or "fuzz" in name:
                fail(f"{os.path.join(folder, name)} looks like a test file")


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="brevask_package_") as scratch:
        out = os.path.join(scratch, "out")
        run(["cpack", "-G", "DEB", "-B", out, "--config",
             os.path.join(args.build_dir, "CPackConfig.cmake")], cwd=args.build_dir)
        deb = os.path.join(out, f"brevask_{args.version}_amd64.deb")
        if not os.path.isfile(deb):
            fail(f"no {os.path.basename(deb)} among {os.listdir(out)}")
        depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
        if "libqt6widgets6" not in depends:
            fail(f"the package's dependencies miss Qt: {depends}")
        root = os.path.join(scratch, "root")
        run(["dpkg-deb", "-x", deb, root])
        check_tree(root, "usr")
        version = check_program_runs(os.path.join(root, "usr/bin/brevask"),
                                     os.path.join(scratch, "deb_run"))
        if version.strip() != f"brevask {args.version}":
            fail(f"--version says {version!r}")

        prefix = os.path.join(scratch, "prefix")
        run(["cmake", "--install", args.build_dir, "--prefix", prefix])
        check_tree(prefix, "")
        check_program_runs(os.path.join(prefix, "bin/brevask"), os.path.join(scratch, "prefix_run"))
    print("check_package: the package and the installed prefix both run with their card art")


if __name__ == "__main__":
    main()
