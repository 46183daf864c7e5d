#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

"""The species paintings, one for each species of the engine's built-in table.

Each function below paints one species with the painter in fishpaint.py and
is named after it in ASCII (Äsche: aesche). The names and their order come
from the table in src/engine/fishing_consts.cpp: painting NN is the table's
species NN.

Run: species.py OUTDIR   -- writes OUTDIR/NN.svg for every species.
     species.py --names  -- prints the table's names, one a line.
     species.py --check  -- says which species have no painting and which
                            paintings no species; exit status 1 if any.
tools/artwork/render-species.sh turns the SVG files into the shipped PNG files.
"""

import math
import os
import re
import sys

from fishpaint import Fish, darker, lighter

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "..", "src", "engine", "fishing_consts.cpp")

PAINTINGS = {}


def species(fn):
    """Registers the painting of the species that the function is named after."""
    PAINTINGS[fn.__name__] = fn
    return fn


def table_names():
    """The species names of the engine's table, in its order."""
    with open(TABLE, encoding="utf-8") as source:
        text = source.read()
    table = re.search(r"FishNames\s*=\s*\{(.*?)\};", text, re.DOTALL)
    if not table:
        sys.exit(f"{TABLE}: no FishNames table found")
    return re.findall(r'"([^"]*)"', table.group(1))


def ascii_name(name):
    """The name of a species' painting function: Äsche gives aesche."""
    for umlaut, spelled in (("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss")):
        name = name.lower().replace(umlaut, spelled)
    return name


def straight(x0=10, x1=166, y=51):
    """A straight spine from the snout at x0 to the tail root at x1."""
    return [(x0, y), (x1, y - 1)]


def prof(h, ped, peak=0.4, nose=2.0, fall=0.45):
    """A back or belly profile: rising from the snout to its highest point,
    falling to the tail root."""
    return [(0, 0), (0.012, nose), (0.06, nose + (h - nose) * 0.38), (0.15, h * 0.72),
            (peak * 0.75 + 0.05, h * 0.95), (peak, h),
            (peak + (1 - peak) * fall, h + (ped - h) * 0.5), (0.88, ped * 1.25), (1, ped)]


def cyprinid(seed, top, bottom, back, flank, belly, *, x0=10, x1=164, y=52,
             fin="#9a9a90", fin_edge=None, dorsal_col=None, tail_col=None, tail_edge=None,
             pect_col=None, dorsal=(0.41, 0.55, [14, 14, 10, 6, 3]), dorsal_rake=0.3,
             anal=(0.66, 0.78, [9, 9, 6, 4, 2]), pelvic_t=0.44, tail=None,
             scale=3.2, scale_col=None, gill_t=0.24, shine=0.28, back_to=0.25,
             belly_from=-0.3, lateral=True, pect_len=14.3, pelvic_len=11,
             pelvic_shape=(1.0, 0.92, 0.72, 0.48, 0.3),
             pect_shape=(0.78, 1.0, 0.86, 0.64, 0.42), spine=None):
    f = Fish(spine or straight(x0, x1, y), top, bottom, seed)
    fin_edge = fin_edge or darker(fin, 0.15)
    tail_col = tail_col or fin
    tail_edge = tail_edge or darker(tail_col, 0.2)
    tail = tail or dict(kind="fork", length=25, spread=16, fork=11)
    f.tail(**tail, fill=tail_col, edge=tail_edge)
    d = dorsal_col or fin
    f.fin(dorsal[0], dorsal[1], 1, dorsal[2], rake=dorsal_rake, fill=d,
          edge=darker(d, 0.15), rays=9)
    f.fin(anal[0], anal[1], -1, anal[2], rake=0.35, fill=fin, edge=fin_edge, rays=8)
    f.body(back, flank, belly, shine=shine, back_to=back_to, belly_from=belly_from)
    f.gill(gill_t)
    f.scales(scale, scale_col or darker(back, 0.2), opacity=0.35, light_opacity=0.3)
    if lateral:
        f.stripe(gill_t + 0.02, 0.99, [0.0, -0.15, -0.2, -0.05, 0.0], 0.45,
                 darker(flank, 0.4), 0.55, blur=None, dash="0.6,0.9")
    pc = pect_col or fin
    f.pectoral(gill_t + 0.01, -0.4, -0.68, pect_len, lighter(pc, 0.2), pc, rays=8,
               opacity=0.88, shape=pect_shape)
    f.pelvic(pelvic_t, pelvic_len, lighter(fin, 0.15), fin_edge, shape=pelvic_shape)
    return f


def salmonid(seed, top, bottom, back, flank, belly, *, x0=10, x1=164, y=52,
             fin="#8a8070", fin_edge=None, tail=None, dorsal=(0.38, 0.5, [13, 13, 10, 6, 3]),
             anal=(0.69, 0.79, [10, 10, 7, 4, 2]), pelvic_t=0.5, gill_t=0.23,
             adipose_col=None, shine=0.3, back_to=0.25, belly_from=-0.3):
    f = Fish(straight(x0, x1, y), top, bottom, seed)
    fin_edge = fin_edge or darker(fin, 0.2)
    t = dict(kind="notch", length=24, spread=15, fork=5)
    t.update(tail or {})
    f.tail(**t, fill=fin, edge=fin_edge, rays=14)
    f.fin(dorsal[0], dorsal[1], 1, dorsal[2], rake=0.3, fill=fin, edge=fin_edge, rays=10)
    f.fin(0.83, 0.88, 1, [3.5, 4.5, 3.5, 1.5], rake=0.7, fill=adipose_col or fin,
          edge=adipose_col or fin_edge, rays=0, n=12)
    f.fin(anal[0], anal[1], -1, anal[2], rake=0.35, fill=fin, edge=fin_edge, rays=8)
    f.body(back, flank, belly, shine=shine, back_to=back_to, belly_from=belly_from)
    f.gill(gill_t)
    f.pectoral(gill_t + 0.01, -0.45, -0.72, 14.3, lighter(fin, 0.15), fin_edge, rays=8,
               opacity=0.88)
    f.pelvic(pelvic_t, 10, lighter(fin, 0.15), fin_edge)
    return f


