# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

"""A small painter for side views of fish, writing SVG.

A fish is described along its spine: a smooth curve from the snout (t = 0)
to the tail root (t = 1).  Its outline comes from two height profiles, the
back above the spine and the belly below it, so the same description serves
a straight perch and an eel coiled in an S.  Everything else (fins,
shading, scales, spots, bars, the head) is placed in body coordinates
(t along the spine, vf across it: +1 the back edge, 0 the spine, -1 the
belly edge), so it follows the body wherever the spine goes.

The canvas is 200 x 100 user units; the renderer scales it to any size.
"""

import math
import random

WIDTH, HEIGHT = 200, 100


# ---------------------------------------------------------------- geometry

def lerp(a, b, f):
    return a + (b - a) * f


def lerp_pt(p, q, f):
    return (lerp(p[0], q[0], f), lerp(p[1], q[1], f))


def add(p, q, k=1.0):
    return (p[0] + q[0] * k, p[1] + q[1] * k)


def smooth(keys):
    """Monotone cubic through (x, y) keys: no overshoot between them."""
    xs = [k[0] for k in keys]
    ys = [k[1] for k in keys]
    n = len(xs)
    if n == 1:
        return lambda x: ys[0]
    d = [(ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) for i in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = d[0], d[-1]
    for i in range(1, n - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            h0, h1 = xs[i] - xs[i - 1], xs[i + 1] - xs[i]
            w1, w2 = 2 * h1 + h0, h1 + 2 * h0
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])

    def f(x):
        if x <= xs[0]:
            return ys[0]
        if x >= xs[-1]:
            return ys[-1]
        i = 0
        while xs[i + 1] < x:
            i += 1
        h = xs[i + 1] - xs[i]
        s = (x - xs[i]) / h
        h00 = 2 * s ** 3 - 3 * s ** 2 + 1
        h10 = s ** 3 - 2 * s ** 2 + s
        h01 = -2 * s ** 3 + 3 * s ** 2
        h11 = s ** 3 - s ** 2
        return h00 * ys[i] + h10 * h * m[i] + h01 * ys[i + 1] + h11 * h * m[i + 1]
    return f


def profile(values):
    """A smooth profile over [0, 1] through evenly spaced values."""
    if isinstance(values, (int, float)):
        return lambda f: values
    n = len(values)
    return smooth([(i / (n - 1), v) for i, v in enumerate(values)])


def catmull_rom(points, steps=40):
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            u = s / steps
            out.append(tuple(
                0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * u
                       + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * u * u
                       + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * u ** 3)
                for k in range(2)))
    out.append(points[-1])
    return out


class Spine:
    """A curve through the given points, parametrised by arc length."""

    def __init__(self, points):
        dense = catmull_rom(points, 80 if len(points) > 2 else 200)
        self.pts = dense
        self.cum = [0.0]
        for a, b in zip(dense, dense[1:]):
            self.cum.append(self.cum[-1] + math.dist(a, b))
        self.length = self.cum[-1]

    def _index(self, s):
        lo, hi = 0, len(self.cum) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.cum[mid] <= s:
                lo = mid
            else:
                hi = mid
        return lo

    def at(self, t):
        """Point, unit tangent (towards the tail) and unit 'up' normal;
        beyond t = 1 the spine runs on straight."""
        if t > 1.0:
            p, tan, up = self.at(1.0)
            return add(p, tan, (t - 1.0) * self.length), tan, up
        s = max(t, 0.0) * self.length
        i = min(self._index(s), len(self.pts) - 2)
        a, b = self.pts[i], self.pts[i + 1]
        seg = self.cum[i + 1] - self.cum[i]
        f = (s - self.cum[i]) / seg if seg else 0.0
        p = lerp_pt(a, b, f)
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        tan = (dx / n, dy / n)
        up = (tan[1], -tan[0])
        return p, tan, up


def fmt(p):
    return f"{p[0]:.2f},{p[1]:.2f}"


def poly(points, close=True):
    d = "M" + " L".join(fmt(p) for p in points)
    return d + (" Z" if close else "")


