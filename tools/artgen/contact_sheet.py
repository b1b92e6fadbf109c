#!/usr/bin/env python3
"""Composes docs/art.png: the texture atlas, every built-in picture and four
views of a small showcase level drawn by `corvennel-tool render`.

Usage: tools/artgen/contact_sheet.py BUILD_BIN_DIR [OUT.png]
Needs ImageMagick's `convert` and `montage`. Not byte-checked: it is a
picture for reviewers, made from the committed art.
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
PICTURES = os.path.join(ASSETS, "pictures")
GRID = 201
EMPTY = -1
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def tile(t):
    """Editor code of tile t of the tile strip."""
    return 25 * t


def showcase_level():
    """A corridor running east to the exit door, lined with a different
    material every three cells, with a wooden room to the south (its far wall
    holds the four locked doors) and a short marble corridor to the north.
    Walls further than about six cells are beyond the view, so it is compact."""
    cells = [[EMPTY] * GRID for _ in range(GRID)]

    def wall(x, y, code):
        cells[x][y] = code

    def box(x0, y0, x1, y1, code):
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                wall(x, y, code)

    # The corridor: y 100, x 95 to 115, walls on y 99 and y 101.
    north = [1, 2, 3, 5, 7, 9, 15]
    south = [21, 2, 6, 10, 4, 8, 17]
    for i in range(21):
        wall(95 + i, 99, tile(north[i // 3]))
        wall(95 + i, 101, tile(south[i // 3]))
    box(94, 99, 94, 101, tile(1))
    box(116, 99, 116, 101, tile(3))
    # The wooden room south of the corridor, entered at x 104.
    wall(104, 101, EMPTY)
    box(100, 102, 100, 106, tile(16))
    box(108, 102, 108, 106, tile(19))
    box(100, 107, 108, 107, tile(20))
    for x in range(101, 108):
        if x != 104:
            wall(x, 101, tile(18))
    for i, code in enumerate([1000, 3000, 5000, 7000]):
        wall(102 + i, 107, code)
    # The marble corridor north of the corridor, entered at x 108.
    wall(108, 99, EMPTY)
    box(107, 95, 107, 98, tile(11))
    box(109, 95, 109, 98, tile(12))
    wall(108, 95, tile(13))
    return cells, (95, 100), (115, 100)


def write_level(path):
    cells, entrance, exit_ = showcase_level()
    values = [cells[x][y] for x in range(GRID) for y in range(GRID)]
    values += [entrance[0], entrance[1], exit_[0], exit_[1], 0x00405060]
    with open(path, "wb") as f:
        f.write("".join(f"{v}\r\n" for v in values).encode("ascii"))


# Four views: (cell x, cell y, heading in half-degrees, caption).
VIEWS = [
    (112.2, 100.5, 0, "the corridor to the exit door"),
    (96.5, 100.5, 0, "brick and stone"),
    (104.5, 102.3, 180, "the wooden room and its locked doors"),
    (108.5, 100.6, 540, "the marble corridor"),
]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "art.png")
    tool = os.path.join(bin_dir, "corvennel-tool")
    with tempfile.TemporaryDirectory() as tmp:
        level = os.path.join(tmp, "maze1.lvgrd")
        write_level(level)
        views = []
        for i, (x, y, heading, caption) in enumerate(VIEWS):
            png = os.path.join(tmp, f"view{i}.png")
            subprocess.run([tool, "render", level, "--x", str(x * 32), "--y", str(y * 32),
                            "--heading", str(heading), "--textures",
                            os.path.join(ASSETS, "textures.bmp"), "-o", png], check=True)
            views.append((png, caption))
        atlas = os.path.join(tmp, "atlas.png")
        subprocess.run(["convert", os.path.join(ASSETS, "textures.bmp"), "-filter", "point",
                        "-resize", "200%", atlas], check=True)
        small = ["tile_strip", "doors_and_keys", "items", "walking_figure", "entrance_and_exit",
                 "window_icon"]
        tiles = []
        for name in small:
            scaled = os.path.join(tmp, name + ".png")
            subprocess.run(["convert", os.path.join(PICTURES, name + ".png"), "-background",
                            "#202028", "-flatten", "-filter", "point", "-resize", "300%", scaled],
                           check=True)
            tiles.append((scaled, name))
        shell = [(os.path.join(PICTURES, n + ".png"), n)
                 for n in ["title", "top_bar", "bottom_panel", "side_bar"]]

        def montage(items, tile, dest, geometry="+6+6"):
            args = ["montage", "-font", FONT, "-background", "#202028", "-fill", "#e0e0f0",
                    "-pointsize", "14"]
            for path, label in items:
                args += ["-label", label, path]
            subprocess.run(args + ["-tile", tile, "-geometry", geometry, dest], check=True)

        rows = []
        for items, tile_spec, name in [
            ([(atlas, "textures.bmp (2x)")], "1x", "r0"),
            (views, "2x", "r1"),
            (tiles, "2x", "r2"),
            (shell, "4x", "r3"),
        ]:
            dest = os.path.join(tmp, name + ".png")
            montage(items, tile_spec, dest)
            rows.append(dest)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", "-background", "#202028"] + rows +
                       ["-gravity", "center", "-append", "-depth", "8", "-strip", out], check=True)


if __name__ == "__main__":
    main()