@species
def aal():
    # an S lying across the frame: from the head at the left the body sweeps down
    # into a round trough, back up over a round crest and out to the tail at the right
    spine = [(8, 36), (20, 39), (32, 49), (42, 66), (56, 78), (72, 79), (86, 68),
             (98, 49), (110, 29), (126, 18), (144, 18), (160, 26), (174, 40), (184, 50),
             (192, 54)]
    f = Fish(spine,
             top=[(0, 0), (0.006, 2.4), (0.025, 4.2), (0.07, 5.8), (0.16, 6.4), (0.45, 6.6),
                  (0.75, 5.6), (0.92, 3.4), (1, 1.6)],
             bottom=[(0, 0), (0.006, 2.0), (0.025, 4.0), (0.07, 5.8), (0.16, 6.6),
                     (0.45, 6.8), (0.75, 5.6), (0.92, 3.4), (1, 1.6)], seed=1)
    # one seam of fin from the back around the tail tip to the belly
    dorsal, anal, fine = "#5c5026", "#b09a58", "#3e3216"
    f.fringe(0.33, 1.0, 1, [0.4, 3.0, 3.6, 3.8, 3.8, 3.6, 3.4], fill=dorsal, edge="#85753e",
             rays=46, rake=0.35)
    f.fringe(0.5, 1.0, -1, [0.4, 3.0, 3.6, 3.6, 3.4, 3.4], fill=anal, edge="#8e7c40",
             rays=38, rake=0.35)
    f.tail("round", length=6, spread=4.0, fill="#6a5a30", edge="#4a3e1c", rays=9)
    f.body("#261f0c", "#4c4420", "#efe2a2", back_to=0.1, belly_from=-0.3, shine=0.0,
           blur=1.2)
    f.region(0.04, 0.99, [-0.95, -0.95], [-0.4, -0.45], "#f2e498", 0.5, blur=0.9)
    f.mottle(34, (0.1, 0.95), (0.3, 0.9), 2.2, "#2a2610", opacity=0.25, blur=0.8)
    f.stripe(0.12, 0.98, [0.0, 0.02, 0.0], 0.35, "#3a3416", 0.35, blur=None, dash="0.5,1.2")
    f.gill(0.09, top=-0.05, bottom=-0.6, bulge=0.006, width=0.45, pre=False)
    f.lower_jaw(0.04, 2.0, "#d8c890", vf_top=-0.1, drop=1.2, thick=1.6)
    f.nostril(0.012, 0.45, 0.35)
    f.pectoral(0.094, 0.1, -0.45, 7.5, "#e2d49a", fine, rays=7, opacity=1.0, droop=0.15)
    f.eye(0.033, 0.38, 1.5, iris="#c8a030")
    return f


@species
def aland():
    # the ide: long and thick-set, with a big head, silvery with a bronze hue,
    # red-orange lower fins and tail, a grey dorsal fin
    f = cyprinid(11, prof(18.5, 6.8, 0.42, 2.8), prof(15, 6.2, 0.5, 2.6), "#3e4c56", "#c4c4ba",
                 "#f3f2ec", x0=7, x1=166, fin="#e0542c", fin_edge="#c0341a",
                 dorsal_col="#6e6c62", tail_col="#dc6236", tail_edge="#c2401e",
                 pect_col="#e07a44", scale=3.2, gill_t=0.27,
                 dorsal=(0.43, 0.54, [13, 13, 9, 5, 3]), anal=(0.67, 0.78, [9, 9, 7, 4, 2]),
                 pelvic_t=0.45, pect_len=13)
    f.region(0.25, 0.97, [-0.2, -0.25, -0.2], [0.45, 0.4, 0.35], "#caa866", 0.32)
    f.region(0.0, 0.27, [-0.3, -0.2], [0.5, 0.5], "#c8a870", 0.22)
    f.mouth(0.085, -0.12, 0.08, width=0.75)
    f.nostril(0.05, 0.4)
    f.eye(0.105, 0.3, 3.3, iris="#d8b850")
    return f


@species
def aesche():
    f = Fish(straight(12, 164, 54),
             prof(14, 5.5, 0.4, 1.6), prof(11, 5.0, 0.5, 1.6), seed=2)
    finc, fine = "#7a7088", "#5a4a66"
    f.tail("fork", length=25, spread=15, fork=11, fill="#7d8290", edge="#5a5a6e", rays=14)
    f.fin(0.27, 0.56, 1, [9, 13, 17, 20, 22, 22, 20, 15], rake=[0.1, 0.2, 0.35, 0.45, 0.5],
          fill="#5d6a7c", edge="#9a3a50", rays=18, opacity=0.93)
    f.fin(0.83, 0.88, 1, [3.5, 4.5, 3.5, 1.5], rake=0.7, fill="#6a7080", edge="#555a6a",
          rays=0, n=12)
    f.fin(0.69, 0.79, -1, [9, 9, 7, 4, 2], rake=0.35, fill="#8a8098", edge=fine, rays=8)
    f.body("#37455a", "#a3afbc", "#eeece8", back_to=0.25, belly_from=-0.32)
    f.gill(0.2)
    f.scales(2.8, "#2a3446", opacity=0.4, light_opacity=0.3)
    f.spots(24, (0.2, 0.55), (-0.2, 0.7), 0.75, "#1c1f28", opacity=0.85)
    f.spots(8, (0.03, 0.2), (-0.1, 0.6), 0.55, "#1c1f28", opacity=0.7)
    f.stripe(0.22, 0.99, [0.05, -0.1, 0.0], 0.4, "#4a5366", 0.5, blur=None, dash="0.6,0.9")
    f.region(0.2, 0.98, [-0.35, -0.3], [0.05, 0.05], "#c8b8d0", 0.25)
    # dotted rows on the flag
    f.fin_dots(0.27, 0.56, 1, [9, 13, 17, 20, 22, 22, 20, 15], rake=[0.1, 0.2, 0.35, 0.45, 0.5],
               rows=4, cols=9, r=0.7, color="#2a1f35", opacity=0.6)
    f.mouth(0.045, -0.15, -0.05, width=0.55)
    f.nostril(0.035, 0.3, 0.4)
    f.pectoral(0.21, -0.5, -0.75, 13, "#a8a2b0", fine, rays=8, opacity=0.88)
    f.pelvic(0.5, 10, "#9a8aa8", fine, rays=7)
    f.eye(0.075, 0.2, 3.3, iris="#c0b070")
    return f


