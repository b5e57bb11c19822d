#!/usr/bin/env python3
"""Shows the house ad in the real window, fetched from servers of its own over http and https, and follows the links
of the welcome screen, the rating prompt and the advert into a stand-in browser.

Usage: tests/window/web_and_browser.py FOLDER_OF_THE_PROGRAMS

Each case starts the workshop's real window, on the house-ad screen for the adverts, with the addresses pointing at a
server on 127.0.0.1 that this script runs. The certificates come from an authority made here for the run, which only
the game under test is told to trust. A stand-in for xdg-open on the PATH writes down what each tap hands it. Every
tap finds its button in what the game says it shows. The script checks the window's pixels at a grid of points over
the picture (all the advert's colour, or the poster's many colours), the one log line that says what the advert shows
and why, the links, and that the game quits at once.
"""

import ctypes
import http.server
import json
import os
import re
import shutil
import ssl
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

from window_game import Game, xdotool

PATIENCE = 1.0  # seconds that the game waits for an advert
LATE = 0.5  # more than that, allowed for a loaded machine's frames; a request's own time-out is ten seconds
# Seconds from SIGTERM to the end. Clean quits take 0.11 to 0.52 s, but one took 1.27 s on a quiet machine, and a
# close that waits out a transfer takes 0.92 to 1.02 s: the whole window cannot tell the two apart, so the wake-up on
# close is judged in the web's unit test, and this only catches a game that does not quit.
QUIT_LIMIT = 3.0
START_LIMIT = 60  # seconds until the advert is asked for
ADVERT_COLOUR = (255, 0, 255)
GRID = 5  # points a side of the grid over the picture whose colours decide what it shows
# Colours among the grid's 25 that make a poster: its art showed 16 in every clean case; a window that has drawn
# nothing, or only the black behind the picture, shows one.
POSTER_COLOURS = 4
DRAWN_LIMIT = 5  # seconds for the window to show what the log told; a few frames on a quick machine
# A link as an advert may send it: nothing in it must reach a shell or change on its way to the browser.
CRAFTED_QUERY = "/landing?q=a b&n='1' \"2\";$(touch pwned)`touch pwned`|x #top"
OWN_PAGE = "https://www.example.com/en/apps"
SHOWING = "house ad: showing "
WELCOME_LINKS = [("Imprint", "imprint"), ("Terms", "terms"), ("Privacy", "mprivacy")]  # caption, page
RATING_YES = "Gladly"


def png(width, height, colour):
    """A PNG of one colour."""
    row = b"\0" + bytes(colour) * width
    chunks = [
        (b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)),
        (b"IDAT", zlib.compress(row * height, 9)),
        (b"IEND", b""),
    ]
    body = b"".join(struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
                    for kind, data in chunks)
    return b"\x89PNG\r\n\x1a\n" + body


def openssl(*words):
    subprocess.run(["openssl", *words], check=True, capture_output=True, timeout=60)


