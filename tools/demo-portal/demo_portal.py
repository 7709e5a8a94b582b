#!/usr/bin/env python3
"""A stand-in for the game portal, for running and testing the client locally.

Serves the login page, the official site, forum, recharge and customer-service
pages and a game page on 127.0.0.1. The login form hands the player over to
the game the way the real portal does: by navigating to the game address with
"opClient=1" in its query. Every request line is logged, with its status and
the time it came ("at" seconds since 1970, to the millisecond).

It can also fail the way a real portal does, to show the client's own page:
  /demo/unavailable?seconds=N  every page answers 503 for N seconds (0 ends it)
  /demo/away?seconds=N         the portal closes its port for N seconds (a
                               client's connection is refused), then comes back
  /demo/reset?seconds=N        the port accepts every connection and resets it
                               at once, unanswered, for N seconds (a portal
                               behind a balancer that lost it); each connection
                               is logged as "connection reset unanswered at T",
                               T as for the requests, then the portal serves
and the same from the start with --unavailable N, --away N and --reset N.
Connections are closed after each answer, so a reset meets new connections only.
"""

import argparse
import html
import socket
import struct
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

STYLE = """
body { margin: 0; font-family: Arial, "Microsoft YaHei", sans-serif; color: #f3e6c4;
       background: #1d1a24; }
.panel { padding: 28px 36px; }
h1 { font-size: 22px; color: #f5c76b; margin: 0 0 16px 0; }
label { display: block; margin: 10px 0 4px 0; font-size: 13px; }
input { width: 100%; padding: 7px; border: 1px solid #8a6d3b; background: #2b2633;
        color: #fff; font-size: 14px; box-sizing: border-box; }
button { margin-top: 18px; width: 100%; padding: 10px; font-size: 15px; color: #1d1a24;
         background: #f5c76b; border: 0; cursor: pointer; }
.note { font-size: 12px; color: #b9a98a; margin-top: 14px; }
"""

LOGIN_PAGE = """<!DOCTYPE html>
<html><head><meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta charset="utf-8"><title>Qelmarch - Log in</title><style>%(style)s</style></head>
<body><div class="panel">
<h1>Qelmarch</h1>
<form id="login" action="#" onsubmit="return logIn();">
  <label for="user">Account</label><input id="user" name="user" autocomplete="username">
  <label for="password">Password</label><input id="password" name="password" type="password">
  <button type="submit">Enter the realm</button>
</form>
<div class="note" id="status">Demo portal: any account and password will do.</div>
</div>
<script>
function logIn() {
  var user = document.getElementById('user').value || 'Wanderer';
  document.getElementById('status').innerHTML = 'Opening the gates...';
  // The portal hands a logged-in player to the game with opClient=1.
  window.location.href = '/game/play?Server=North-3&opClient=1&Token=Xy7QpL2&User=' +
      encodeURIComponent(user);
  return false;
}
</script>
</body></html>
"""

GAME_PAGE = """<!DOCTYPE html>
<html><head><meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta charset="utf-8"><title>Qelmarch - %(server)s</title><style>%(style)s
body { background: #0f1a14; } .panel { text-align: center; padding-top: 120px; }
</style></head>
<body><div class="panel"><h1>Qelmarch</h1>
<div>Server %(server)s, player %(user)s</div><div class="note" id="clock"></div></div>
<script>
var moments = ['Dawn', 'Noon', 'Dusk', 'Night'];
var tick = 0;
function step() {
  var moment = moments[tick %% moments.length];
  document.title = 'Qelmarch - %(server)s - ' + moment;
  document.getElementById('clock').innerHTML = moment;
  tick++;
}
step();
window.setInterval(step, 3000);
</script>
</body></html>
"""

SIMPLE_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>%(title)s</title><style>%(style)s</style></head>
<body><div class="panel"><h1>%(title)s</h1><p>%(text)s</p></div></body></html>
"""

SIMPLE_PAGES = {
    "/": ("Qelmarch - Official site", "News, heroes and the story of the realm."),
    "/bbs/index.php": ("Qelmarch - Forum", "Board 66: talk with other players."),
    "/billing/": ("Qelmarch - Recharge", "Project 5: top up your account."),
    "/cservice/": ("Qelmarch - Customer service", "Ask our game masters for help."),
}


UNAVAILABLE_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Qelmarch - Maintenance</title></head>
<body><h1>503 Service Unavailable</h1><p>The portal is down for maintenance.</p></body></html>
"""