@species
def barbe():
    f = Fish(straight(10, 166, 50),
             [(0, 0), (0.012, 1.6), (0.06, 5.6), (0.15, 10), (0.3, 13.5), (0.4, 14), (0.6, 11.5),
              (0.88, 6.2), (1, 5.4)],
             [(0, 0), (0.012, 1.2), (0.06, 3.8), (0.15, 7.5), (0.3, 9.5), (0.5, 10), (0.7, 8),
              (0.88, 5.5), (1, 5.0)], seed=3)
    finc, fine = "#d89078", "#c0604a"
    f.tail("fork", length=25, spread=14, fork=10, fill="#b07a5a", edge="#c85a40", rays=14,
           spread_low=15)
    f.fin(0.38, 0.49, 1, [15, 14, 9, 5, 3], rake=0.45, fill="#9a8a60", edge="#7a6a45", rays=9)
    f.fin(0.7, 0.79, -1, [10, 11, 8, 5], rake=0.4, fill=finc, edge=fine, rays=7)
    f.body("#4e4a26", "#b3a45e", "#f0e9d0", back_to=0.2, belly_from=-0.35)
    f.gill(0.22)
    f.scales(2.6, "#3a3418", opacity=0.35)
    f.spots(30, (0.25, 0.95), (0.3, 0.9), 0.5, "#3a3418", opacity=0.35)
    f.stripe(0.24, 0.99, [0.0, -0.1, 0.0], 0.45, "#5a5230", 0.55, blur=None, dash="0.6,0.9")
    f.mouth(0.05, -0.55, -0.45, width=0.7, lip="#d8b090")
    f.nostril(0.04, 0.35)
    f.barbel([f.pt(0.012, -0.3), (12, 54), (10, 57.5)], width=0.9, color="#c09070")
    f.barbel([f.pt(0.045, -0.7), (16, 57), (14.5, 61.5)], width=0.9, color="#c09070")
    f.pectoral(0.23, -0.5, -0.78, 14.3, "#e0a890", fine, rays=8, opacity=0.88)
    f.pelvic(0.47, 10, "#e0a890", fine, rays=7)
    f.eye(0.085, 0.38, 2.8, iris="#c8a040")
    return f


@species
def barsch():
    f = Fish(straight(12, 162, 54),
             top=[(0, 0), (0.01, 2.6), (0.05, 7), (0.15, 15), (0.3, 22.5), (0.42, 23),
                  (0.6, 18), (0.8, 10), (0.92, 7.2), (1, 6.5)],
             bottom=[(0, 0), (0.012, 2.2), (0.05, 5.5), (0.15, 11), (0.3, 15), (0.5, 16),
                     (0.7, 12), (0.85, 8), (1, 6.2)], seed=4)
    fins = "#e8622a"
    f.tail("fork", length=26, spread=17, fork=8, fill="#c8703a", edge="#e35b25", rays=14)
    f.fin(0.28, 0.56, 1, [15, 18, 17, 15, 12, 8, 4], rake=0.25, fill="#7d8a5a",
          edge="#5b6238", spiny=True, rays=13, dip=0.72)
    f.fin_dots(0.49, 0.56, 1, [8, 6, 4], rake=0.25, rows=1, cols=1, r=3.2, color="#141a0c",
               opacity=0.9, blur=0.8)
    f.fin(0.6, 0.8, 1, [12, 12, 10, 7, 3], rake=0.35, fill="#8d9a60", edge="#6e7a45", rays=10)
    f.fin(0.66, 0.8, -1, [12, 12, 9, 6, 2], rake=0.45, fill="#ee8a40", edge=fins, rays=8)
    f.body("#3d5324", "#9aab4d", "#f3efd2", back_to=0.3, belly_from=-0.35)
    f.gill(0.26, bulge=0.05)
    f.scales(3.0, "#2c3a18", opacity=0.3, light_opacity=0.25)
    for i, t in enumerate([0.3, 0.4, 0.5, 0.6, 0.71, 0.82, 0.92]):
        f.bar(t, 6.5 if i < 6 else 4.5, 1.05, -0.45, "#1f2a12", opacity=0.68, taper=0.35)
    f.stripe(0.27, 0.99, [0.62, 0.55, 0.45, 0.25, 0.1], 0.5, "#2a3515", 0.5)
    f.region(0.0, 0.26, [0.1, 0.3, 0.2], [-0.9, -0.9, -0.9], "#f5f0d8", 0.35)
    f.mouth(0.11, -0.15, -0.05, lip="#caa77a")
    f.nostril(0.055, 0.3)
    f.pectoral(0.26, -0.05, -0.3, 15.6, "#e9b070", "#e87a35", rays=8, opacity=0.85)
    f.pelvic(0.29, 13, "#f08a40", fins, rays=7)
    f.eye(0.11, 0.3, 4.0, iris="#d6a63a")
    return f


@species
def brasse():
    # a deep, flat body: the back climbs steeply behind the small head, the belly
    # runs down into the long anal fin
    f = cyprinid(5, [(0, 0), (0.012, 2.8), (0.04, 5.5), (0.09, 9.5), (0.15, 13.5), (0.2, 17.5),
                     (0.27, 24), (0.35, 28.5), (0.43, 30), (0.55, 27), (0.72, 16.5),
                     (0.88, 7.5), (1, 5.0)],
                 [(0, 0), (0.012, 2.2), (0.04, 4.4), (0.09, 8.5), (0.16, 14), (0.25, 20.5),
                  (0.35, 24.8), (0.46, 26), (0.6, 22), (0.78, 12.5), (0.92, 6), (1, 4.8)],
                 "#34342c", "#a6a498", "#e8e7e0",
                 x0=24, x1=150, y=51, fin="#585c60", fin_edge="#34383e", dorsal_col="#4c5056",
                 dorsal=(0.41, 0.52, [17, 16, 11, 6, 3]), dorsal_rake=0.35,
                 anal=(0.5, 0.92, [12, 11, 9, 7.5, 6, 5, 4, 3]), pelvic_t=0.38, scale=3.0,
                 tail=dict(kind="fork", length=26, spread=17, spread_low=21, fork=14),
                 gill_t=0.19, back_to=0.45, belly_from=-0.25, shine=0.18, pect_len=12,
                 pelvic_len=10)
    f.region(0.18, 0.97, [-0.35, -0.3], [0.35, 0.3], "#bca878", 0.25)
    f.mouth(0.03, -0.2, -0.05, width=0.6)
    f.nostril(0.03, 0.45)
    f.eye(0.07, 0.25, 2.7, iris="#c8c0a0")
    return f


