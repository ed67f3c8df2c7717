#!/usr/bin/python3
"""Measures the page in headless Chromium (a measurement, not a test; nothing is asserted):
the time from navigation until the form is shown with the focus in its N field, the page's first
load in a freshly started browser, counted with and without the browser's own start, and the time of CONTEGGIA at (N, M) = (1, 16378), from the click
to the result shown: the count with its command and the field's update.
Usage: MeasurePage.py PAGE [LOADS]"""
import os
import shutil
import statistics
import sys
import tempfile

from PageSession import M_FIELD, N_FIELD, Browser, PageServer

# Noted by the browser before the page's own scripts run: when the focus first enters the form.
FIRST_FOCUS = """
document.addEventListener('focusin', function() {
  if (window.formShownAt === undefined) window.formShownAt = performance.now();
}, true);
"""

CLICK_TIME = """
const button = [...document.querySelectorAll('button')].find(b => b.textContent === 'CONTEGGIA');
const start = performance.now();
button.click();
return performance.now() - start;
"""


def cold_load(url, blank_first):
    """The page's first load in a fresh browser; with blank_first, once the browser has shown an
    empty page of the same origin, so that its own start is not counted."""
    browser = Browser()
    try:
        if blank_first:
            browser.driver.get(url.rsplit("/", 1)[0] + "/blank.html")
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": FIRST_FOCUS})
        browser.open(url)
        return browser.script("return window.formShownAt;")
    finally:
        browser.close()


def count_times(url, rounds):
    browser = Browser()
    try:
        browser.open(url)
        browser.fill(N_FIELD, "1")
        browser.fill(M_FIELD, "16378")
        return [browser.script(CLICK_TIME) for _ in range(rounds)]
    finally:
        browser.close()


def main(page, loads=5):
    page = os.path.abspath(page)
    folder = tempfile.mkdtemp()
    os.symlink(page, os.path.join(folder, os.path.basename(page)))
    with open(os.path.join(folder, "blank.html"), "w", encoding="utf-8") as blank:
        blank.write("<!doctype html><title>blank</title>")
    page = os.path.join(folder, os.path.basename(page))
    server = PageServer(folder)
    try:
        for blank_first, state in ((False, "browser just started"),
                                   (True, "browser running")):
            for where, url in (("file://", "file://" + page),
                               ("127.0.0.1", server.url(os.path.basename(page)))):
                times = [cold_load(url, blank_first) for _ in range(int(loads))]
                print("navigation to the form shown, first load, %s, from %s: mean %.0f ms, "
                      "each %s" % (state, where, statistics.mean(times),
                                   ", ".join("%.0f" % t for t in times)))
        clicks = count_times(server.url(os.path.basename(page)), 20)
        print("CONTEGGIA at (1, 16378), click to result: best %.2f ms, median %.2f ms" % (
            min(clicks), statistics.median(clicks)))
    finally:
        server.close()
        shutil.rmtree(folder)


if __name__ == "__main__":
    main(*sys.argv[1:])