class Portal:
    """What the portal is doing: serving, answering 503 until a time, away
    (its port closed) until a time, or resetting every connection until a
    time."""

    def __init__(self):
        self.lock = threading.Lock()
        self.unavailable_until = 0.0
        self.away_until = 0.0
        self.reset_until = 0.0
        self.server = None

    def unavailable(self):
        with self.lock:
            return time.time() < self.unavailable_until

    def make_unavailable(self, seconds):
        with self.lock:
            self.unavailable_until = time.time() + seconds
        log("portal answers 503 for %d s" % seconds)

    def go_away(self, seconds):
        with self.lock:
            self.away_until = time.time() + seconds
            server = self.server
        # Not from the request's own thread: the answer goes out first.
        threading.Thread(target=server.shutdown, daemon=True).start()

    def seconds_away(self):
        with self.lock:
            return max(0.0, self.away_until - time.time())

    def resetting(self):
        with self.lock:
            return time.time() < self.reset_until

    def reset_connections(self, seconds):
        with self.lock:
            self.reset_until = time.time() + seconds
            until = self.reset_until
        log("portal resets every connection for %d s, until %.3f" % (seconds, until))

        def back():
            # Only the last request's end: a later one may have moved it on.
            with self.lock:
                ended = self.reset_until == until
            if ended:
                log("portal back")
        if seconds > 0:
            timer = threading.Timer(seconds, back)
            timer.daemon = True
            timer.start()


PORTAL = Portal()


def log(text):
    sys.stdout.write("%s (%s)\n" % (text, time.strftime("%H:%M:%S")))
    sys.stdout.flush()


def log_at(text, moment):
    """A line that a test reads the time of: seconds since 1970, to the ms."""
    sys.stdout.write("%s at %.3f\n" % (text, moment))
    sys.stdout.flush()


class PortalServer(ThreadingHTTPServer):
    daemon_threads = True

    def verify_request(self, request, client_address):
        if not PORTAL.resetting():
            return True
        log_at("connection reset unanswered", time.time())
        # A zero linger time closes with a reset (RST) whatever the client
        # has sent by now: the client never sees an orderly end of the stream.
        request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        request.close()
        return False


class PortalHandler(BaseHTTPRequestHandler):
    server_version = "QelmarchDemoPortal/1.0"

    def log_request(self, code="-", size="-"):
        log_at("%s %s" % (self.requestline, code), time.time())

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        parts = urlsplit(self.path)
        query = {k.lower(): v[0] for k, v in parse_qs(parts.query).items()}
        if parts.path in ("/demo/unavailable", "/demo/away", "/demo/reset"):
            try:
                seconds = max(0, int(query.get("seconds", "60")))
            except ValueError:
                self.send_error(400)
                return
            # Resetting meets only connections accepted from now on: it is in
            # force, and logged with its end, by the time the answer arrives.
            if parts.path == "/demo/reset":
                PORTAL.reset_connections(seconds)
            self.answer(200, "text/plain", "ok: %s for %d s\n" % (parts.path[6:], seconds))
            if parts.path == "/demo/away":
                PORTAL.go_away(seconds)
            elif parts.path == "/demo/unavailable":
                PORTAL.make_unavailable(seconds)
            return
        if PORTAL.unavailable():
            self.answer(503, "text/html; charset=utf-8", UNAVAILABLE_PAGE, {"Retry-After": "60"})
            return
        if parts.path == "/micro/":
            body = LOGIN_PAGE % {"style": STYLE}
        elif parts.path.lower().startswith("/game/"):
            body = GAME_PAGE % {
                "style": STYLE,
                "server": html.escape(query.get("server", "?")),
                "user": html.escape(query.get("user", "?")),
            }
        elif parts.path in SIMPLE_PAGES:
            title, text = SIMPLE_PAGES[parts.path]
            body = SIMPLE_PAGE % {"style": STYLE, "title": title, "text": text}
        else:
            self.send_error(404)
            return
        self.answer(200, "text/html; charset=utf-8", body)

    def answer(self, status, content_type, body, headers=None):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Content-Length", str(len(data)))
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)


def serve(port):
    """Serves until interrupted; while the portal is away its port is closed."""
    first = True
    while True:
        away = PORTAL.seconds_away()
        if away > 0:
            log("portal away for %d s: its port refuses" % round(away))
            time.sleep(away)
        server = PortalServer(("127.0.0.1", port), PortalHandler)
        PORTAL.server = server
        if first:
            log("demo portal on http://127.0.0.1:%d/micro/?v=1&appid=5" % server.server_address[1])
            first = False
        else:
            log("portal back")
        server.serve_forever()
        server.server_close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--unavailable", type=int, default=0, metavar="SECONDS",
                        help="answer 503 to every page for the first SECONDS")
    parser.add_argument("--away", type=int, default=0, metavar="SECONDS",
                        help="keep the port closed for the first SECONDS")
    parser.add_argument("--reset", type=int, default=0, metavar="SECONDS",
                        help="reset every connection, unanswered, for the first SECONDS")
    args = parser.parse_args()
    if args.unavailable:
        PORTAL.make_unavailable(args.unavailable)
    if args.reset:
        PORTAL.reset_connections(args.reset)
    PORTAL.away_until = time.time() + args.away
    try:
        serve(args.port)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