@species
def doebel():
    f = cyprinid(6, prof(15, 6.0, 0.38, 2.8), prof(11.5, 5.4, 0.48, 2.4), "#2c3632", "#b8beb5",
                 "#f1f0e8", x0=9, x1=165, fin="#e88a2a", fin_edge="#d05a1a",
                 dorsal_col="#4a5048", tail_col="#52574e", tail_edge="#23282a",
                 pect_col="#e8a030", scale=3.8, scale_col="#1c2420", gill_t=0.25,
                 dorsal=(0.42, 0.53, [12, 12, 9, 5, 3]),
                 anal=(0.66, 0.77, [9, 9, 7, 5, 3]),
                 tail=dict(kind="notch", length=24, spread=15, fork=7))
    f.scales(3.8, "#1c2420", opacity=0.3, light_opacity=0.0, width=0.4)
    f.mouth(0.1, -0.1, 0.02, width=0.75)
    f.nostril(0.05, 0.35)
    f.eye(0.1, 0.25, 3.3, iris="#d0b040")
    return f


@species
def dorsch():
    f = Fish(straight(10, 168, 50),
             [(0, 0), (0.012, 2.4), (0.06, 7.5), (0.15, 14), (0.3, 17.5), (0.42, 17.5),
              (0.65, 12), (0.88, 5.2), (1, 4.5)],
             [(0, 0), (0.012, 2.2), (0.06, 6.5), (0.15, 12.5), (0.3, 16.5), (0.45, 15.5),
              (0.65, 11), (0.88, 4.8), (1, 4.3)], seed=7)
    finc, fine = "#8a7a5a", "#5a4c34"
    f.tail("straight", length=20, spread=13, fill=finc, edge=fine, rays=14)
    f.fin(0.28, 0.42, 1, [8, 13, 12, 9, 5, 2], rake=0.2, fill=finc, edge=fine, rays=10)
    f.fin(0.46, 0.65, 1, [6, 10, 9, 7, 4, 2], rake=0.25, fill=finc, edge=fine, rays=12)
    f.fin(0.69, 0.87, 1, [5, 8, 8, 6, 3, 1.5], rake=0.25, fill=finc, edge=fine, rays=11)
    f.fin(0.42, 0.64, -1, [4, 9, 9, 7, 4, 2], rake=0.3, fill="#a89a80", edge=fine, rays=11)
    f.fin(0.68, 0.86, -1, [5, 8, 8, 6, 3, 1.5], rake=0.3, fill="#a89a80", edge=fine, rays=10)
    f.body("#5e5030", "#a39270", "#efebdd", back_to=0.15, belly_from=-0.35)
    f.mottle(110, (0.0, 0.99), (-0.35, 0.95), 1.5, "#4a3c22", opacity=0.6, blur=0.45)
    f.spots(60, (0.05, 0.98), (-0.2, 0.9), 0.6, "#54432a", opacity=0.6)
    f.stripe(0.25, 0.99, [0.45, 0.5, 0.4, 0.15, 0.0], 1.0, "#f4f0e2", 0.85, blur=0.3)
    f.scales(2.0, "#3a3220", opacity=0.15, light_opacity=0.1)
    f.gill(0.24)
    f.mouth(0.11, -0.3, -0.05, width=0.8, lip="#d8c8a8")
    f.barbel([f.pt(0.05, -0.95), (16, 58), (17.5, 61)], width=0.9, color="#c8b898")
    f.nostril(0.045, 0.35)
    f.pectoral(0.25, -0.2, -0.5, 14.3, "#b8a888", fine, rays=9, opacity=0.9)
    f.pelvic(0.2, 9, "#d8cbb0", fine, rays=6)
    f.eye(0.09, 0.4, 3.3, iris="#b8a060")
    return f


@species
def forelle():
    f = salmonid(8, prof(15, 6.4, 0.4, 2.6), prof(12, 6.0, 0.5, 2.4), "#4a4424", "#c6a85c",
                 "#f2e8c8", fin="#9a8050", fin_edge="#6a5630", adipose_col="#c86a3a",
                 tail=dict(kind="straight", length=22, spread=14))
    f.spots(46, (0.04, 0.9), (-0.15, 0.9), 1.15, "#1e1a12", opacity=0.88)
    f.spots(14, (0.3, 0.88), (-0.35, 0.05), 0.95, "#c8321e", opacity=0.95,
            halo="#f4ecd8", halo_width=0.6, seed=81)
    f.spots(10, (0.32, 0.5), (1.1, 1.4), 0.7, "#2a2014", opacity=0.7, seed=82)
    f.fin_dots(0.38, 0.5, 1, [13, 13, 10, 6, 3], rake=0.3, rows=3, cols=5, r=0.65,
               color="#2a2014", opacity=0.6)
    f.mouth(0.13, -0.22, -0.05, width=0.8, lip="#e0c8a0")
    f.nostril(0.05, 0.35)
    f.eye(0.1, 0.3, 3.3, iris="#d0a840")
    return f


@species
def giebel():
    f = cyprinid(9, [(0, 0), (0.012, 2.2), (0.06, 8), (0.15, 16), (0.3, 22.5), (0.42, 23.5),
                     (0.6, 19), (0.8, 11), (0.92, 7.5), (1, 7.0)],
                 [(0, 0), (0.012, 2.0), (0.06, 6), (0.15, 12), (0.3, 16.5), (0.45, 17.5),
                  (0.65, 14), (0.85, 8), (1, 6.8)], "#4a4520", "#c2a448", "#eee2b2",
                 x0=14, x1=160, fin="#8a7c48", fin_edge="#5e5428", dorsal_col="#7a6e40",
                 dorsal=(0.38, 0.74, [15, 15, 12, 10, 8, 6, 4, 2]), dorsal_rake=0.35,
                 anal=(0.7, 0.8, [11, 11, 8, 4, 2]), pelvic_t=0.43, scale=5.2,
                 scale_col="#3a3210", gill_t=0.22,
                 tail=dict(kind="fork", length=25, spread=17, fork=11))
    f.region(0.2, 0.98, [0.0, -0.1], [0.45, 0.4], "#d8b848", 0.3)
    f.mouth(0.045, -0.05, 0.05, width=0.6)
    f.nostril(0.04, 0.4)
    f.eye(0.085, 0.28, 3.2, iris="#c8a030")
    return f


