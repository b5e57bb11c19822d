#!/usr/bin/env python3
"""Draws a campaign's table by day: garrison-dev campaign | tools/balance/plot.py > docs/balance.svg"""

import sys
from itertools import takewhile

WIDTH, HEIGHT = 760, 400
LEFT, RIGHT, TOP, BOTTOM = 48, 96, 40, 48
TOP_VALUE = 140
LINES = {"officers": "#8a8f98", "research": "#8657c9", "level": "#1f77b4", "missions": "#d1452b", "floors": "#2c8c4a"}


def read_table(lines):
    """The rows between the header and the first blank line, as dictionaries."""
    header, *rows = (line.split() for line in lines)
    return [dict(zip(header, map(float, row))) for row in takewhile(bool, rows)]


def text(x, y, words, anchor="middle", colour="#333"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def plot(rows):
    days = rows[-1]["day"]

    def x(day):
        return LEFT + day / days * (WIDTH - LEFT - RIGHT)

    def y(value):
        return HEIGHT - BOTTOM - value / TOP_VALUE * (HEIGHT - TOP - BOTTOM)

    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="13">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff"/>'
    yield text(LEFT, TOP - 16, "One campaign, at four visits of ten minutes a day", "start")
    for value in range(0, TOP_VALUE + 1, 20):
        yield f'<path d="M{LEFT} {y(value):.0f}H{x(days):.0f}" stroke="#e2e2e2"/>'
        yield text(LEFT - 8, y(value) + 4, value, "end")
    for day in range(0, int(days) + 1, 7):
        yield text(x(day), y(0) + 18, day)
    yield text(x(days / 2), HEIGHT - 10, "days")
    label_y = 0
    for name in sorted(LINES, key=lambda column: -rows[-1][column]):
        points = " ".join(f"{x(row['day']):.0f},{y(row[name]):.0f}" for row in rows)
        yield f'<polyline points="{points}" fill="none" stroke="{LINES[name]}" stroke-width="2"/>'
        label_y = max(label_y + 15, y(rows[-1][name]) + 4)
        yield text(x(days) + 8, label_y, name, "start", LINES[name])
    yield "</svg>"


if __name__ == "__main__":
    print("\n".join(plot(read_table(sys.stdin))))
