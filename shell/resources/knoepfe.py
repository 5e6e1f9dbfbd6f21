#!/usr/bin/env python3
"""Draws the button bar's pictures and the program icon as XPM files.

Each button has an up picture (name ending in 1) and a down picture (ending
in 2), 40 x 40 pixels in the 16 colours of the old VGA palette; the bar shows
their upper left 39 x 39 pixels. Each is drawn a second time at twice the
size (name ending in _2x) for screens with a device pixel ratio above 1: the
same figures, with lines and curves stepped on the finer pixels instead of
enlarged ones. Run it again after changing a picture:
    python3 shell/resources/knoepfe.py
"""
import math
import os

# The 16 VGA colours, one XPM character each.
FARBEN = {
    '0': '#000000', '1': '#800000', '2': '#008000', '3': '#808000',
    '4': '#000080', '5': '#800080', '6': '#008080', '7': '#C0C0C0',
    '8': '#808080', '9': '#FF0000', 'A': '#00FF00', 'B': '#FFFF00',
    'C': '#0000FF', 'D': '#FF00FF', 'E': '#00FFFF', 'F': '#FFFFFF',
}
SCHWARZ, DUNKELROT, DUNKELGRUEN, OLIV, MARINE, LILA, PETROL, HELLGRAU = '01234567'
GRAU, ROT, GRUEN, GELB, BLAU, MAGENTA, CYAN, WEISS = '89ABCDEF'