@species
def hecht():
    f = Fish(straight(5, 170, 50),
             [(0, 0), (0.006, 1.9), (0.03, 2.4), (0.09, 3.4), (0.16, 5.6), (0.24, 8.4),
              (0.4, 10.2), (0.65, 9.8), (0.85, 6.6), (1, 5.2)],
             [(0, 0), (0.006, 2.0), (0.03, 2.8), (0.1, 4.6), (0.2, 8.2), (0.45, 10.4),
              (0.65, 9.8), (0.85, 6.4), (1, 5.0)], seed=10)
    # dorsal and anal fin sit far back, opposite each other, just before the tail
    finc, fine, rayc, dots = "#6c6c34", "#7e5a2c", "#3a3216", "#2a1e10"
    dorsal = (0.7, 0.89, [2.5, 6, 8.5, 10, 10.5, 8.5])
    anal = (0.72, 0.89, [2.5, 6, 8, 9.5, 9.5, 7.5])
    f.tail("fork", length=23, spread=14, fork=8, fill=finc, edge=fine, rays=14,
           ray_col=rayc)
    f.fin(dorsal[0], dorsal[1], 1, dorsal[2], rake=0.45, fill=finc, edge=fine, rays=12,
          ray_col=rayc, ray_width=0.42)
    f.fin(anal[0], anal[1], -1, anal[2], rake=0.45, fill=finc, edge=fine, rays=11,
          ray_col=rayc, ray_width=0.42)
    f.body("#323c1a", "#72803c", "#eeeacc", back_to=0.22, belly_from=-0.4)
    f.scales(1.8, "#2a3014", opacity=0.18, light_opacity=0.12)
    # rows of pale oval spots that line up into broken, slanting bars
    spots = []
    for col in range(17):
        for row, vf in enumerate((0.62, 0.28, -0.06)):
            t = 0.25 + col * 0.043 + 0.018 * row + (0.01 if col % 2 else 0.0)
            if t > 0.99:
                continue
            c = f.pt(t, vf + (0.06 if (col + row) % 2 else -0.04))
            spots.append(f'<ellipse cx="{c[0]:.2f}" cy="{c[1]:.2f}" rx="1.7" ry="1.05" '
                         f'fill="#e4dc98" opacity="0.8"/>')
    f.skin("\n".join(spots))
    f.mottle(24, (0.25, 0.98), (-0.2, 0.8), 1.3, "#2c3412", opacity=0.3, blur=0.6)
    f.gill(0.235, top=0.8, bulge=0.03)
    f.region(0.0, 0.23, [-0.2, -0.1], [0.5, 0.5], "#4a5428", 0.25)
    f.spots(40, (0.02, 0.22), (0.1, 0.9), 0.45, "#e0da98", opacity=0.45, seed=102)
    f.spots(26, (1.03, 1.12), (-1.9, 1.9), 0.6, dots, opacity=0.7, seed=101, layer="back")
    f.mouth(0.165, -0.3, -0.2, width=0.75, lip="#d8d0a0")
    f.lower_jaw(0.16, 1.2, "#e4dcb4", vf_top=-0.3, drop=0.4, thick=1.4)
    f.nostril(0.07, 0.5, 0.4)
    f.pectoral(0.24, -0.55, -0.8, 11.7, "#c0905a", "#8a4a24", rays=8, opacity=0.9)
    f.pelvic(0.53, 10, "#c0905a", "#8a4a24", rays=7)
    f.fin_dots(dorsal[0], dorsal[1], 1, dorsal[2], rake=0.45, rows=3, cols=7, r=0.65,
               color=dots, opacity=0.75)
    f.fin_dots(anal[0], anal[1], -1, anal[2], rake=0.45, rows=3, cols=7, r=0.6,
               color=dots, opacity=0.7)
    f.eye(0.155, 0.52, 2.8, iris="#d8b440")
    return f


@species
def huchen():
    # a long torpedo with a flat, broad head and a wide mouth, coppery back,
    # small dark crosses over the upper body
    top = [(0, 0), (0.012, 2.4), (0.05, 4.4), (0.12, 7.4), (0.2, 10.0), (0.3, 11.8),
           (0.45, 12.4), (0.62, 11.2), (0.82, 7.6), (1, 5.4)]
    bottom = [(0, 0), (0.012, 2.6), (0.05, 5.2), (0.12, 8.4), (0.22, 10.6), (0.4, 11.2),
              (0.62, 10.2), (0.82, 7.0), (1, 5.0)]
    f = salmonid(11, top, bottom, "#5a3a2c", "#c29282", "#f2e6de", x0=5, x1=170,
                 fin="#9a766a", fin_edge="#6a4a40", dorsal=(0.41, 0.51, [10, 10, 8, 5, 3]),
                 anal=(0.72, 0.8, [8, 8, 6, 4, 2]), gill_t=0.23, pelvic_t=0.52,
                 tail=dict(kind="notch", length=21, spread=12, fork=4))
    f.region(0.0, 0.98, [0.15, 0.1], [0.8, 0.7], "#8a4e3a", 0.35)
    f.region(0.22, 0.98, [-0.35, -0.25], [0.15, 0.1], "#e0a090", 0.35)
    f.x_spots(16, (0.03, 0.22), (0.1, 0.85), 0.75, "#2a1a14", seed=110)
    f.x_spots(44, (0.24, 0.97), (-0.05, 0.9), 0.8, "#2a1a14", seed=111)
    f.mouth(0.16, -0.3, -0.05, width=0.85, lip="#e8d0c0")
    f.nostril(0.045, 0.3)
    f.eye(0.085, 0.42, 2.6, iris="#c8a060")
    return f