def make_certificates(folder):
    """A test authority, certificates from it for 127.0.0.1 and for another name, and one that nobody vouches for."""
    key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *key, "-keyout", folder / "ca.key", "-out", folder / "ca.pem", "-days", "2",
            "-subj", "/CN=Garrison Test Authority", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign")
    for name, alternative in [("good", "IP:127.0.0.1"), ("wrong_host", "DNS:ads.invalid")]:
        (folder / f"{name}.ext").write_text(f"subjectAltName={alternative}\n")
        openssl("req", "-new", *key, "-keyout", folder / f"{name}.key", "-out", folder / f"{name}.csr",
                "-subj", "/CN=ads")
        openssl("x509", "-req", "-in", folder / f"{name}.csr", "-CA", folder / "ca.pem", "-CAkey", folder / "ca.key",
                "-CAcreateserial", "-days", "2", "-extfile", folder / f"{name}.ext", "-out", folder / f"{name}.pem")
    openssl("req", "-x509", *key, "-keyout", folder / "untrusted.key", "-out", folder / "untrusted.pem", "-days", "2",
            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1")


class Site(http.server.ThreadingHTTPServer):
    """The ad service and its pictures. What /ads answers is chosen by the game's number at the service."""

    daemon_threads = True

    def __init__(self, certificates=None, certificate=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.scheme = "http"
        if certificate:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(certificates / f"{certificate}.pem", certificates / f"{certificate}.key")
            self.socket = context.wrap_socket(self.socket, server_side=True)
            self.scheme = "https"
        self.address = f"{self.scheme}://127.0.0.1:{self.server_address[1]}"
        self.closing = threading.Event()
        self.plain = None  # the http site that a downgrade leads to
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def stop(self):
        self.closing.set()
        self.shutdown()
        self.server_close()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def send(self, body, kind="application/json", status=200, headers=()):
        self.send_response(status)
        for name, value in [("Content-Type", kind), ("Content-Length", str(len(body))), *headers]:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def advert(self, picture):
        site = self.server.address
        self.send(json.dumps({"error": False, "link_img": site + picture, "link_url": site + CRAFTED_QUERY}).encode())

    def do_GET(self):
        path, _, query = self.path.partition("?")
        case = dict(pair.split("=", 1) for pair in query.split("&") if "=" in pair).get("pure_game", "")
        if path == "/advert.png":
            return self.send(png(64, 96, ADVERT_COLOUR), "image/png")
        if path == "/wide.png":
            return self.send(png(4096, 4, ADVERT_COLOUR), "image/png")
        if path == "/heavy.png":
            return self.send(png(64, 96, ADVERT_COLOUR) + os.urandom(5 << 20), "image/png")
        if path == "/page.html":
            return self.send(b"<html><body>no picture</body></html>", "text/html")
        if path != "/ads":
            return self.send(b"{}", status=404)
        if case == "endless":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b'{"error"')
            self.wfile.flush()
            self.server.closing.wait()
            return None
        if case == "downgrade":
            return self.send(b"", status=302, headers=[("Location", self.server.plain.address + self.path)])
        if case == "to_ftp":
            return self.send(b"", status=302, headers=[("Location", "ftp://127.0.0.1/ads")])
        pictures = {"wide": "/wide.png", "heavy": "/heavy.png", "not_a_picture": "/page.html"}
        return self.advert(pictures.get(case, "/advert.png"))


class Case:
    def __init__(self, name, site, shown, reason, link):
        self.name, self.site, self.shown, self.reason, self.link = name, site, shown, reason, link


def window_colours(window, points):
    """The colours at points of the window, in its pixels, read back from the X server in one picture."""
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XGetImage.restype = ctypes.c_void_p
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetPixel.restype = ctypes.c_ulong
    xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    width, height = (int(word) for word in xdotool("getwindowgeometry", "--shell", window)[3:5])
    display = xlib.XOpenDisplay(None)
    z_pixmap, all_planes = 2, ctypes.c_ulong(-1).value
    image = xlib.XGetImage(display, int(window), 0, 0, width, height, all_planes, z_pixmap)
    pixels = [xlib.XGetPixel(image, min(x, width - 1), min(y, height - 1)) if image else 0 for x, y in points]
    if image:
        xlib.XDestroyImage(image)
    xlib.XCloseDisplay(display)
    return [(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255) for pixel in pixels]


def picture_points(game):
    """A grid of points over the house ad's picture, as the game says where it stands, in the window's pixels."""
    box = next((entity["box"] for entity in game.state()["entities"] if entity["type"] == "HouseAdPicture"), None)
    if not box:
        game.fail("The house ad's picture is not shown")
    shares = [share / (GRID + 1) for share in range(1, GRID + 1)]
    return [game.pixel((box[0] + box[2] * x, box[1] + box[3] * y)) for x in shares for y in shares]


def what_shows(colours):
    """"advert" where every point is the advert's colour; "poster" where none is and the points show at least
    `POSTER_COLOURS` colours, as the poster's art does and a window that has drawn nothing, or one colour, does not;
    otherwise None."""
    if all(colour == ADVERT_COLOUR for colour in colours):
        return "advert"
    if ADVERT_COLOUR not in colours and len(set(colours)) >= POSTER_COLOURS:
        return "poster"
    return None


def seen_picture(game, wanted):
    """What the picture shows once two looks a tenth of a second apart agree on `wanted`, or, after `DRAWN_LIMIT`
    seconds, what the last look showed, with its colours."""
    points, deadline = picture_points(game), time.monotonic() + DRAWN_LIMIT
    before = None
    while True:
        colours = window_colours(game.window(), points)
        shows = what_shows(colours)
        if (shows == wanted and before == colours) or time.monotonic() > deadline:
            return shows, colours
        before = colours
        time.sleep(0.1)


def start(programs, data, opener_folder, *options, window_options=()):
    """The workshop's window on the game's data, with the stand-in opener first on the PATH."""
    return Game(programs, "--data-dir", data, *options, window_options=window_options,
                env={"PATH": f"{opener_folder}:{os.environ['PATH']}"}, cwd=opener_folder)


def line_beginning(start):
    return "^" + re.escape(start)


def set_up(folder, opener_calls, **settings):
    """Writes the settings into the game's data, and forgets what the opener was given."""
    data = folder / "data"
    file = data / "settings.txt"
    lines = [line for line in file.read_text().splitlines() if line.partition("=")[0] not in settings]
    file.write_text("\n".join(lines + [f"{key}={value}" for key, value in settings.items()]) + "\n")
    opener_calls.write_text("")
    return data


def wait_for_calls(opener_calls, count, limit=10):
    deadline = time.monotonic() + limit
    while opener_calls.read_text().count("\n") < count and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(0.3)  # a call too many would come now


def play(case, programs, folder, opener_calls):
    data = set_up(folder, opener_calls, house_ad_endpoint=case.site.address, house_ad_game=case.name,
                  maker_site="https://www.example.com")
    game = start(programs, data, opener_calls.parent,
                 window_options=["--transition", "ads", "--trust", folder / "ca.pem"])
    try:
        asked = game.wait_for(line_beginning("house ad: asking "), limit=START_LIMIT).moment
        showing = game.wait_for(line_beginning(SHOWING), limit=PATIENCE + LATE + 5)
        decided, told = showing.moment, showing.text
        shows, colours = seen_picture(game, case.shown)
        game.tap(entity="HouseAdPicture")
        wait_for_calls(opener_calls, 1)
    finally:
        quit_seconds = game.quit()
    told_lines = [line.text for line in game.lines if line.text.startswith(SHOWING)]

    faults = []
    if case.shown == "advert":
        expected_line = "house ad: showing the advert, 64 x 96 pixels"
        if told != expected_line:
            faults.append(f"it told {told!r}, not {expected_line!r}")
    elif not told.startswith("house ad: showing the poster") or case.reason not in told:
        faults.append(f"it told {told!r}, which does not say {case.reason!r}")
    if len(told_lines) != 1:
        faults.append(f"{len(told_lines)} lines told what shows: {told_lines}")
    limit = PATIENCE + LATE
    if decided - asked > limit:
        faults.append(f"it took {decided - asked:.2f} s to decide, more than {limit} s")
    if shows != case.shown:
        faults.append(f"the picture shows {len(set(colours))} colours ({sorted(set(colours))[:6]}), not the "
                      f"{case.shown}, within {DRAWN_LIMIT} s")
    expected_calls = f"[1][{case.link}]\n"
    if opener_calls.read_text() != expected_calls:
        faults.append(f"the opener was given {opener_calls.read_text()!r}, not {expected_calls!r}")
    if (opener_calls.parent / "pwned").exists():
        faults.append("a shell ran a command from the link")
    if game.process.returncode != 0:
        faults.append(f"the game ended with {game.process.returncode}")
    if quit_seconds > QUIT_LIMIT:
        faults.append(f"it took {quit_seconds:.2f} s to quit, more than {QUIT_LIMIT} s")
    return decided - asked, quit_seconds, len(set(colours)), told, faults


def follow_links(programs, folder, opener_calls, review_page, handed_over):
    """Taps the welcome screen's three legal links, enters the bunker, calls the rating prompt and says yes.
    Returns what the opener was given, whether the rating was kept, and the seconds it took to quit."""
    data = set_up(folder, opener_calls, review_url_other=review_page, legal_domain="example.com")
    saves = Path(tempfile.mkdtemp(dir=folder))
    game = start(programs, data, opener_calls.parent, "--debug-keys", "--save-dir", saves)
    try:
        game.loaded()
        for caption, _ in WELCOME_LINKS:
            game.tap(text=caption)
        wait_for_calls(opener_calls, len(WELCOME_LINKS))
        game.tap(text="Tap to start")
        game.wait_for("tutorial_step = 1", limit=START_LIMIT)
        game.key("Up")
        # The prompt walks in and its bubble grows; its buttons answer where they are once it stands.
        game.tap(text=RATING_YES)
        wait_for_calls(opener_calls, len(WELCOME_LINKS) + handed_over, 10 if handed_over else 0.5)
    finally:
        quit_seconds = game.quit()
    drive = subprocess.run([programs / "garrison-dev", "--save-dir", saves, "drive"], input="file user.dat\n",
                           capture_output=True, text=True, check=True, timeout=60)
    return opener_calls.read_text(), json.loads(drive.stdout).get("rated_us"), quit_seconds


def check_links(programs, folder, opener_calls):
    """The faults of the legal links and of the rating prompt's review page."""
    faults = []
    legal = "".join(f"[1][https://en.example.com/{page}]\n" for _, page in WELCOME_LINKS)
    review_page = "https://store.example.com/reviews" + CRAFTED_QUERY
    for page, handed_over in [(review_page, f"[1][{review_page}]\n"), ("file:///etc/passwd", ""),
                              ("--version", "")]:
        calls, rated, quit_seconds = follow_links(programs, folder, opener_calls, page, handed_over.count("\n"))
        print(f"{'links':<14} {'':>13} {quit_seconds:>8.3f} s {'':>7}  review page {page}", flush=True)
        if calls != legal + handed_over:
            faults.append(f"with the review page {page!r} the opener was given {calls!r}, not {legal + handed_over!r}")
        if rated != 1:
            faults.append(f"with the review page {page!r} the rating was not kept: {rated}")
        if quit_seconds > QUIT_LIMIT:
            faults.append(f"it took {quit_seconds:.2f} s to quit, more than {QUIT_LIMIT} s")
    if (opener_calls.parent / "pwned").exists():
        faults.append("a shell ran a command from the review page")
    return faults


def main(programs, folder):
    make_certificates(folder)
    shutil.copytree(programs.parent / "share" / "deep-garrison" / "data", folder / "data")
    opener_folder = folder / "opener"
    opener_folder.mkdir()
    opener = opener_folder / "xdg-open"
    opener.write_text("#!/bin/sh\nprintf '[%s]' \"$#\" \"$@\" >> \"$0.calls\"\necho >> \"$0.calls\"\n")
    opener.chmod(0o755)
    opener_calls = opener_folder / "xdg-open.calls"

    plain, good = Site(), Site(folder, "good")
    untrusted, wrong_host = Site(folder, "untrusted"), Site(folder, "wrong_host")
    good.plain = plain
    sites = [plain, good, untrusted, wrong_host]
    failed = "no advert came within a second; the request failed: "
    picture = "no advert came within a second; the picture did not load: "
    linked = good.address + CRAFTED_QUERY
    cases = [
        Case("plain", plain, "advert", "", plain.address + CRAFTED_QUERY),
        Case("secure", good, "advert", "", linked),
        Case("untrusted", untrusted, "poster", failed + "SSL certificate problem", OWN_PAGE),
        Case("wrong_host", wrong_host, "poster", failed + "SSL: no alternative certificate subject name", OWN_PAGE),
        Case("downgrade", good, "poster", failed + 'Protocol "http" not supported', OWN_PAGE),
        Case("to_ftp", plain, "poster", failed + 'Protocol "ftp" not supported', OWN_PAGE),
        Case("endless", good, "poster", "no advert came within a second", OWN_PAGE),
        Case("wide", good, "poster", picture + "it is no PNG or JPEG of at most 2048 pixels", linked),
        Case("heavy", good, "poster", picture + "it is larger than 4194304 bytes", linked),
        Case("not_a_picture", good, "poster", picture + "it is no PNG or JPEG", linked),
    ]
    print(f"{'case':<14} {'decided after':>13} {'quit after':>10} {'colours':>7}  log line")
    all_faults = check_links(programs, folder, opener_calls)
    try:
        for case in cases:
            decided, quit_seconds, colours, told, faults = play(case, programs, folder, opener_calls)
            print(f"{case.name:<14} {decided:>11.3f} s {quit_seconds:>8.3f} s {colours:>7}  {told}", flush=True)
            all_faults += [f"{case.name}: {fault}" for fault in faults]
    finally:
        for site in sites:
            site.stop()
    if all_faults:
        sys.exit("\n".join(all_faults))
    print(f"The links reached the browser unchanged and only when they were web addresses; the house ad showed its "
          f"advert over http and https, fell back in {len(cases) - 2} bad cases, and the game quit at once.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(Path(sys.argv[1]).resolve(), Path(scratch))
