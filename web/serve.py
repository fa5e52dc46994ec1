#!/usr/bin/env python3
"""Serves the browser build's folder on loopback as a real host would:

    serve.py DIR [PORT]        (PORT 0 picks a free one; the line printed
                                first is "serving http://127.0.0.1:PORT/")

- a file with a .br or .gz copy beside it is sent as that copy, with
  Content-Encoding, when the browser accepts it (brotli first);
- every answer says Vary: Accept-Encoding, and index.html and sw.js are
  sent with Cache-Control: no-cache, so a new build is seen at the next
  start (the service worker keeps the game for offline play);
- only files inside DIR are served, and none under a folder whose name
  starts with a dot (the build's own .work); anything else is a 404.
"""
import http.server
import os
import socketserver
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".wav": "audio/wav",
    ".txt": "text/plain; charset=utf-8",
    ".ttf": "font/ttf",
}
ALWAYS_CHECK = {"index.html", "sw.js", ""}


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        if os.environ.get("LATCHKEY_SERVE_LOG"):
            super().log_message(fmt, *args)

    def send_head(self):
        path = self.translate_path(self.path)
        root = os.path.realpath(self.directory)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the usual redirect to DIR/
            path = os.path.join(path, "index.html")
        real = os.path.realpath(path)
        rel = os.path.relpath(real, root).replace(os.sep, "/")
        hidden = any(part.startswith(".") for part in rel.split("/"))
        if (not real.startswith(root + os.sep) or hidden or not os.path.isfile(real)
                or real.endswith((".br", ".gz"))):
            self.send_error(404, "Not found")
            return None
        accepted = {p.split(";")[0].strip() for p in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, body = None, real
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(real + suffix):
                encoding, body = name, real + suffix
                break
        f = open(body, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(real)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache" if rel in ALWAYS_CHECK else "max-age=0, must-revalidate")
        self.end_headers()
        return f


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    directory = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    handler = lambda *a, **k: Handler(*a, directory=directory, **k)
    with Server(("127.0.0.1", port), handler) as httpd:
        print(f"serving http://127.0.0.1:{httpd.server_address[1]}/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