@species
def karpfen():
    f = cyprinid(12, [(0, 0), (0.012, 2.8), (0.06, 8), (0.15, 15), (0.3, 21.5), (0.4, 22.5),
                      (0.6, 18), (0.8, 11), (0.92, 8), (1, 7.4)],
                 [(0, 0), (0.012, 2.4), (0.06, 6), (0.15, 11), (0.3, 14.5), (0.5, 15.5),
                  (0.7, 12.5), (0.88, 7.5), (1, 7)], "#3f3014", "#b08a3a", "#ead8a0",
                 x0=12, x1=162, fin="#9a5a34", fin_edge="#7a3a20", dorsal_col="#6a5228",
                 dorsal=(0.37, 0.76, [15, 14, 10, 8, 7, 5, 3, 2]), dorsal_rake=0.3,
                 anal=(0.72, 0.81, [12, 12, 8, 4, 2]), pelvic_t=0.44, scale=6.2,
                 scale_col="#2e2008", gill_t=0.23, tail_col="#8a5a30", tail_edge="#9a3a20",
                 tail=dict(kind="fork", length=26, spread=17, fork=10))
    f.region(0.22, 0.98, [-0.2, -0.3], [0.45, 0.35], "#d0a040", 0.3)
    f.mouth(0.04, -0.25, -0.05, width=0.8, lip="#d8a880")
    f.barbel([f.pt(0.045, -0.3), (19, 55.5), (20.5, 60)], width=1.2, color="#b88a60")
    f.barbel([f.pt(0.012, -0.05), (12, 55), (11.5, 57.5)], width=0.9, color="#b88a60")
    f.nostril(0.04, 0.42)
    f.eye(0.09, 0.3, 3.2, iris="#c8a030")
    return f


@species
def lachs():
    # bright silver with a steel-blue back, small black crosses above the lateral
    # line only, an adipose fin
    f = salmonid(13, prof(14.5, 5.6, 0.42, 2.0), prof(12, 5.2, 0.5, 1.8), "#2a4256", "#cdd4da",
                 "#f7f7f4", x0=9, x1=165, fin="#7a8692", fin_edge="#4a5666",
                 adipose_col="#5a6672",
                 tail=dict(kind="notch", length=25, spread=16, fork=6))
    f.region(0.0, 0.98, [0.3, 0.25], [0.85, 0.8], "#3a6070", 0.25)
    f.scales(2.2, "#1a2838", opacity=0.22, light_opacity=0.35)
    f.x_spots(12, (0.05, 0.22), (0.2, 0.8), 0.65, "#141a24", seed=130)
    f.x_spots(34, (0.24, 0.97), (0.2, 0.92), 0.7, "#141a24", seed=131)
    f.stripe(0.25, 0.99, [0.05, -0.05, 0.0], 0.4, "#55606c", 0.5, blur=None, dash="0.6,0.9")
    f.mouth(0.11, -0.22, -0.05, width=0.7, lip="#d8dce0")
    f.nostril(0.045, 0.3)
    f.eye(0.085, 0.28, 2.8, iris="#b8b8a8")
    return f


@species
def quappe():
    f = Fish(straight(9, 170, 52),
             [(0, 0), (0.012, 2.2), (0.06, 6.2), (0.15, 10.2), (0.3, 12), (0.5, 10.8),
              (0.8, 7.2), (1, 4.4)],
             [(0, 0), (0.012, 2.4), (0.06, 6.2), (0.15, 10.8), (0.3, 12.5), (0.5, 10.8),
              (0.8, 6.8), (1, 4.2)], seed=14)
    finc, fine = "#7a6636", "#4a3a1c"
    f.tail("round", length=17, spread=10, fill=finc, edge=fine, rays=14)
    f.fin(0.3, 0.38, 1, [3, 5, 5, 3], rake=0.3, fill=finc, edge=fine, rays=7)
    f.fin(0.41, 0.97, 1, [3.5, 4.8, 5, 5, 5, 5.2, 5, 3.5, 1.5], rake=0.3, fill=finc, edge=fine, rays=36)
    f.fin(0.45, 0.97, -1, [3, 4.6, 5, 5, 5, 5, 4.6, 3.2, 1.5], rake=0.3, fill=finc, edge=fine, rays=32)
    f.body("#3e3018", "#8a7240", "#ddd2a8", back_to=0.2, belly_from=-0.4)
    f.mottle(80, (0.02, 0.99), (-0.5, 1.0), 1.8, "#2e2410", opacity=0.55, blur=0.6)
    f.mottle(30, (0.1, 0.99), (-0.4, 0.8), 1.4, "#c0a868", opacity=0.35, blur=0.6, seed=141)
    f.gill(0.2, top=0.6, bulge=0.03)
    f.mouth(0.08, -0.2, -0.05, width=0.8, lip="#d8c8a0")
    f.barbel([f.pt(0.035, -0.98), (15, 60.5), (15, 64)], width=0.9, color="#8a7444")
    f.barbel([f.pt(0.012, 0.3), (9, 49.5)], width=0.6, color="#8a7444")
    f.pectoral(0.21, -0.15, -0.45, 11.7, "#a08a58", fine, rays=9, opacity=0.9)
    f.pelvic(0.17, 7, "#b8a070", fine, rays=5)
    f.fin_dots(0.41, 0.97, 1, [3.5, 4.8, 5, 5, 5, 5.2, 5, 3.5, 1.5], rake=0.3, rows=1, cols=22, r=0.8,
               color="#3a2a14", opacity=0.45)
    f.fin_dots(0.45, 0.97, -1, [3, 4.6, 5, 5, 5, 5, 4.6, 3.2, 1.5], rake=0.3, rows=1, cols=20, r=0.8,
               color="#3a2a14", opacity=0.4)
    f.eye(0.075, 0.45, 2.2, iris="#b89848")
    return f