# A 5 x 7 pixel font for the few characters the pictures need.
SCHRIFT = {
    'f': ["..##.", ".#...", ".#...", "####.", ".#...", ".#...", ".#..."],
    'x': [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    'y': [".....", "#...#", "#...#", ".#.#.", "..#..", ".#...", "#...."],
    '(': ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ')': [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    '?': [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    '|': ["..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'a': [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    '=': [".....", ".....", "#####", ".....", "#####", ".....", "....."],
}


def bogen(mx, my, rx, ry, von, bis, n=12):
    """Points of an elliptic arc, angles in degrees, y downwards."""
    return [(mx + rx * math.cos(math.radians(von + (bis - von) * i / n)),
             my - ry * math.sin(math.radians(von + (bis - von) * i / n))) for i in range(n + 1)]


# The same characters as strokes through the pixel centres of the 5 x 7 grid,
# for the pictures of twice the size.
ZUEGE = {
    'f': [[(1, 6), (1, 1.2)] + bogen(2.6, 1.4, 1.6, 1.4, 180, 75, 6)[1:], [(0, 3), (3, 3)]],
    'x': [[(0, 2), (4, 6)], [(4, 2), (0, 6)]],
    '(': [bogen(3.6, 3, 2.6, 3, 130, 230)],
    ')': [bogen(0.4, 3, 2.6, 3, 50, -50)],
    '?': [bogen(2, 1.6, 1.9, 1.6, 160, -60) + [(2, 4)], [(2, 6)]],
}


def abstand(x, y, a, b):
    """Distance of (x, y) from the segment a-b."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = 0 if dx == dy == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


# Digits 3 x 5 fine pixels, for the entries of the table at twice the size.
ZIFFERN = {
    '0': ["###", "#.#", "#.#", "#.#", "###"], '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["##.", "..#", ".#.", "#..", "###"], '-': ["...", "...", "###", "...", "..."],
}


class Bild:
    """Drawn in the coordinates of the small picture; k pixels each way per unit."""

    def __init__(self, breite, hoehe, grund=HELLGRAU, k=1):
        self.k = k
        self.b, self.h = breite * k, hoehe * k
        self.p = [[grund] * self.b for _ in range(self.h)]

    def punkt(self, x, y, f):
        # One unit square, placed on the fine pixels.
        x, y = int(round(x * self.k)), int(round(y * self.k))
        for py in range(y, y + self.k):
            for px in range(x, x + self.k):
                if 0 <= px < self.b and 0 <= py < self.h:
                    self.p[py][px] = f

    def linie(self, x1, y1, x2, y2, f):
        n = int(max(abs(x2 - x1), abs(y2 - y1)) * self.k) or 1
        for i in range(n + 1):
            self.punkt(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n, f)

    def rechteck(self, l, o, r, u, f):
        for y in range(o, u + 1):
            for x in range(l, r + 1):
                self.punkt(x, y, f)

    def rahmen(self, l, o, r, u, f):
        self.linie(l, o, r, o, f)
        self.linie(l, u, r, u, f)
        self.linie(l, o, l, u, f)
        self.linie(r, o, r, u, f)

    def text(self, x, y, text, f, gross=1):
        for zeichen in text:
            if self.k > 1:
                self.zug(x, y, ZUEGE[zeichen], f, gross)
            else:
                for zy, zeile in enumerate(SCHRIFT[zeichen]):
                    for zx, c in enumerate(zeile):
                        if c == '#':
                            self.rechteck(x + zx * gross, y + zy * gross,
                                          x + zx * gross + gross - 1,
                                          y + zy * gross + gross - 1, f)
            x += 6 * gross

    def zug(self, x, y, zuege, f, gross):
        """A character of ZUEGE on the fine pixels: its strokes as wide as a
        unit of the small font, so its weight stays, its slants and curves
        stepped on the fine pixels instead of in blocks of k."""
        halb = gross / 2
        strecken = []
        for zug in zuege:
            punkte = [(x + (px + 0.5) * gross, y + (py + 0.5) * gross) for px, py in zug]
            strecken += list(zip(punkte, punkte[1:])) or [(punkte[0], punkte[0])]
        for fy in range(int(y * self.k), int((y + 7 * gross) * self.k) + 1):
            for fx in range(int(x * self.k), int((x + 5 * gross) * self.k) + 1):
                ux, uy = (fx + 0.5) / self.k, (fy + 0.5) / self.k
                if any(abstand(ux, uy, a, b) <= halb for a, b in strecken):
                    if 0 <= fx < self.b and 0 <= fy < self.h:
                        self.p[fy][fx] = f

    def feinpunkt(self, fx, fy, f):
        """One pixel of the fine picture (k > 1)."""
        if 0 <= fx < self.b and 0 <= fy < self.h:
            self.p[fy][fx] = f

    def kurve(self, fn, x0, x1, f, dicke=1):
        alt = None
        for i in range(int((x1 - x0) * 4 * self.k) + 1):
            x = x0 + i / (4 * self.k)
            y = fn(x)
            if alt:
                self.linie(alt[0], alt[1], x, y, f)
                if dicke > 1:
                    self.linie(alt[0], alt[1] + 1, x, y + 1, f)
            alt = (x, y)

    def verschoben(self, dx, dy, grund=HELLGRAU):
        neu = Bild(self.b // self.k, self.h // self.k, grund, self.k)
        dx, dy = dx * self.k, dy * self.k
        for y in range(self.h):
            for x in range(self.b):
                if 0 <= x - dx < self.b and 0 <= y - dy < self.h:
                    neu.p[y][x] = self.p[y - dy][x - dx]
        return neu

    def xpm(self, name):
        zeilen = ['/* XPM */', 'static const char *%s[] = {' % name,
                  '"%d %d %d 1",' % (self.b, self.h, len(FARBEN))]
        zeilen += ['"%s c %s",' % (k, v) for k, v in FARBEN.items()]
        zeilen += ['"%s"%s' % (''.join(z), ',' if i < self.h - 1 else '')
                   for i, z in enumerate(self.p)]
        zeilen.append('};')
        return '\n'.join(zeilen) + '\n'


def knopf(motiv, gedrueckt, k=1):
    """A 40 x 40 button: the picture on grey inside a bevel; the visible part
    is 39 x 39, so the last row and column are never shown."""
    innen = Bild(40, 40, k=k)
    motiv(innen)
    if gedrueckt:
        innen = innen.verschoben(1, 1)
    b = innen
    # Black outline of the visible 39 x 39 square.
    b.rahmen(0, 0, 38, 38, SCHWARZ)
    hell, dunkel = (GRAU, HELLGRAU) if gedrueckt else (WEISS, GRAU)
    for i in (1, 2) if not gedrueckt else (1,):
        b.linie(i, i, 37 - i + 1, i, hell)
        b.linie(i, i, i, 37 - i + 1, hell)
        if not gedrueckt:
            b.linie(i, 37 - i + 1, 37 - i + 1, 37 - i + 1, dunkel)
            b.linie(37 - i + 1, i, 37 - i + 1, 37 - i + 1, dunkel)
    b.linie(0, 39, 39, 39, SCHWARZ)
    b.linie(39, 0, 39, 39, SCHWARZ)
    return b


def achsen(b, ox=19, oy=21, farbe=SCHWARZ):
    b.linie(6, oy, 33, oy, farbe)
    b.linie(ox, 6, ox, 33, farbe)
    b.linie(31, oy - 2, 33, oy, farbe)
    b.linie(31, oy + 2, 33, oy, farbe)
    b.linie(ox - 2, 8, ox, 6, farbe)
    b.linie(ox + 2, 8, ox, 6, farbe)


def sinus(x):
    return 21 - 8 * math.sin((x - 19) / 4.0)


def fx(b):
    b.text(6, 15, 'f', MARINE)
    b.text(12, 15, '(', SCHWARZ)
    b.text(17, 15, 'x', ROT)
    b.text(23, 15, ')', SCHWARZ)
    b.linie(6, 26, 32, 26, GRAU)


def koord(b):
    for v in range(9, 33, 6):
        b.linie(v, 7, v, 33, PETROL)
        b.linie(6, v, 33, v, PETROL)
    achsen(b, 21, 21)


def plot(b):
    achsen(b)
    b.kurve(sinus, 6, 33, BLAU, 2)


def disk(b):
    achsen(b)
    b.kurve(sinus, 6, 33, BLAU)
    for x in (19 - 4 * math.pi, 19, 19 + 4 * math.pi):
        b.rechteck(int(x) - 1, 20, int(x) + 1, 22, ROT)
    for x in (19 - 2 * math.pi, 19 + 2 * math.pi):
        y = sinus(x)
        b.rechteck(int(x) - 1, int(y) - 1, int(x) + 1, int(y) + 1, DUNKELGRUEN)


def tab(b):
    b.rechteck(6, 7, 32, 32, WEISS)
    b.rahmen(6, 7, 32, 32, SCHWARZ)
    b.rechteck(7, 8, 31, 12, PETROL)
    if b.k == 1:
        for y in (13, 19, 25):
            b.linie(6, y, 32, y, GRAU)
        b.linie(15, 7, 15, 32, SCHWARZ)
        b.linie(24, 7, 24, 32, GRAU)
        for y in (15, 21, 27):
            b.linie(9, y + 1, 12, y + 1, MARINE)
            b.linie(17, y + 1, 22, y + 1, ROT)
            b.linie(26, y + 1, 30, y + 1, ROT)
        return
    # Twice the size: hairlines between the rows, and the entries written out
    # (x, x^2, 2x for x = -1, 0, 1) where the small picture has bars.
    k = b.k
    for y in (13, 19, 25):
        for fx in range(6 * k, 33 * k):
            b.feinpunkt(fx, y * k, GRAU)
    b.linie(15, 7, 15, 32, SCHWARZ)
    for fy in range(7 * k, 33 * k):
        b.feinpunkt(24 * k, fy, GRAU)
    for zeile, werte in zip((15, 21, 27), (("-1", "1", "-2"), ("0", "0", "0"), ("1", "1", "2"))):
        for links, farbe, wert in zip((8, 17, 26), (MARINE, ROT, ROT), werte):
            fx = links * k + (2 if len(wert) == 1 else 0)
            for ziffer in wert:
                for zy, reihe in enumerate(ZIFFERN[ziffer]):
                    for zx, c in enumerate(reihe):
                        if c == '#':
                            b.feinpunkt(fx + zx, zeile * k - 1 + zy, farbe)
                fx += 4


def funkhelp(b):
    b.rechteck(10, 8, 29, 31, GELB)
    b.rahmen(10, 8, 29, 31, SCHWARZ)
    b.text(13, 10, '?', MARINE, 2)


def xy(b):
    achsen(b)
    b.kurve(sinus, 6, 33, BLAU)
    x = 25
    y = int(round(sinus(x)))
    for i in range(8, 33, 2):
        b.punkt(x, i, ROT)
        b.punkt(i, y, ROT)
    b.rechteck(x - 1, y - 1, x + 1, y + 1, ROT)


def tan(b):
    achsen(b)
    parabel = lambda x: 9 + (x - 22) ** 2 / 14.0
    b.kurve(parabel, 7, 33, BLAU)
    # Tangent at x = 13: slope 2 (13 - 22) / 14 pixels per pixel.
    m = 2 * (13 - 22) / 14.0
    b.linie(7, parabel(13) + m * (7 - 13), 24, parabel(13) + m * (24 - 13), ROT)
    b.rechteck(12, int(parabel(13)) - 1, 14, int(parabel(13)) + 1, SCHWARZ)


def integral(b):
    achsen(b)
    for x in range(11, 28):
        y = sinus(x)
        if y < 21:
            b.linie(x, y, x, 20, GELB)
        else:
            b.linie(x, 22, x, y, GELB)
    b.kurve(sinus, 6, 33, BLAU)


def logo():
    b = Bild(32, 32, WEISS)
    b.rahmen(0, 0, 31, 31, MARINE)
    b.rahmen(1, 1, 30, 30, MARINE)
    b.linie(4, 17, 28, 17, SCHWARZ)
    b.linie(9, 4, 9, 28, SCHWARZ)
    b.kurve(lambda x: 17 - 11 * math.sin((x - 9) / 3.0) * math.exp(-(x - 9) / 16.0), 4, 28, ROT, 2)
    b.kurve(lambda x: 17 - (x - 9) ** 2 / 30.0 + 5, 4, 28, BLAU)
    return b


MOTIVE = {
    'btfx': fx, 'btkoord': koord, 'btplot': plot, 'btdisk': disk, 'bttab': tab,
    'btfunkhelp': funkhelp, 'btxy': xy, 'bttan': tan, 'btint': integral,
}

if __name__ == '__main__':
    ziel = os.path.dirname(os.path.abspath(__file__))
    for name, motiv in MOTIVE.items():
        for n, gedrueckt in (('1', False), ('2', True)):
            with open(os.path.join(ziel, name + n + '.xpm'), 'w') as d:
                d.write(knopf(motiv, gedrueckt).xpm(name + n))
            with open(os.path.join(ziel, name + n + '_2x.xpm'), 'w') as d:
                d.write(knopf(motiv, gedrueckt, 2).xpm(name + n + '_2x'))
    with open(os.path.join(ziel, 'logo.xpm'), 'w') as d:
        d.write(logo().xpm('logo'))
