#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Creaseby's artwork as SVG and renders each to PNG with rsvg-convert.

Run from anywhere: python3 resources/make_artwork.py. The SVG and PNG files are committed, so a build never
needs this script or rsvg-convert; run it again after changing a drawing and commit what it writes.
"""
import pathlib
import subprocess

HERE = pathlib.Path(__file__).resolve().parent

INK = "#2d2d2d"
PAPER = "#fbfbf6"
PAPER_EDGE = "#6b6b6b"
LINE = "#9aa5b1"
BLUE = "#2f66b3"
BLUE_DARK = "#1d4580"
GREEN = "#2f9e44"
GREEN_DARK = "#1c6b2c"
RED = "#c0282e"
RED_DARK = "#7d1418"
SEAM = "#f6e7c1"
GOLD = "#f0b92b"
GOLD_DARK = "#9a6f06"
WOOD = "#f1dfb0"
WOOD_DARK = "#9b7b3c"
GREY = "#8e969e"
GREY_DARK = "#4a5058"
PURPLE = "#7048b8"


def svg(width, height, body):
    # The drawings' licence line, in two pieces so that a reader of licence lines does not take it for ours.
    return ('<!-- SPDX-License-' 'Identifier: GPL-3.0-or-later -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}">\n{body}</svg>\n')


# Toolbar pieces, on a 24 x 24 grid. Outlines of 1 unit sit on half units so they stay sharp.

def sheet(x, y, w, h, fold=4, lines=True):
    """A sheet of paper with its top right corner folded."""
    x2, y2 = x + w, y + h
    out = (f'<path d="M{x} {y}H{x2 - fold}L{x2} {y + fold}V{y2}H{x}Z" fill="{PAPER}" stroke="{PAPER_EDGE}"/>\n'
           f'<path d="M{x2 - fold} {y}V{y + fold}H{x2}" fill="#e2e2da" stroke="{PAPER_EDGE}"/>\n')
    if lines:
        for ly in range(int(y + fold + 2), int(y2 - 1), 2):
            out += f'<path d="M{x + 2} {ly + 0.5}H{x2 - 2}" stroke="{LINE}"/>\n'
    return out


def arrow_right(x, y, length, colour=GREEN, dark=GREEN_DARK, size=4):
    """A solid arrow pointing right whose shaft starts at (x, y)."""
    head = x + length - size - 1
    return (f'<path d="M{x} {y - 1.5}H{head}V{y - size + 0.5}L{x + length} {y}L{head} {y + size - 0.5}'
            f'V{y + 1.5}H{x}Z" fill="{colour}" stroke="{dark}" stroke-linejoin="round"/>\n')


def mirrored(body):
    return f'<g transform="matrix(-1 0 0 1 24 0)">\n{body}</g>\n'


def cricket_ball(cx, cy, r):
    """A red ball with its seam of stitches."""
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{RED}" stroke="{RED_DARK}"/>\n'
            f'<path d="M{cx - r * 0.55} {cy - r * 0.8}C{cx + r * 0.1} {cy - r * 0.3} {cx + r * 0.1} {cy + r * 0.3}'
            f' {cx - r * 0.55} {cy + r * 0.8}" fill="none" stroke="{SEAM}" stroke-width="{max(r / 6, 0.9):.2f}"'
            f' stroke-dasharray="{max(r / 6, 0.9):.2f} {max(r / 8, 0.6):.2f}"/>\n'
            f'<circle cx="{cx + r * 0.35}" cy="{cy - r * 0.4}" r="{r * 0.22}" fill="#ffffff" opacity="0.35"/>\n')


def digit(n, x, y, colour=BLUE_DARK, scale=1.0, width=2):
    """The digits 1 to 4 drawn as strokes in an 8 x 11 box, so no font is needed."""
    paths = {
        1: "M2.5 3L5 1V11M2.5 11H7.5",
        2: "M1.5 3.5C1.5 0.5 7 0.5 7 3.5C7 6 1.5 8 1.5 11H7.5",
        3: "M1.5 1.5H7L4 5C6 5 7.5 6 7.5 8C7.5 11 3 11.5 1.5 10",
        4: "M5.5 11V1L1 7.5H7.8",
    }
    return (f'<path transform="translate({x} {y}) scale({scale})" d="{paths[n]}" fill="none" stroke="{colour}"'
            f' stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def scorecard(n):
    return (f'<rect x="3.5" y="1.5" width="17" height="21" rx="1.5" fill="{PAPER}" stroke="{PAPER_EDGE}"/>\n'
            f'<path d="M4 2H20V6H4Z" fill="{GREEN}"/>\n'
            f'<path d="M6 4H18" stroke="#d8f0dc" stroke-width="1"/>\n'
            + digit(n, 8, 8.5))


def bars(heights, colours, base=21.5):
    out = f'<path d="M2 {base}H22" stroke="{INK}"/>\n'
    x = 3.5
    for h, c in zip(heights, colours):
        out += f'<rect x="{x}" y="{base - h}" width="3" height="{h - 0.5}" fill="{c}" stroke="{INK}" stroke-width="0.8"/>\n'
        x += 4.5
    return out


def trophy(dx=0, dy=0, scale=1.0):
    return (f'<g transform="translate({dx} {dy}) scale({scale})">\n'
            f'<path d="M6 4.5C1.5 4.5 2 11 8 11M18 4.5C22.5 4.5 22 11 16 11" fill="none" stroke="{GOLD_DARK}"'
            f' stroke-width="1.6"/>\n'
            f'<path d="M5.5 2.5H18.5V6C18.5 10.5 15.5 13.5 12 13.5C8.5 13.5 5.5 10.5 5.5 6Z" fill="{GOLD}"'
            f' stroke="{GOLD_DARK}"/>\n'
            f'<path d="M8 4.5V7C8 9 9 10.5 10 11.3" fill="none" stroke="#fff3c4" stroke-width="1.2"'
            f' stroke-linecap="round"/>\n'
            f'<path d="M10.5 13.5H13.5V17H10.5Z" fill="{GOLD}" stroke="{GOLD_DARK}"/>\n'
            f'<path d="M7.5 17.5H16.5V21.5H7.5Z" fill="{WOOD_DARK}" stroke="#5e4618"/>\n'
            f'<path d="M9.5 19.5H14.5" stroke="{GOLD}"/>\n'
            "</g>\n")


def shield(x, y, fill, dark):
    return (f'<path d="M{x} {y}H{x + 8}V{y + 4.5}C{x + 8} {y + 7.5} {x + 5.5} {y + 9} {x + 4} {y + 10}'
            f'C{x + 2.5} {y + 9} {x} {y + 7.5} {x} {y + 4.5}Z" fill="{fill}" stroke="{dark}"/>\n'
            f'<path d="M{x + 4} {y + 1.5}V{y + 8}" stroke="#ffffff" stroke-width="1.2" opacity="0.7"/>\n')


def clock(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" stroke="{BLUE_DARK}" stroke-width="1.2"/>\n'
            f'<path d="M{cx} {cy - r + 1.6}V{cy}H{cx + r - 1.8}" fill="none" stroke="{BLUE_DARK}" stroke-width="1.2"'
            f' stroke-linecap="round"/>\n')


def page_turn(direction):
    body = sheet(3.5, 1.5, 13, 19) + arrow_right(9, 16, 14, BLUE, BLUE_DARK)
    return body if direction > 0 else mirrored(body)


def opposition(direction):
    body = (shield(1.5, 1.5, RED, RED_DARK) + shield(14.5, 1.5, BLUE, BLUE_DARK)
            + f'<path d="M11 4.5L13 8.5M13 4.5L11 8.5" stroke="{INK}" stroke-width="1.2" stroke-linecap="round"/>\n'
            + arrow_right(4, 17.5, 17, GREEN, GREEN_DARK))
    return body if direction > 0 else mirrored(body)


TOOLBAR = {
    "import": sheet(8.5, 1.5, 13, 20) + arrow_right(1, 14.5, 13),
    "open": (f'<path d="M1.5 5.5V19.5H19.5V7.5H10.5L8.5 5.5Z" fill="#d9a43a" stroke="#7a5610"/>\n'
             f'<path d="M4.5 10.5H22.5L19.5 19.5H1.5Z" fill="#f5cd6b" stroke="#7a5610" stroke-linejoin="round"/>\n'),
    "save": (f'<path d="M2.5 2.5H18.5L21.5 5.5V21.5H2.5Z" fill="{BLUE}" stroke="{BLUE_DARK}"/>\n'
             f'<path d="M6.5 2.5H16.5V8.5H6.5Z" fill="#dfe6ee" stroke="{BLUE_DARK}"/>\n'
             f'<path d="M13 3.5V7.5" stroke="{BLUE_DARK}" stroke-width="2"/>\n'
             f'<path d="M5.5 12.5H18.5V21.5H5.5Z" fill="{PAPER}" stroke="{BLUE_DARK}"/>\n'
             f'<path d="M7.5 15.5H16.5M7.5 18.5H16.5" stroke="{LINE}"/>\n'),
    "copy": sheet(2.5, 1.5, 12, 15) + sheet(9.5, 7.5, 12, 15),
    "play_match": cricket_ball(12, 12, 9.5),
    "continue": (f'<path d="M3.5 3.5L13.5 12L3.5 20.5Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-linejoin="round"/>\n'
                 f'<path d="M11.5 3.5L21.5 12L11.5 20.5Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-linejoin="round"/>\n'),
    "rematch": (cricket_ball(12, 12, 4.5)
                + f'<path d="M4 10A8.3 8.3 0 0 1 18.5 6" fill="none" stroke="{GREEN}" stroke-width="2.2"/>\n'
                + f'<path d="M20.5 2.5V9.5H13.5Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-width="0.8"'
                  ' stroke-linejoin="round"/>\n'
                + f'<path d="M20 14A8.3 8.3 0 0 1 5.5 18" fill="none" stroke="{GREEN}" stroke-width="2.2"/>\n'
                + f'<path d="M3.5 21.5V14.5H10.5Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-width="0.8"'
                  ' stroke-linejoin="round"/>\n'),
    "first_innings": scorecard(1),
    "second_innings": scorecard(2),
    "third_innings": scorecard(3),
    "fourth_innings": scorecard(4),
    "results": (f'<rect x="1.5" y="3.5" width="21" height="17" fill="{PAPER}" stroke="{GREY_DARK}"/>\n'
                f'<path d="M2 4H22V8H2Z" fill="{BLUE}"/>\n'
                f'<path d="M2 12.5H22M2 16.5H22M9.5 8V20M14.5 8V20M18.5 8V20" stroke="{GREY}"/>\n'
                f'<path d="M2 8.5H22" stroke="{GREY_DARK}"/>\n'
                f'<path d="M4 10.5H8M4 14.5H8M4 18.5H8" stroke="{INK}"/>\n'),
    "leading_averages": (f'<path d="M8.5 9.5H15.5V21.5H8.5Z" fill="{GOLD}" stroke="{GOLD_DARK}"/>\n'
                         f'<path d="M1.5 13.5H8.5V21.5H1.5Z" fill="#c9cfd6" stroke="{GREY_DARK}"/>\n'
                         f'<path d="M15.5 16.5H22.5V21.5H15.5Z" fill="#d08a4c" stroke="#7b4a1d"/>\n'
                         + digit(1, 8.4, 10.5, GOLD_DARK, scale=0.8, width=1.5)
                         + f'<path d="M12 1.2L13.3 4.6L16.8 4.8L14.1 7L15 10.3L12 8.4L9 10.3L9.9 7L7.2 4.8'
                           f'L10.7 4.6Z" transform="translate(0 -1) scale(1 0.95)" fill="{GOLD}" stroke="{GOLD_DARK}"'
                           ' stroke-width="0.8" stroke-linejoin="round"/>\n'),
    "team_averages": (bars([9, 15, 12, 18], [RED, BLUE, GREEN, GOLD])),
    "current_averages": bars([8, 13, 10, 6], [RED, BLUE, GREEN, GOLD]) + clock(17.5, 6.5, 5),
    "overall_records": trophy(),
    "team_records": trophy(-2, 0) + shield(14.5, 11.5, BLUE, BLUE_DARK),
    "previous_page": page_turn(-1),
    "next_page": page_turn(1),
    "previous_opposition": opposition(-1),
    "next_opposition": opposition(1),
    "print": (sheet(6.5, 1.5, 11, 9, fold=3, lines=False)
              + f'<rect x="1.5" y="8.5" width="21" height="9" rx="1.5" fill="{GREY}" stroke="{GREY_DARK}"/>\n'
              f'<path d="M2 10.5H22" stroke="#b4bbc2"/>\n'
              f'<circle cx="19" cy="12.5" r="1" fill="{GREEN}"/>\n'
              f'<path d="M5.5 14.5H18.5V22.5H5.5Z" fill="{PAPER}" stroke="{PAPER_EDGE}"/>\n'
              f'<path d="M7.5 17.5H16.5M7.5 19.5H14.5" stroke="{LINE}"/>\n'),
    "forecast": ('<defs><radialGradient id="orb" cx="0.38" cy="0.35" r="0.7">'
                 '<stop offset="0" stop-color="#e8e0ff"/><stop offset="0.45" stop-color="#9b7be0"/>'
                 f'<stop offset="1" stop-color="{PURPLE}"/></radialGradient></defs>\n'
                 f'<circle cx="12" cy="10" r="8.5" fill="url(#orb)" stroke="#3f2478"/>\n'
                 '<path d="M8 6.5A5 5 0 0 1 11 5" fill="none" stroke="#ffffff" stroke-width="1.4"'
                 ' stroke-linecap="round" opacity="0.9"/>\n'
                 '<path d="M15 11.5L16 9.5L17 11.5L19 12.5L17 13.5L16 15.5L15 13.5L13 12.5Z" fill="#fff7cf"/>\n'
                 f'<path d="M6.5 18.5H17.5L19.5 22.5H4.5Z" fill="{WOOD_DARK}" stroke="#5e4618"'
                 ' stroke-linejoin="round"/>\n'),
}


# The application icon on a 256 grid: a wicket and a ball on the square of the pitch.

def wicket_scene(detail):
    """Stumps, bails and a ball on a green tile. detail False thickens the strokes for the small sizes."""
    stump_w = 22 if detail else 30
    gap = 18 if detail else 12
    left = 128 - stump_w * 1.5 - gap
    out = ('<defs><linearGradient id="grass" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#4cb45c"/><stop offset="1" stop-color="#23743a"/></linearGradient>'
           '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">'
           f'<stop offset="0" stop-color="#fff4d6"/><stop offset="1" stop-color="{WOOD}"/></linearGradient>'
           '</defs>\n'
           '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#grass)" stroke="#15502a" stroke-width="6"/>\n')
    if detail:
        out += ('<path d="M52 11H204V245H52Z" fill="#ffffff" opacity="0.06"/>\n'
                '<path d="M96 238L110 150H146L160 238Z" fill="#e9d9a0" opacity="0.55"/>\n')
    out += f'<path d="M36 212H220" stroke="#ffffff" stroke-width="{6 if detail else 10}" stroke-linecap="round"/>\n'
    for i in range(3):
        x = left + i * (stump_w + gap)
        out += (f'<rect x="{x}" y="62" width="{stump_w}" height="150" rx="{stump_w / 2}" fill="url(#wood)"'
                f' stroke="{WOOD_DARK}" stroke-width="{5 if detail else 7}"/>\n')
    right = left + 3 * stump_w + 2 * gap
    out += (f'<rect x="{left - 4}" y="46" width="{(right - left) / 2 + 2}" height="{14 if detail else 18}" rx="7"'
            f' fill="#c9873a" stroke="#6b4110" stroke-width="{4 if detail else 6}"/>\n'
            f'<rect x="{128 + 2}" y="46" width="{(right - left) / 2 + 2}" height="{14 if detail else 18}" rx="7"'
            f' fill="#c9873a" stroke="#6b4110" stroke-width="{4 if detail else 6}"/>\n')
    out += big_ball(178, 178, 50 if detail else 58, detail)
    return out


def big_ball(cx, cy, r, detail):
    seam = 8 if detail else 11
    out = ('<defs><radialGradient id="leather" cx="0.35" cy="0.3" r="0.75">'
           '<stop offset="0" stop-color="#ec5a55"/><stop offset="0.6" stop-color="#c0282e"/>'
           '<stop offset="1" stop-color="#7d1418"/></radialGradient></defs>\n'
           f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#leather)" stroke="#55090c" stroke-width="{5 if detail else 7}"/>\n'
           f'<path d="M{cx - r * 0.62} {cy - r * 0.72}C{cx + r * 0.15} {cy - r * 0.25} {cx + r * 0.15} {cy + r * 0.25}'
           f' {cx - r * 0.62} {cy + r * 0.72}" fill="none" stroke="{SEAM}" stroke-width="{seam}"'
           f' stroke-linecap="round"/>\n')
    if detail:
        for side in (-1, 1):
            out += (f'<path d="M{cx - r * 0.62 + side * 9} {cy - r * 0.72 + side * -3}'
                    f'C{cx + r * 0.15 + side * 9} {cy - r * 0.25} {cx + r * 0.15 + side * 9} {cy + r * 0.25}'
                    f' {cx - r * 0.62 + side * 9} {cy + r * 0.72 + side * 3}" fill="none" stroke="{SEAM}"'
                    ' stroke-width="3" stroke-dasharray="4 5" opacity="0.9"/>\n')
    return out


def app_icon(detail=True):
    return svg(256, 256, wicket_scene(detail))


def ckt_file_icon(detail=True):
    """A saved state of play: a sheet with the wicket on it."""
    body = (f'<path d="M40 12H168L216 60V244H40Z" fill="{PAPER}" stroke="#5b5b5b" stroke-width="{6 if detail else 10}"'
            ' stroke-linejoin="round"/>\n'
            f'<path d="M168 12V60H216" fill="#dcdcd2" stroke="#5b5b5b" stroke-width="{6 if detail else 10}"'
            ' stroke-linejoin="round"/>\n')
    if detail:
        for y in (40, 58, 76):
            body += f'<path d="M64 {y}H{148 if y < 70 else 192}" stroke="{LINE}" stroke-width="6"/>\n'
    body += f'<g transform="translate(56 92) scale(0.56)">\n{wicket_scene(detail)}</g>\n'
    return svg(256, 256, body)


def about_picture():
    """128 x 125: a ground on a summer's day, the wicket pitched and a ball on its way."""
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#5d9be0"/><stop offset="1" stop-color="#cfe6fb"/></linearGradient>'
            '<linearGradient id="field" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#5fb760"/><stop offset="1" stop-color="#2b7d37"/></linearGradient>'
            '</defs>\n'
            '<rect width="128" height="125" fill="url(#sky)"/>\n'
            '<circle cx="104" cy="20" r="9" fill="#fff3b0"/>\n'
            '<path d="M14 26C14 20 24 18 27 22C30 17 40 18 40 25C45 25 46 31 40 31H16C11 31 10 27 14 26Z"'
            ' fill="#ffffff" opacity="0.9"/>\n'
            '<path d="M0 58C20 52 40 50 64 50C88 50 108 52 128 58V125H0Z" fill="url(#field)"/>\n'
            '<path d="M0 58C20 52 40 50 64 50C88 50 108 52 128 58" fill="none" stroke="#ffffff" stroke-width="1.5"'
            ' opacity="0.7"/>\n'
            '<path d="M8 53H120" stroke="#3b5f2c" stroke-width="5" opacity="0.35"/>\n'
            '<path d="M54 58L44 125H84L74 58Z" fill="#e4d49a"/>\n'
            '<path d="M51 80H77M47 108H81" stroke="#ffffff" stroke-width="1.6"/>\n')
    for x in (58.5, 63, 67.5):
        body += f'<rect x="{x - 1.2}" y="60" width="2.4" height="21" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="0.6"/>\n'
    body += ('<path d="M57 59.5H63M63.4 59.5H69" stroke="#a8692a" stroke-width="1.4" stroke-linecap="round"/>\n'
             '<path d="M94 100Q86 86 75 77" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-dasharray="2 2"'
             ' opacity="0.8"/>\n'
             + cricket_ball(98, 104, 6))
    return svg(128, 125, body)


def render(source, target, width, height):
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(target), str(source)],
                   check=True)


def main():
    for name, body in TOOLBAR.items():
        source = HERE / "toolbar" / f"{name}.svg"
        source.write_text(svg(24, 24, body))
        render(source, HERE / "toolbar" / f"{name}.png", 24, 24)
        # Qt picks the @2x image on a screen of two device pixels to the pixel.
        render(source, HERE / "toolbar" / f"{name}@2x.png", 48, 48)

    icons = HERE / "icons"
    for stem, draw in (("creaseby", app_icon), ("ckt-file", ckt_file_icon)):
        (icons / f"{stem}.svg").write_text(draw(True))
        (icons / f"{stem}-small.svg").write_text(draw(False))
        for size in (16, 24, 32, 48, 64, 128, 256):
            source = icons / (f"{stem}.svg" if size >= 48 else f"{stem}-small.svg")
            render(source, icons / f"{stem}-{size}.png", size, size)

    (HERE / "about.svg").write_text(about_picture())
    render(HERE / "about.svg", HERE / "about.png", 128, 125)


if __name__ == "__main__":
    main()