@species
def rapfen():
    f = cyprinid(15, prof(16, 5.2, 0.38, 1.4), prof(13, 4.8, 0.5, 3.2), "#34465a", "#c5cbd2",
                 "#f6f6f4", x0=9, x1=165, fin="#aa9c9e", fin_edge="#7a6a70",
                 dorsal_col="#4e5e72", tail_col="#5a6678", tail_edge="#2c3848",
                 pect_col="#b8aca8", scale=2.8, gill_t=0.25, back_to=0.3,
                 dorsal=(0.43, 0.53, [13, 12, 8, 4, 2]), dorsal_rake=0.35,
                 anal=(0.64, 0.78, [10, 9, 6, 4, 3, 2.5]),
                 tail=dict(kind="fork", length=27, spread=16, fork=13))
    f.region(0.0, 0.99, [0.35, 0.3], [0.9, 0.9], "#56687e", 0.35)
    # the big mouth with its jutting lower jaw; no adipose fin, no spots
    f.mouth(0.14, -0.3, 0.12, width=0.9, lip="#d8dce0", droop=0.8)
    f.lower_jaw(0.14, 2.6, "#e8ecef", vf_top=-0.25, drop=0.9, thick=1.7)
    f.nostril(0.05, 0.4)
    f.eye(0.1, 0.3, 2.9, iris="#d8c870")
    return f


@species
def rotauge():
    # the roach: silvery with a blue back, a red eye, orange-red fins; its dorsal
    # fin starts right above the pelvic fins
    f = cyprinid(16, prof(21, 5.8, 0.4, 2.2), prof(16, 5.2, 0.5, 2.0), "#2c4660", "#cbd4dc",
                 "#f6f6f2", x0=14, x1=162, fin="#e2502a", fin_edge="#c83018",
                 dorsal_col="#9a5a48", tail_col="#c86a4c", tail_edge="#c03a22",
                 pect_col="#e67a48", scale=3.2, gill_t=0.23,
                 dorsal=(0.43, 0.55, [15, 15, 10, 6, 3]), pelvic_t=0.43,
                 anal=(0.67, 0.79, [10, 10, 7, 4, 2]))
    f.region(0.2, 0.98, [0.25, 0.2], [0.65, 0.55], "#5a7ea8", 0.3)
    f.mouth(0.045, -0.02, 0.08, width=0.6)
    f.nostril(0.035, 0.4)
    f.eye(0.08, 0.22, 3.7, iris="#e0200e", ring="#e84a2a")
    return f


@species
def rotfeder():
    # the rudd: golden-bronze with blood-red fins, an upturned mouth, the dorsal
    # fin set well behind the pelvic fins and a keeled belly between them and the anal
    spine = [(12, 47.5), (26, 50.5), (60, 52), (162, 51)]
    f = cyprinid(17, [(0, 0), (0.012, 1.4), (0.06, 4.8), (0.15, 11), (0.3, 16.5),
                      (0.45, 18.5), (0.6, 16.5), (0.8, 10), (0.92, 6.5), (1, 5.8)],
                 [(0, 0), (0.012, 2.6), (0.06, 6.5), (0.15, 12), (0.3, 16.5), (0.45, 18.5),
                  (0.58, 17), (0.75, 10), (0.9, 6), (1, 5.4)], "#4a4820", "#c8a44a", "#f2e6bc",
                 spine=spine, fin="#c41e18", fin_edge="#a01010", dorsal_col="#a82a1e",
                 tail_col="#c0261c", tail_edge="#a01410", pect_col="#d4442a", scale=3.5,
                 scale_col="#4a3a10", dorsal=(0.53, 0.64, [13, 13, 9, 5, 3]),
                 anal=(0.66, 0.79, [11, 11, 7, 4, 2]), pelvic_t=0.39, gill_t=0.23)
    f.region(0.22, 0.98, [-0.25, -0.15], [0.5, 0.4], "#e0b440", 0.35)
    # the keel: a sharp, pale edge on the belly from the pelvic to the anal fin
    f.stripe(0.42, 0.66, -0.96, 0.7, "#fff6da", 0.8, blur=None)
    f.stripe(0.42, 0.66, -0.84, 0.45, "#8a6a28", 0.45, blur=0.4)
    # the mouth cleft rises steeply from the jaw's corner to the snout tip
    f.mouth(0.04, -0.45, 0.4, width=0.85, lip="#f4e8c4")
    f.nostril(0.045, 0.45)
    f.eye(0.09, 0.28, 3.3, iris="#e89a28", ring="#e07030")
    return f


@species
def schleie():
    rounded = (0.8, 1.0, 1.0, 0.9, 0.6)
    f = cyprinid(18, [(0, 0), (0.012, 3.4), (0.06, 8.2), (0.15, 13), (0.3, 17), (0.42, 17.5),
                      (0.65, 13.5), (0.85, 8.4), (1, 7.4)],
                 [(0, 0), (0.012, 3.0), (0.06, 6.8), (0.15, 11), (0.3, 14), (0.5, 14.5),
                  (0.7, 12), (0.88, 8), (1, 7.2)], "#232c0e", "#66742a", "#d0b85a",
                 x0=13, x1=162, fin="#2c331c", fin_edge="#161a0a", dorsal_col="#283018",
                 tail_col="#2c331c", tail_edge="#161a0a", pect_col="#343c22", scale=1.7,
                 scale_col="#1a200a", gill_t=0.24, dorsal=(0.43, 0.55, [10, 13, 14, 13, 10, 5]),
                 dorsal_rake=0.15, anal=(0.67, 0.79, [8, 10, 10, 9, 6, 3]), pelvic_t=0.43,
                 back_to=0.3, belly_from=-0.45, shine=0.2, pelvic_len=13,
                 pelvic_shape=rounded, pect_shape=rounded, pect_len=12,
                 tail=dict(kind="notch", length=21, spread=14, fork=3))
    f.mouth(0.04, -0.1, 0.0, width=0.8, lip="#a89850")
    f.barbel([f.pt(0.045, -0.12), (18.5, 53.5), (19, 55.5)], width=0.8, color="#5a5a28")
    f.nostril(0.045, 0.4)
    f.eye(0.09, 0.32, 2.4, iris="#d03a20")
    return f


