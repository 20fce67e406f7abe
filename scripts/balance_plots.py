#!/usr/bin/env python3
"""Draws the balance pictures of docs/balance.md as plain SVG files.

Reads what scripts/balance-report left in its data folder:
  level_L.json   the simulator's summary of the first-run figures of level L
  campaign.json  the summary of `sim --campaign`
  series_L.csv   the mean stores, life and threat per bout of level L (`--series`)
and writes one SVG per picture into the output folder. Standard library only.

usage: balance_plots.py DATA_DIR OUT_DIR
"""
import csv
import glob
import json
import os
import re
import sys
from xml.sax.saxutils import escape

W, H = 640, 320
ML, MR, MT, MB = 60, 150, 36, 44  # margins: room for the axes and the legend
COLORS = ["#3670ff", "#e4080a", "#2a9d3a", "#fe9900", "#cc6ce7", "#555555", "#00a0a0", "#b0b000"]


class Svg:
    def __init__(self, title):
        self.parts = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}" font-family="sans-serif" font-size="11">',
            f'<rect width="{W}" height="{H}" fill="white"/>',
            f'<text x="{W / 2}" y="20" text-anchor="middle" font-size="14">{escape(title)}</text>',
        ]

    def add(self, s):
        self.parts.append(s)

    def text(self, x, y, s, anchor="start", size=11, color="black"):
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" font-size="{size}" '
                 f'fill="{color}">{escape(str(s))}</text>')

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.parts + ["</svg>"]) + "\n")


def nice_max(v):
    if v <= 0:
        return 1
    for mag in range(-2, 8):
        for step in (1, 2, 2.5, 5):
            top = step * 10 ** mag
            if top >= v:
                return top
    return v


def axes(svg, xmax, ymax, xlabel, ylabel, xmin=0, yfmt="{:g}", xticks=True):
    pw, ph = W - ML - MR, H - MT - MB
    svg.add(f'<line x1="{ML}" y1="{MT + ph}" x2="{ML + pw}" y2="{MT + ph}" stroke="black"/>')
    svg.add(f'<line x1="{ML}" y1="{MT}" x2="{ML}" y2="{MT + ph}" stroke="black"/>')
    for i in range(6):
        v = ymax * i / 5
        y = MT + ph - ph * i / 5
        svg.add(f'<line x1="{ML}" y1="{y:.1f}" x2="{ML + pw}" y2="{y:.1f}" stroke="#dddddd"/>')
        svg.text(ML - 4, y + 4, yfmt.format(v), "end")
    for i in range(6 if xticks else 0):
        v = xmin + (xmax - xmin) * i / 5
        x = ML + pw * i / 5
        svg.text(x, MT + ph + 14, f"{v:g}", "middle")
    svg.text(ML + pw / 2, H - 8, xlabel, "middle")
    svg.add(f'<text x="14" y="{MT + ph / 2}" text-anchor="middle" '
            f'transform="rotate(-90 14 {MT + ph / 2})">{escape(ylabel)}</text>')
    return pw, ph


def legend(svg, names):
    for i, n in enumerate(names):
        y = MT + 10 + 16 * i
        svg.add(f'<rect x="{W - MR + 12}" y="{y - 8}" width="10" height="10" fill="{COLORS[i % len(COLORS)]}"/>')
        svg.text(W - MR + 26, y + 1, n)


def line_chart(path, title, series, xlabel, ylabel, xmax=None, ymax=None):
    """series: list of (name, [(x, y), ...])."""
    pts = [p for _, s in series for p in s]
    if not pts:
        return
    xmax = xmax or nice_max(max(x for x, _ in pts))
    ymax = ymax or nice_max(max(y for _, y in pts))
    svg = Svg(title)
    pw, ph = axes(svg, xmax, ymax, xlabel, ylabel)
    for i, (_, s) in enumerate(series):
        d = " ".join(f"{ML + pw * min(x, xmax) / xmax:.1f},{MT + ph - ph * min(y, ymax) / ymax:.1f}" for x, y in s)
        svg.add(f'<polyline fill="none" stroke="{COLORS[i % len(COLORS)]}" stroke-width="1.5" points="{d}"/>')
    legend(svg, [n for n, _ in series])
    svg.save(path)


