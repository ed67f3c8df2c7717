#!/usr/bin/python3
"""Writes the page as a small static site that a phone can install and open offline: the page as
index.html with its web app manifest and icons, and a service worker that keeps them all.
Usage: MakeSite.py PAGE ICONS-FOLDER OUTPUT-FOLDER"""
import hashlib
import json
import os
import shutil
import sys

ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"]
THEME = "#35527a"  # the window's caption bar
BACKGROUND = "#d8dee6"  # the page around the window

MANIFEST = {
    "name": "Funzioni suriettive",
    "short_name": "Suriettive",
    "description": "Quante funzioni vanno da un insieme A di N elementi su un insieme B di M "
                   "elementi.",
    "lang": "it",
    "dir": "ltr",
    "id": "./",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "orientation": "any",
    "theme_color": THEME,
    "background_color": BACKGROUND,
    "categories": ["education", "utilities"],
    "icons": [
        {"src": "icons/icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
        {"src": "icons/icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
        {"src": "icons/icon-maskable-512.png", "sizes": "512x512", "type": "image/png",
         "purpose": "maskable"},
    ],
}

# Links of the served page only: the single file has no manifest or touch icon beside it.
HEAD = ('<link rel="manifest" href="manifest.webmanifest">\n'
        '<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">\n')
# A service worker works only over http(s), never from file://.
REGISTRATION = ("<script>\n"
                "if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {\n"
                "  navigator.serviceWorker.register('sw.js');\n"
                "}\n"
                "</script>\n")

# Named by the content it keeps, the cache of a new version replaces the old one: the browser
# finds the worker changed on the next visit, installs it, and the old cache goes. The page comes
# from the network while there is one, so that a visit shows the newest version, and from the
# cache without. No request is ever answered with nothing: what the cache lacks comes from the
# network, and a page that neither has is the cached page.
WORKER = """// The offline copy of the calculator's site, kept in one cache per version.
const CACHE = 'suriettive-%(version)s';
const FILES = %(files)s;

// The files come from the server itself, past the browser's HTTP cache, which may still hold the
// previous version's.
function store(cache, files) {
  return cache.addAll(files.map((file) => new Request(file, {cache: 'reload'})));
}

// A browser may drop what a cache holds and keep the cache (WebKit, in a long session): while
// there is a network, whatever is missing is stored again.
function fillIn(cache) {
  return Promise.all(FILES.map((file) => cache.match(file).then((hit) => hit ? null : file)))
      .then((missing) => missing.filter((file) => file !== null))
      .then((missing) => missing.length > 0 ? store(cache, missing) : null)
      .catch(() => null);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => store(cache, FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('suriettive-') &&
                                                          name !== CACHE)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

function navigation(request, cache) {
  return fetch(request).catch(() => cache.match(request, {ignoreSearch: true})
      .then((hit) => hit || cache.match('./'))
      .then((hit) => hit || Response.error()));
}

function file(request, cache) {
  return cache.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(request));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const opened = caches.open(CACHE);
  if (request.mode !== 'navigate') {
    event.respondWith(opened.then((cache) => file(request, cache)));
    return;
  }
  const answered = opened.then((cache) => navigation(request, cache));
  event.respondWith(answered);
  // Once the page is answered, the cache is made whole again.
  event.waitUntil(answered.catch(() => null).then(() => opened).then(fillIn));
});
"""


def site_page(page):
    head, body = page.split("</head>", 1)
    body, end = body.rsplit("</body>", 1)
    return head + HEAD + "</head>" + body + REGISTRATION + "</body>" + end


def main(page_path, icons_folder, output):
    with open(page_path, encoding="utf-8") as f:
        page = site_page(f.read())
    manifest = json.dumps(MANIFEST, ensure_ascii=False, indent=2) + "\n"
    os.makedirs(os.path.join(output, "icons"), exist_ok=True)
    version = hashlib.sha256()
    for name in ICONS:
        target = os.path.join(output, "icons", name)
        shutil.copyfile(os.path.join(icons_folder, name), target)
        with open(target, "rb") as f:
            version.update(f.read())
    version.update(page.encode("utf-8"))
    version.update(manifest.encode("utf-8"))
    files = ["./", "index.html", "manifest.webmanifest"] + ["icons/" + name for name in ICONS]
    worker = WORKER % {"version": version.hexdigest()[:16], "files": json.dumps(files)}
    for name, content in (("index.html", page), ("manifest.webmanifest", manifest),
                          ("sw.js", worker)):
        with open(os.path.join(output, name), "w", encoding="utf-8") as f:
            f.write(content)


if __name__ == "__main__":
    main(*sys.argv[1:])