@species
def wels():
    f = Fish([(8, 42), (60, 43), (105, 47), (140, 57), (165, 70), (178, 80)],
             [(0, 0), (0.012, 3), (0.05, 7), (0.14, 11), (0.25, 12), (0.45, 10.5), (0.75, 7),
              (1, 3.2)],
             [(0, 0), (0.012, 3), (0.05, 6.5), (0.14, 9.5), (0.3, 11), (0.5, 9), (0.75, 7),
              (1, 3.2)], seed=19)
    finc, fine = "#6a5a44", "#3a3024"
    f.fringe(0.42, 0.99, -1, [3, 7, 7.5, 7.5, 7, 6.5, 6, 5], fill=finc, edge=fine, rays=40,
             rake=0.35)
    f.tail("round", length=12, spread=8, fill=finc, edge=fine, rays=12)
    f.fin(0.27, 0.32, 1, [5, 6, 4, 2], rake=0.3, fill=finc, edge=fine, rays=4)
    f.body("#2e2a20", "#7a6a50", "#dcd2bc", back_to=0.15, belly_from=-0.45, shine=0.18)
    f.mottle(70, (0.02, 0.99), (-0.45, 0.95), 2.2, "#2a2418", opacity=0.55, blur=0.8)
    f.mottle(25, (0.05, 0.95), (-0.6, -0.2), 1.8, "#6a6050", opacity=0.4, blur=0.8, seed=191)
    f.gill(0.17, top=0.4, bulge=0.02, pre=False)
    f.mouth(0.09, -0.15, 0.0, width=0.9, lip="#b8a890")
    f.pectoral(0.18, -0.4, -0.7, 13, "#8a7a60", fine, rays=9, opacity=0.92)
    f.pelvic(0.37, 6, "#8a7a60", fine, rays=5)
    f.eye(0.07, 0.35, 1.5, iris="#a89050")
    # the two long whiskers of the upper jaw hang in an arc below the head
    a = f.pt(0.045, -0.25)
    f.barbel([a, (a[0] - 3, a[1] + 6), (a[0] + 3, a[1] + 14), (a[0] + 15, a[1] + 19),
              (a[0] + 30, a[1] + 18)], width=1.4, color="#4a3e2c", tip_width=0.3)
    for dx, length in ((0, 9), (3.5, 7)):
        a = f.pt(0.02 + dx / 170, -0.9)
        f.barbel([a, (a[0] + 2, a[1] + 4), (a[0] + 4 + dx * 0.3, a[1] + length)], width=0.7,
                 color="#8a7a60", tip_width=0.2)
    return f


@species
def zander():
    f = Fish(straight(9, 165, 52),
             [(0, 0), (0.01, 1.8), (0.05, 5), (0.15, 10.5), (0.3, 14.5), (0.42, 15), (0.6, 12.5),
              (0.85, 7), (1, 5.8)],
             [(0, 0), (0.01, 1.8), (0.05, 4.5), (0.15, 9), (0.3, 11.5), (0.5, 12), (0.7, 9.5),
              (0.88, 6), (1, 5.4)], seed=20)
    finc, fine = "#9aa0a0", "#5a6060"
    f.tail("fork", length=25, spread=15, fork=9, fill=finc, edge=fine, rays=14)
    f.fin(0.3, 0.52, 1, [14, 16, 15, 13, 10, 7, 4], rake=0.25, fill="#a8aea8", edge="#6a7070",
          spiny=True, rays=14, dip=0.78)
    f.fin(0.55, 0.8, 1, [11, 12, 11, 9, 6, 3], rake=0.3, fill=finc, edge=fine, rays=13)
    f.fin(0.66, 0.8, -1, [10, 11, 9, 6, 3], rake=0.4, fill="#c0c4be", edge="#8a908a", rays=9)
    f.body("#343c38", "#a2aa9c", "#efefe8", back_to=0.28, belly_from=-0.3)
    f.scales(2.4, "#2a3230", opacity=0.3, light_opacity=0.25)
    for i, t in enumerate([0.3, 0.39, 0.48, 0.57, 0.66, 0.75, 0.84, 0.93]):
        f.bar(t, 5.0, 1.05, -0.3, "#262c2a", opacity=0.45, taper=0.5, blur=1.0)
    f.stripe(0.24, 0.99, [0.25, 0.15, 0.05, 0.0], 0.45, "#3a423e", 0.5, blur=None, dash="0.6,0.9")
    f.gill(0.24)
    f.mouth(0.13, -0.2, -0.1, width=0.8, lip="#d8dcd4")
    f.nostril(0.05, 0.35)
    f.pectoral(0.25, -0.25, -0.5, 14.3, "#c8c8c0", "#8a908a", rays=8, opacity=0.85)
    f.pelvic(0.3, 11, "#d8dad4", "#9aa09a", rays=7)
    f.fin_dots(0.3, 0.52, 1, [14, 16, 15, 13, 10, 7, 4], rake=0.25, rows=4, cols=7, r=0.7,
               color="#2a302e", opacity=0.6)
    f.fin_dots(0.55, 0.8, 1, [11, 12, 11, 9, 6, 3], rake=0.3, rows=3, cols=8, r=0.6,
               color="#2a302e", opacity=0.5)
    f.eye(0.1, 0.33, 3.4, iris="#c8c8b8", pupil="#1a2a2a")
    return f

def unmatched(names):
    """Species of the table without a painting, and paintings of no species."""
    wanted = [ascii_name(name) for name in names]
    return ([name for name, fn in zip(names, wanted) if fn not in PAINTINGS],
            [fn for fn in PAINTINGS if fn not in wanted])


def check(names):
    unpainted, unused = unmatched(names)
    for name in unpainted:
        print(f"no painting of {name}: species.py has no function {ascii_name(name)}()")
    for fn in unused:
        print(f"the painting {fn}() is of no species in {os.path.normpath(TABLE)}")
    return 1 if unpainted or unused else 0


def main(outdir):
    names = table_names()
    if check(names):
        sys.exit(1)
    os.makedirs(outdir, exist_ok=True)
    for i, name in enumerate(names):
        with open(os.path.join(outdir, f"{i:02d}.svg"), "w", encoding="utf-8") as out:
            out.write(PAINTINGS[ascii_name(name)]().svg())


if __name__ == "__main__":
    if sys.argv[1:] == ["--names"]:
        print("\n".join(table_names()))
    elif sys.argv[1:] == ["--check"]:
        sys.exit(check(table_names()))
    elif len(sys.argv) == 2 and not sys.argv[1].startswith("-"):
        main(sys.argv[1])
    else:
        sys.exit(__doc__)
