"""Writes the files of the site that name the others, once every other file
of it is in the folder: the page (with the game's version and the sizes of
what it loads, for its progress bar), the web app manifest, and the service
worker, which keeps every file of the site for playing offline.

The worker's cache is named after the version and a digest of every file,
and it takes each file only if its bytes are the ones listed here, so a new
build is kept whole beside the old one and replaces it in one step: a
player never gets half of one build and half of another.

    python3 write_site.py PAGE_FOLDER SITE_FOLDER VERSION
"""
import base64
import hashlib
import json
import os
import sys

# Written here, from the templates of the same name in PAGE_FOLDER.
GENERATED = ["index.html", "manifest.webmanifest", "service-worker.js"]
# What the page counts in its progress bar: the game's code and its data.
LOADED = ["tarnu.wasm", "tarnu.data"]


def fill(template, values):
    for name, value in values.items():
        template = template.replace("@" + name + "@", value)
    if "@TARNU_" in template:
        raise SystemExit("write_site: a placeholder is left: " + template[template.index("@TARNU_"):][:40])
    return template


def write(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return  # as it was: the file keeps its time
    except FileNotFoundError:
        pass
    with open(path + ".part", "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(path + ".part", path)


def integrity(path):
    with open(path, "rb") as f:
        return "sha256-" + base64.b64encode(hashlib.sha256(f.read()).digest()).decode("ascii")


def main(page, site, version):
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in LOADED}
    values = {"TARNU_VERSION": version, "TARNU_LOAD_SIZES": json.dumps(sizes, separators=(",", ":"))}
    for name in GENERATED[:-1]:
        with open(os.path.join(page, name), encoding="utf-8") as f:
            write(os.path.join(site, name), fill(f.read(), values))

    files = sorted(name for name in os.listdir(site)
                   if name != "service-worker.js" and not name.endswith(".part")
                   and os.path.isfile(os.path.join(site, name)))
    listed = [[name, integrity(os.path.join(site, name))] for name in files]
    # The site's own address ("./") opens the page too.
    listed.append(["./", integrity(os.path.join(site, "index.html"))])
    digest = hashlib.sha256(json.dumps(listed).encode("utf-8")).hexdigest()[:12]
    with open(os.path.join(page, "service-worker.js"), encoding="utf-8") as f:
        worker = fill(f.read(), {"TARNU_CACHE": "tarnu-" + version + "-" + digest,
                                 "TARNU_FILES": "[\n  " + ",\n  ".join(json.dumps(f) for f in listed) + ",\n]"})
    write(os.path.join(site, "service-worker.js"), worker)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
