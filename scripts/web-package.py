#!/usr/bin/env python3
"""Puts the browser build together: scripts/web-package.py CMAKE_BUILD_DIR OUT_DIR.

Copies the page and the programs, renders the icons from web/icon.svg, writes the manifest,
and writes the service worker with the list of every file and a version made of their
contents, so a new build replaces the cached one at the next visit and an unchanged one
keeps it."""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
build, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)

for name in ("ringbound.js", "ringbound.wasm", "ringbound.data", "sim.js", "sim.wasm"):
    shutil.copy2(build / name, out / name)
shutil.copy2(root / "web" / "index.html", out / "index.html")
for size in (192, 512):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(root / "web" / "icon.svg"),
                    "-o", str(out / f"icon-{size}.png")], check=True)

manifest = {
    "name": "Ringbound",
    "short_name": "Ringbound",
    "description": "Boss battles on a round arena",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "orientation": "portrait",
    "background_color": "#1b1430",
    "theme_color": "#1b1430",
    "icons": [{"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"}
              for size in (192, 512)],
}
(out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")

# The page's files; the sim is for node and stays out of the cache.
cached = ["index.html", "ringbound.js", "ringbound.wasm", "ringbound.data", "manifest.webmanifest",
          "icon-192.png", "icon-512.png"]
version = hashlib.sha256()
for name in cached:
    version.update(name.encode() + b"\0" + (out / name).read_bytes())
worker = (root / "web" / "sw.js.in").read_text()
worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace(
    "@FILES@", json.dumps(["./"] + cached))
(out / "sw.js").write_text(worker)