def bar_chart(path, title, groups, names, ylabel, ymax=None, fmt="{:.0f}"):
    """groups: list of (label, [value per name]); one bar per name in each group."""
    vals = [v for _, vs in groups for v in vs if v is not None]
    if not vals:
        return
    ymax = ymax or nice_max(max(vals))
    svg = Svg(title)
    pw, ph = axes(svg, 1, ymax, "", ylabel, xticks=False)
    gw = pw / max(1, len(groups))
    bw = gw * 0.8 / max(1, len(names))
    for g, (label, vs) in enumerate(groups):
        x0 = ML + g * gw + gw * 0.1
        for i, v in enumerate(vs):
            if v is None:
                continue
            h = ph * min(v, ymax) / ymax
            x = x0 + i * bw
            svg.add(f'<rect x="{x:.1f}" y="{MT + ph - h:.1f}" width="{bw - 1:.1f}" height="{h:.1f}" '
                    f'fill="{COLORS[i % len(COLORS)]}"/>')
            label_fmt = "{:.1f}" if 0 < v < 10 else fmt
            svg.text(x + bw / 2, MT + ph - h - 3, label_fmt.format(v), "middle", 9)
        svg.text(ML + g * gw + gw / 2, MT + ph + 14, label, "middle", 9 if len(groups) > 7 else 11)
    legend(svg, names)
    svg.save(path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    levels = {}
    for p in glob.glob(os.path.join(data, "level_*.json")):
        with open(p, encoding="utf-8") as f:
            j = json.load(f)
        levels[int(j["difficulty"])] = j
    camp = None
    if os.path.exists(os.path.join(data, "campaign.json")):
        with open(os.path.join(data, "campaign.json"), encoding="utf-8") as f:
            camp = json.load(f)

    # 1. Win rate per level: first run, and in the campaign once the level is reached.
    by_camp = {l["level"]: l for l in (camp or {}).get("levels", [])}
    groups = []
    for lv in sorted(set(levels) | set(by_camp)):
        first = 100 * levels[lv]["win_rate"] if lv in levels else None
        c = 100 * by_camp[lv]["win_rate"] if lv in by_camp else None
        groups.append((f"L{lv}", [first, c]))
    bar_chart(os.path.join(out, "win_rate.svg"), "Win rate per difficulty level (strong bot)", groups,
              ["first run", "campaign"], "win rate (%)", ymax=100)

    # 2. Distribution of run lengths: the share of runs still going at each bout.
    curves = []
    for lv in sorted(levels):
        p = os.path.join(data, f"series_{lv}.csv")
        if not os.path.exists(p):
            continue
        alive = {}
        with open(p, encoding="utf-8") as f:
            for r in csv.DictReader(f):
                b = int(r["bout"])
                alive[b] = alive.get(b, 0) + int(r["runs"])
        total = levels[lv]["runs"]
        curves.append((f"L{lv}", [(b, 100 * n / total) for b, n in sorted(alive.items())]))
    line_chart(os.path.join(out, "run_length.svg"), "Runs still going, by bout (first run)", curves, "bout",
               "runs still going (%)", ymax=100)

    # 3. Mean stores, life and threat per bout, won against lost runs: two pictures per level,
    # one for the stores and life, one for the strength on both sides.
    for p in sorted(glob.glob(os.path.join(data, "series_*.csv"))):
        lv = re.search(r"series_(\d+)", p).group(1)
        rows = {"won": [], "lost": []}
        with open(p, encoding="utf-8") as f:
            for r in csv.DictReader(f):
                if r["outcome"] in rows and int(r["runs"]) >= 3:
                    rows[r["outcome"]].append(r)
        for name, title, keys in (
            ("stores", "mean life and stores per bout", (("hp", "life"), ("cereal", "food"), ("stone", "stone"),
                                                          ("gold", "gold"))),
            ("strength", "mean strength per bout", (("soldier_cp", "soldier power"), ("enemy_hp", "enemy life"))),
        ):
            series = []
            for outcome in ("won", "lost"):
                for key, label in keys:
                    pts = [(int(r["bout"]), float(r[key])) for r in rows[outcome]]
                    if pts:
                        series.append((f"{label} ({outcome})", pts))
            line_chart(os.path.join(out, f"series_{lv}_{name}.svg"), f"Level {lv}: {title}", series, "bout",
                       "mean over the runs still going")

    # 4. What the winning runs built and fielded (per won run).
    for lv in sorted(levels):
        j = levels[lv]
        builds = {k: v for k, v in j.get("builds_per_won_run", {}).items() if "builds" not in k}
        army = j.get("army_per_won_run", {})
        if not builds and not army:
            continue
        top = sorted(builds.items(), key=lambda kv: -kv[1])[:8] + sorted(army.items(), key=lambda kv: -kv[1])[:3]
        bar_chart(os.path.join(out, f"won_builds_{lv}.svg"), f"Level {lv}: builds and soldiers per won run",
                  [(k, [v]) for k, v in top], ["per won run"], "count", fmt="{:.1f}")


if __name__ == "__main__":
    main()
