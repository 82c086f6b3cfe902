"""Serves a folder over HTTP on 127.0.0.1 as a static host should serve the
game's site: every file with its proper type (.wasm as application/wasm, the
manifest as application/manifest+json), and compressed with gzip for a
browser that takes it (the game's 4.4 MB travel as 1.5 MB).

    python3 serve_site.py FOLDER PORT
"""
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = {".html", ".css", ".js", ".wasm", ".data", ".webmanifest", ".json", ".replay", ".txt"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }
    # Each file's gzip, by path, made once per version of the file.
    packed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the folder's address with its "/"
            path = os.path.join(path, "index.html")
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not wants_gzip or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        stamp = os.stat(path)
        key = (path, stamp.st_mtime_ns, stamp.st_size)
        body = self.packed.get(path, (None, None))
        if body[0] != key:
            with open(path, "rb") as f:
                body = (key, gzip.compress(f.read(), 6))
            self.packed[path] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body[1])))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(stamp.st_mtime))
        self.end_headers()
        return io.BytesIO(body[1])


def main(folder, port):
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    try:
        main(*sys.argv[1:])
    except KeyboardInterrupt:
        pass
