#!/usr/bin/env python3
"""A local HTTPS server for the web tests.

Each --site NAME:CERT:KEY listens on a free port of 127.0.0.1 with that
certificate and prints "NAME PORT" on its own line; an empty line follows once
every site listens. All sites serve the same routes (below). The server ends
when its standard input closes, so it never outlives the test that started it.

Routes:
  /text                  "hello" as text: not a picture
  /picture.png           a 3 x 2 PNG: red, green, blue / white, black, clear
  /once.png              that picture the first time, "hello" after
  /huge.png              a PNG header claiming 8000 x 8000 pixels
  /big                   64 KiB, with its length announced
  /big-unsized           64 KiB, with no length (ends when the connection closes)
  /drip                  a length of 1000 bytes announced, then one byte every 0.2 s
  /missing               404
  /redirect-http         302 to the http:// form of /text
  /redirect-https        302 to /picture.png
  /<kind>/getdate.php    the date service: kind "good" answers the current UTC
                         date and time, "future" 2999-01-01, "garbage" an HTML
                         page, "drip" drips as /drip does
  /at/<date>/<time>/getdate.php
                         the date service with a clock set by the address:
                         it answers "<date>/<time>" as written
"""
import argparse
import datetime
import http.server
import socketserver
import ssl
import struct
import sys
import threading
import time
import zlib


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    idat = zlib.compress(raw) if rows else b""
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


PICTURE = png(3, 2, [
    [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255],
    [255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0],
])
HUGE = png(8000, 8000, [])
BIG = b"x" * 65536
served_once = set()
served_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, body, kind="text/plain", status=200, sized=True):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        if sized:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.write(body)

    def drip(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "1000")
        self.end_headers()
        try:
            for _ in range(1000):
                self.wfile.write(b"2")
                self.wfile.flush()
                time.sleep(0.2)
        except OSError:
            pass

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path = self.path
        port = self.server.server_address[1]
        if path == "/text":
            self.answer(b"hello")
        elif path == "/picture.png":
            self.answer(PICTURE, "image/png")
        elif path == "/once.png":
            with served_lock:
                first = path not in served_once
                served_once.add(path)
            self.answer(PICTURE if first else b"hello", "image/png")
        elif path == "/huge.png":
            self.answer(HUGE, "image/png")
        elif path == "/big":
            self.answer(BIG)
        elif path == "/big-unsized":
            self.answer(BIG, sized=False)
        elif path == "/drip" or path == "/drip/getdate.php":
            self.drip()
        elif path == "/redirect-http":
            self.redirect("http://127.0.0.1:%d/text" % port)
        elif path == "/redirect-https":
            self.redirect("/picture.png")
        elif path == "/good/getdate.php":
            now = datetime.datetime.now(datetime.timezone.utc)
            self.answer(now.strftime("%Y-%m-%d/%H:%M:%S").encode())
        elif path.startswith("/at/") and path.endswith("/getdate.php"):
            self.answer(path[len("/at/"):-len("/getdate.php")].encode())
        elif path == "/future/getdate.php":
            self.answer(b"2999-01-01/00:00:00")
        elif path == "/garbage/getdate.php":
            self.answer(b"<html><body>Service Unavailable</body></html>", "text/html")
        else:
            self.answer(b"not here", status=404)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that refuse the certificate or hang up mid-drip are what the
        # tests are about; nothing to report.
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", action="append", required=True, help="NAME:CERT:KEY")
    args = parser.parse_args()
    for site in args.site:
        name, cert, key = site.split(":")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server = Server(("127.0.0.1", 0), Handler)
        # The handshake happens in the connection's own thread, so a client that
        # stalls or refuses it holds up nobody else.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        print(name, server.server_address[1], flush=True)
    print(flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