def smooth_path(points, close=True):
    """Quadratic smoothing through the midpoints of a polyline."""
    if len(points) < 3:
        return poly(points, close)
    pts = list(points)
    if close:
        mids = [lerp_pt(pts[i], pts[(i + 1) % len(pts)], 0.5) for i in range(len(pts))]
        d = "M" + fmt(mids[-1])
        for i in range(len(pts)):
            d += " Q" + fmt(pts[i]) + " " + fmt(mids[i])
        return d + " Z"
    d = "M" + fmt(pts[0])
    for i in range(1, len(pts) - 1):
        d += " Q" + fmt(pts[i]) + " " + fmt(lerp_pt(pts[i], pts[i + 1], 0.5))
    return d + " L" + fmt(pts[-1])


# ---------------------------------------------------------------- colours

def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(c1, c2, f):
    a, b = hex_rgb(c1), hex_rgb(c2)
    return "#" + "".join(f"{round(lerp(x, y, f)):02x}" for x, y in zip(a, b))


def darker(c, f=0.35):
    return mix(c, "#000000", f)


def lighter(c, f=0.35):
    return mix(c, "#ffffff", f)


# ---------------------------------------------------------------- the fish

class Fish:
    def __init__(self, spine, top, bottom, seed=1):
        self.spine = Spine(spine)
        self.top = smooth(top)
        self.bottom = smooth(bottom)
        self.rng = random.Random(seed)
        self.defs = []
        self.layers = {k: [] for k in
                       ("back", "body", "skin", "head", "front", "eye", "over")}
        self._ids = 0
        self.gill_t = 0.25

    # -- coordinates
    def new_id(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def pt(self, t, vf):
        p, _tan, up = self.spine.at(t)
        h = self.top(t) if vf >= 0 else self.bottom(t)
        return add(p, up, vf * h)

    def edge(self, t, side, extra=0.0):
        p, _tan, up = self.spine.at(t)
        h = self.top(t) if side > 0 else self.bottom(t)
        return add(p, up, side * (h + extra))

    def frame(self, t):
        return self.spine.at(t)

    def samples(self, n=160):
        return [(i / n) ** 1.4 for i in range(n + 1)]

    def outline(self):
        """The body's outline; the scaled skin ends in a soft curve over the tail root."""
        ts = self.samples()
        p, tan, up = self.frame(1.0)
        top, bottom = self.top(1.0), self.bottom(1.0)
        bulge = 0.35 * (top + bottom) / 2
        end = []
        for k in range(1, 12):
            a = math.pi * k / 12
            v = (top + bottom) / 2 * math.cos(a) + (top - bottom) / 2
            end.append(add(add(p, up, v), tan, bulge * math.sin(a)))
        return ([self.pt(t, 1) for t in ts] + end
                + [self.pt(t, -1) for t in reversed(ts)])

    # -- body
    def body(self, back, flank, belly, outline_col=None, shine=0.28,
             back_to=0.25, belly_from=-0.3, blur=1.6):
        """Body fill with a dark back, a light flank sheen and a pale belly."""
        self.colors = (back, flank, belly)
        cid = self.new_id("clip")
        self.defs.append(f'<clipPath id="{cid}"><path d="{poly(self.outline())}"/></clipPath>')
        self.clip = cid
        self.layers["body"].append(f'<path d="{poly(self.outline())}" fill="{flank}"/>')
        self.shade(self.band(None, back_to), back, 1.0, blur)
        self.shade(self.band(belly_from, None), belly, 1.0, blur)
        # a narrow dark rim along the back and a soft one under the belly
        self.shade(self.band(None, 0.8), darker(back, 0.3), 0.6, 1.0)
        self.shade(self.band(-0.85, None), darker(belly, 0.25), 0.45, 1.0)
        if shine:
            ts = self.samples(100)[8:-10]
            band = ([self.pt(t, lerp(back_to, 0, 0.3) - 0.05) for t in ts]
                    + [self.pt(t, lerp(back_to, belly_from, 0.35)) for t in reversed(ts)])
            self.shade(band, "#ffffff", shine, 2.2)
        self.outline_col = outline_col or darker(back, 0.45)

    def band(self, vf_top, vf_bottom):
        """A strip along the whole body between two levels (None: beyond the
        edge), running on past the tail root so that the shading reaches the
        skin's rounded end."""
        ts = self.samples(100)

        def level(t, vf):
            if vf is None:
                return self.edge(t, 1 if vf_bottom is not None else -1, 3)
            return self.pt(t, vf)
        upper = [level(t, vf_top) for t in ts]
        lower = [level(t, vf_bottom) for t in ts]
        _p, tan, _up = self.frame(1.0)
        upper.append(add(upper[-1], tan, 8))
        lower.append(add(lower[-1], tan, 8))
        return upper + list(reversed(lower))

    def shade(self, pts, color, opacity, blur):
        fid = self.blur_filter(blur)
        self.layers["skin"].append(
            f'<path d="{poly(pts)}" fill="{color}" opacity="{opacity:.2f}" filter="url(#{fid})"/>')

    def blur_filter(self, sd):
        fid = f"blur{int(round(sd * 10))}"
        if not any(f'id="{fid}"' in d for d in self.defs):
            self.defs.append(
                f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="-20" y="-20" '
                f'width="{WIDTH + 40}" height="{HEIGHT + 40}">'
                f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return fid

    def skin(self, svg):
        self.layers["skin"].append(svg)

    # -- fins
    def _paint_fin(self, bases, tips, fill, edge, rays, layer, opacity, spiny,
                   ray_col, dip, ray_width):
        n = len(bases)
        if spiny:
            outer = []
            for i in range(n):
                outer.append(tips[i])
                if i < n - 1:
                    mid_b = lerp_pt(bases[i], bases[i + 1], 0.5)
                    mid_t = lerp_pt(tips[i], tips[i + 1], 0.5)
                    outer.append(lerp_pt(mid_b, mid_t, dip))
            shape = poly(bases + list(reversed(outer)))
        else:
            shape = smooth_path(bases + list(reversed(tips)))
        gid = self.new_id("fin")
        bm = bases[n // 2]
        tm = tips[n // 2]
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{bm[0]:.2f}" y1="{bm[1]:.2f}" x2="{tm[0]:.2f}" y2="{tm[1]:.2f}">'
            f'<stop offset="0" stop-color="{fill}"/><stop offset="1" stop-color="{edge}"/>'
            f'</linearGradient>')
        out = [f'<g opacity="{opacity:.2f}">',
               f'<path d="{shape}" fill="url(#{gid})" stroke="{darker(edge, 0.25)}" '
               f'stroke-width="0.35" stroke-opacity="0.6" stroke-linejoin="round"/>']
        step = max(1, (n - 1) // max(1, rays))
        for i in range(0, n, step):
            tip = tips[i] if spiny else lerp_pt(bases[i], tips[i], 0.96)
            w = ray_width * (1.6 if spiny else 1.0)
            out.append(f'<path d="M{fmt(bases[i])} L{fmt(tip)}" stroke="{ray_col}" '
                       f'stroke-width="{w:.2f}" stroke-opacity="0.75" stroke-linecap="round"/>')
        out.append("</g>")
        self.layers[layer].append("\n".join(out))

    def fin(self, t0, t1, side, heights, rake=0.4, fill="#888888", edge=None,
            rays=8, layer="back", opacity=0.95, spiny=False, ray_col=None,
            dip=0.62, n=None, inset=1.2, ray_width=0.3):
        """A fin on the back (side +1) or belly (side -1) edge from t0 to t1."""
        n = n or (rays + 1 if spiny else rays * 3 + 1)
        h = profile(heights)
        r = profile(rake)
        bases, tips = [], []
        for i in range(n):
            f = i / (n - 1)
            t = lerp(t0, t1, f)
            p, tan, up = self.frame(t)
            b = self.edge(t, side, -inset)
            hh = h(f) + inset
            out = (up[0] * side, up[1] * side)
            tip = add(add(b, out, hh), tan, r(f) * hh)
            bases.append(b)
            tips.append(tip)
        edge = edge or fill
        self._paint_fin(bases, tips, fill, edge, rays, layer, opacity, spiny,
                        ray_col or darker(edge, 0.3), dip, ray_width)

    def free_fin(self, a, b, out, heights, rake=1.5, fill="#888888", edge=None,
                 rays=7, layer="front", opacity=0.92, ray_col=None, n=None, spiny=False,
                 dip=0.6, ray_width=0.3, fan=0.0):
        """A fin whose root runs from a to b (body coordinates (t, vf)),
        pointing along the direction 'out' and raked back along the body;
        'fan' spreads the rays (radians from the first to the last)."""
        n = n or rays * 3 + 1
        h = profile(heights)
        r = profile(rake)
        pa, pb = self.pt(*a), self.pt(*b)
        _p, tan, _up = self.frame(a[0])
        o = out
        nrm = math.hypot(*o)
        o = (o[0] / nrm, o[1] / nrm)
        bases, tips = [], []
        for i in range(n):
            f = i / (n - 1)
            base = lerp_pt(pa, pb, f)
            ang = fan * (f - 0.5)
            d = (o[0] * math.cos(ang) - o[1] * math.sin(ang),
                 o[0] * math.sin(ang) + o[1] * math.cos(ang))
            bases.append(base)
            tips.append(add(add(base, d, h(f)), tan, r(f) * h(f)))
        edge = edge or fill
        self._paint_fin(bases, tips, fill, edge, rays, layer, opacity, spiny,
                        ray_col or darker(edge, 0.3), dip, ray_width)

    def fin_dots(self, t0, t1, side, heights, rake=0.4, rows=3, cols=6, r=0.65,
                 color="#2a2a2a", opacity=0.55, inset=1.2, blur=None):
        """Rows of dark dots on a fin made by fin() with the same root and heights."""
        filt = f' filter="url(#{self.blur_filter(blur)})"' if blur else ""
        h = profile(heights)
        rk = profile(rake)
        out = []
        for c in range(cols):
            f = (c + 0.5) / cols
            t = lerp(t0, t1, f)
            _p, tan, up = self.frame(t)
            b = self.edge(t, side, -inset)
            hh = h(f) + inset
            for k in range(1, rows + 1):
                e = hh * k / (rows + 1) + (0.5 if k % 2 else -0.5) * (c % 2)
                p = add(add(b, (up[0] * side, up[1] * side), e), tan, rk(f) * e)
                out.append(f'<circle cx="{p[0]:.2f}" cy="{p[1]:.2f}" r="{r}" fill="{color}" '
                           f'opacity="{opacity}"{filt}/>')
        self.layers["back"].append("\n".join(out))

    def pectoral(self, t, vf0, vf1, length, fill, edge, droop=0.5, rays=9, opacity=0.9,
                 shape=(0.78, 1.0, 0.86, 0.64, 0.42)):
        """The breast fin behind the gill cover, a fan laid back along the flank."""
        _p, tan, up = self.frame(t)
        out = (tan[0] - up[0] * droop, tan[1] - up[1] * droop)
        self.free_fin((t, vf0), (t + 0.006, vf1), out, [length * k for k in shape], rake=0.0,
                      fill=fill, edge=edge, rays=rays, opacity=opacity, fan=0.55)

    def pelvic(self, t, length, fill, edge, droop=0.75, rays=7, opacity=0.93,
               shape=(1.0, 0.92, 0.72, 0.48, 0.3)):
        """A belly fin, its root on the belly edge, pointing back and down."""
        _p, tan, up = self.frame(t)
        out = (tan[0] - up[0] * droop, tan[1] - up[1] * droop)
        self.free_fin((t, -0.93), (t + 4.0 / self.spine.length, -0.9), out,
                      [length * k for k in shape], rake=0.0, fill=fill, edge=edge, rays=rays,
                      opacity=opacity, fan=-0.5)

    def tail(self, kind="fork", length=24, spread=16, fork=10, fill="#888888",
             edge=None, rays=14, spread_low=None, opacity=0.95, ray_col=None,
             lobe_round=0.25):
        """The caudal fin at the tail root, in the frame of the spine's end."""
        p, tan, up = self.frame(1.0)
        top_b = self.edge(0.985, 1, -1.0)
        bot_b = self.edge(0.985, -1, -1.0)
        lo = spread if spread_low is None else spread_low
        n = 41
        bases, tips = [], []
        for i in range(n):
            f = i / (n - 1)
            v = lerp(spread, -lo, f)
            c = abs(2 * f - 1)                     # 0 at the middle, 1 at the tips
            if kind == "fork":
                u = length - fork * (1 - c) ** 1.3
                u -= length * lobe_round * max(0.0, c - 0.9) * 4
            elif kind == "notch":
                u = length - fork * (1 - c) ** 2
            elif kind == "round":
                u = length * (0.62 + 0.38 * math.sqrt(max(0.0, 1 - c ** 2)))
            else:  # straight trailing edge with soft corners
                u = length * (1 - 0.12 * c ** 6)
            tips.append(add(add(p, tan, u), up, v))
            bases.append(lerp_pt(top_b, bot_b, f))
        edge = edge or fill
        self._paint_fin(bases, tips, fill, edge, rays, "back", opacity, False,
                        ray_col or darker(edge, 0.3), 0.6, 0.3)

    def fringe(self, t0, t1, side, heights, fill, edge=None, rays=30, rake=0.5,
               opacity=0.95, layer="back"):
        """A long fin seam that follows a curved body (eel, catfish)."""
        self.fin(t0, t1, side, heights, rake=rake, fill=fill, edge=edge, rays=rays,
                 layer=layer, opacity=opacity, n=rays * 3 + 1, inset=1.0, ray_width=0.25)

    # -- skin marks
    def scales(self, size, color, light="#ffffff", t_from=None, t_to=1.04,
               opacity=0.4, light_opacity=0.35, width=0.3, vf_range=(-0.92, 0.92)):
        t_from = self.gill_t + 0.02 if t_from is None else t_from
        out = []
        col = 0
        t = t_from
        while t <= t_to:
            ht = self.top(t) + self.bottom(t)
            rows = max(2, int(ht / (size * 0.85)))
            stagger = 0.5 if col % 2 else 0.0
            fade = min(1.0, (col + 1) / 4)
            for r in range(rows + 1):
                vf = lerp(vf_range[1], vf_range[0], (r + stagger) / rows)
                if not (vf_range[0] <= vf <= vf_range[1]):
                    continue
                c = self.pt(t, vf)
                _p, tan, up = self.frame(t)
                rr = size * 0.62
                a = add(c, up, rr)
                b = add(c, up, -rr)
                out.append(f'<path d="M{fmt(a)} A{rr:.2f},{rr:.2f} 0 0 1 {fmt(b)}" '
                           f'fill="none" stroke="{color}" stroke-width="{width}" '
                           f'stroke-opacity="{opacity * fade:.2f}"/>')
                a2 = add(add(c, up, rr * 0.8), tan, -0.45)
                b2 = add(add(c, up, -rr * 0.8), tan, -0.45)
                out.append(f'<path d="M{fmt(a2)} A{rr * 0.8:.2f},{rr * 0.8:.2f} 0 0 1 {fmt(b2)}" '
                           f'fill="none" stroke="{light}" stroke-width="{width * 0.8:.2f}" '
                           f'stroke-opacity="{light_opacity * fade:.2f}"/>')
            col += 1
            t += size * 0.62 / self.spine.length
        self.skin("\n".join(out))

    def spots(self, count, t_range, vf_range, radius, color, opacity=0.85,
              halo=None, halo_width=0.6, blur=None, seed=None, layer="skin"):
        """Random spots; layer "back" puts them on the fins behind the body."""
        rng = random.Random(seed) if seed is not None else self.rng
        out = []
        for _ in range(count):
            t = rng.uniform(*t_range)
            vf = rng.uniform(*vf_range)
            r = radius * rng.uniform(0.7, 1.25) if not callable(radius) else radius(t, vf, rng)
            c = self.pt(t, vf)
            if halo:
                out.append(f'<circle cx="{c[0]:.2f}" cy="{c[1]:.2f}" r="{r + halo_width:.2f}" '
                           f'fill="{halo}" opacity="{opacity * 0.9:.2f}"/>')
            filt = f' filter="url(#{self.blur_filter(blur)})"' if blur else ""
            out.append(f'<ellipse cx="{c[0]:.2f}" cy="{c[1]:.2f}" rx="{r:.2f}" '
                       f'ry="{r * rng.uniform(0.8, 1.0):.2f}" fill="{color}" '
                       f'opacity="{opacity:.2f}"{filt}/>')
        self.layers[layer].append("\n".join(out))

    def x_spots(self, count, t_range, vf_range, size, color, opacity=0.85, width=0.55,
                seed=None):
        """Small dark crosses, the spots of salmon and huchen."""
        rng = random.Random(seed) if seed is not None else self.rng
        out = []
        for _ in range(count):
            c = self.pt(rng.uniform(*t_range), rng.uniform(*vf_range))
            r = size * rng.uniform(0.75, 1.2)
            a = math.radians(rng.uniform(25, 40))
            d = []
            for ang in (a, math.pi - a):
                dx, dy = r * math.cos(ang), r * math.sin(ang)
                d.append(f"M{c[0] - dx:.2f},{c[1] - dy:.2f} L{c[0] + dx:.2f},{c[1] + dy:.2f}")
            out.append(f'<path d="{" ".join(d)}" stroke="{color}" stroke-width="{width}" '
                       f'stroke-linecap="round" opacity="{opacity:.2f}"/>')
        self.skin("\n".join(out))

    def mottle(self, count, t_range, vf_range, size, color, opacity=0.4, blur=1.2,
               seed=None):
        rng = random.Random(seed) if seed is not None else self.rng
        fid = self.blur_filter(blur)
        out = []
        for _ in range(count):
            t = rng.uniform(*t_range)
            vf = rng.uniform(*vf_range)
            c = self.pt(t, vf)
            rx = size * rng.uniform(0.6, 1.4)
            ry = size * rng.uniform(0.4, 0.9)
            ang = rng.uniform(-40, 40)
            out.append(f'<ellipse cx="{c[0]:.2f}" cy="{c[1]:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" '
                       f'transform="rotate({ang:.0f} {c[0]:.2f} {c[1]:.2f})" fill="{color}" '
                       f'opacity="{opacity:.2f}" filter="url(#{fid})"/>')
        self.skin("\n".join(out))

    def bar(self, t, width, vf_from, vf_to, color, opacity=0.7, slant=0.0, blur=0.8,
            taper=0.55):
        """A band across the body, widest at the back and tapering downwards."""
        n = 12
        left, right = [], []
        for i in range(n + 1):
            f = i / n
            vf = lerp(vf_from, vf_to, f)
            w = width * lerp(1.0, taper, f) / self.spine.length
            tc = t + slant * f / self.spine.length
            left.append(self.pt(tc - w / 2, vf))
            right.append(self.pt(tc + w / 2, vf))
        fid = self.blur_filter(blur)
        self.skin(f'<path d="{smooth_path(left + list(reversed(right)))}" fill="{color}" '
                  f'opacity="{opacity:.2f}" filter="url(#{fid})"/>')

    def stripe(self, t0, t1, vf, width, color, opacity=0.5, blur=0.6, dash=None):
        """A line along the body, such as the lateral line."""
        vfp = profile(vf)
        pts = [self.pt(lerp(t0, t1, i / 60), vfp(i / 60)) for i in range(61)]
        filt = f' filter="url(#{self.blur_filter(blur)})"' if blur else ""
        dash = f' stroke-dasharray="{dash}"' if dash else ""
        self.skin(f'<path d="{smooth_path(pts, False)}" fill="none" stroke="{color}" '
                  f'stroke-width="{width}" stroke-opacity="{opacity}" stroke-linecap="round"'
                  f'{dash}{filt}/>')

    def region(self, t0, t1, vf0, vf1, color, opacity=0.5, blur=1.5):
        """A soft patch over part of the body (a coloured cheek, a dark head)."""
        ts = [lerp(t0, t1, i / 30) for i in range(31)]
        vf0p, vf1p = profile(vf0), profile(vf1)
        pts = ([self.pt(t, vf1p(i / 30)) for i, t in enumerate(ts)]
               + [self.pt(t, vf0p(i / 30)) for i, t in reversed(list(enumerate(ts)))])
        self.shade(pts, color, opacity, blur)

    # -- head
    def gill(self, t, color=None, top=0.7, bottom=-0.8, bulge=0.045, width=0.7,
             pre=True):
        """The rear edge of the gill cover, an arc bulging towards the tail."""
        self.gill_t = t
        color = color or darker(self.colors[0], 0.35)
        pts = [self.pt(t - 0.015, top), self.pt(t + bulge * 0.6, top * 0.45),
               self.pt(t + bulge, 0.0), self.pt(t + bulge * 0.5, bottom * 0.6),
               self.pt(t - 0.03, bottom)]
        d = smooth_path(pts, False)
        self.layers["head"].append(
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-opacity="0.75" stroke-linecap="round"/>')
        shifted = [add(p, self.frame(t)[1], 0.7) for p in pts]
        self.layers["head"].append(
            f'<path d="{smooth_path(shifted, False)}" fill="none" stroke="#ffffff" '
            f'stroke-width="{width * 0.7:.2f}" stroke-opacity="0.35" stroke-linecap="round"/>')
        # the cheek darkens a little behind the gill cover's edge
        if pre:
            pp = [self.pt(t * 0.72, top * 0.5), self.pt(t * 0.76, 0.0),
                  self.pt(t * 0.7, bottom * 0.75)]
            self.layers["head"].append(
                f'<path d="{smooth_path(pp, False)}" fill="none" stroke="{color}" '
                f'stroke-width="{width * 0.55:.2f}" stroke-opacity="0.4" stroke-linecap="round"/>')

    def mouth(self, t_end, vf, vf_tip=None, color="#3a2a20", width=0.7, lip=None,
              droop=0.0):
        """The mouth cleft, from the snout tip back to the jaw's corner."""
        vf_tip = vf if vf_tip is None else vf_tip
        a = self.pt(0.004, vf_tip)
        b = self.pt(t_end, vf)
        mid = lerp_pt(a, b, 0.5)
        mid = (mid[0], mid[1] + droop)
        self.layers["head"].append(
            f'<path d="M{fmt(a)} Q{fmt(mid)} {fmt(b)}" fill="none" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-opacity="0.85"/>')
        if lip:
            self.layers["head"].append(
                f'<path d="M{fmt(add(a, (0, 0.8)))} Q{fmt(add(mid, (0, 0.8)))} '
                f'{fmt(add(b, (0, 0.4)))}" '
                f'fill="none" stroke="{lip}" stroke-width="{width * 0.8:.2f}" '
                f'stroke-linecap="round" stroke-opacity="0.6"/>')

    def lower_jaw(self, t_back, jut, color, vf_top=-0.15, drop=0.0, thick=1.2,
                  layer="front"):
        """A lower jaw reaching 'jut' units beyond the snout: a blunt wedge from
        the snout's underside back to the mouth's corner at t_back."""
        tip_p, tan, up = self.frame(0.0)
        tip = add(add(tip_p, tan, -jut), up, -drop)
        tip_top = add(tip, up, thick * 0.5)
        tip_low = add(add(tip, up, -thick * 0.5), tan, thick * 0.3)
        ts = [t_back * i / 12 for i in range(13)]
        upper = [lerp_pt(tip_top, self.pt(t_back, vf_top), (t / t_back) ** 0.8) for t in ts]
        # the underside follows the belly edge and rises into the mouth's corner
        lower = [self.pt(max(t, 0.006), lerp(-1.0, vf_top, (t / t_back) ** 3))
                 for t in reversed(ts)]
        lower[-1] = tip_low
        rim = darker(self.colors[0], 0.2)
        self.layers[layer].append(
            f'<path d="{poly(upper + lower)}" fill="{color}" stroke="{rim}" '
            f'stroke-width="0.4" stroke-opacity="0.8" stroke-linejoin="round"/>')
        self.layers[layer].append(
            f'<path d="{smooth_path(upper, False)}" fill="none" stroke="#2a2018" '
            f'stroke-width="0.55" stroke-opacity="0.85" stroke-linecap="round"/>')

    def nostril(self, t, vf, r=0.5):
        c = self.pt(t, vf)
        self.layers["head"].append(
            f'<circle cx="{c[0]:.2f}" cy="{c[1]:.2f}" r="{r}" fill="#1e1a16" opacity="0.7"/>')

    def eye(self, t, vf, r, iris="#c9a13a", pupil="#0b0b0c", rim=None, ring=None):
        c = self.pt(t, vf)
        gid = self.new_id("iris")
        self.defs.append(
            f'<radialGradient id="{gid}" cx="0.45" cy="0.4" r="0.6">'
            f'<stop offset="0" stop-color="{lighter(iris, 0.35)}"/>'
            f'<stop offset="0.6" stop-color="{iris}"/>'
            f'<stop offset="1" stop-color="{darker(iris, 0.45)}"/></radialGradient>')
        rim = rim or darker(self.colors[0], 0.5)
        x, y = c
        parts = []
        if ring:
            parts.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r * 1.35:.2f}" fill="{ring}" '
                         f'opacity="0.55"/>')
        parts += [
            f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="url(#{gid})" '
            f'stroke="{rim}" stroke-width="{max(0.35, r * 0.16):.2f}"/>',
            f'<circle cx="{x + r * 0.05:.2f}" cy="{y + r * 0.05:.2f}" r="{r * 0.52:.2f}" '
            f'fill="{pupil}"/>',
            f'<circle cx="{x - r * 0.22:.2f}" cy="{y - r * 0.25:.2f}" r="{r * 0.2:.2f}" '
            f'fill="#ffffff"/>',
            f'<circle cx="{x + r * 0.25:.2f}" cy="{y + r * 0.22:.2f}" r="{r * 0.08:.2f}" '
            f'fill="#ffffff" opacity="0.7"/>',
        ]
        self.layers["eye"].append("\n".join(parts))

    def barbel(self, points, width=0.8, color="#6b5540", tip_width=0.25, layer="over"):
        """A whisker: a tapering curve through absolute points."""
        pts = catmull_rom(points, 12)
        left, right = [], []
        n = len(pts)
        for i in range(n):
            a = pts[max(0, i - 1)]
            b = pts[min(n - 1, i + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / ln, dx / ln
            w = lerp(width, tip_width, i / (n - 1)) / 2
            left.append((pts[i][0] + nx * w, pts[i][1] + ny * w))
            right.append((pts[i][0] - nx * w, pts[i][1] - ny * w))
        self.layers[layer].append(
            f'<path d="{poly(left + list(reversed(right)))}" fill="{color}" '
            f'stroke="{darker(color, 0.3)}" stroke-width="0.15"/>')

    # -- output
    def svg(self):
        back = self.layers["back"]
        ts = self.samples()
        top_edge = poly([self.pt(t, 1) for t in ts], close=False)
        bottom_edge = poly([self.pt(t, -1) for t in ts], close=False)
        edge = (f'<path d="{top_edge}" fill="none" stroke="{self.outline_col}" '
                f'stroke-width="0.45" stroke-opacity="0.8"/>'
                f'<path d="{bottom_edge}" fill="none" stroke="{self.outline_col}" '
                f'stroke-width="0.4" stroke-opacity="0.5"/>')
        parts = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">',
            "<defs>", *self.defs, "</defs>",
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#ffffff"/>',
            *back,
            *self.layers["body"],
            f'<g clip-path="url(#{self.clip})">',
            *self.layers["skin"], *self.layers["head"],
            "</g>",
            edge,
            *self.layers["front"],
            *self.layers["eye"],
            *self.layers["over"],
            "</svg>",
        ]
        return "\n".join(parts) + "\n"
