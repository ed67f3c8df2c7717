#!/usr/bin/python3
"""Measures the page's exact count (a measurement, not a test; nothing is asserted): the time from
the click on CONTEGGIA to the exact count's digits shown, in the engine that SURIETTIVE_ENGINE
names, the disclosure opened and its module prepared by a small count first. The page believes it
has CORES cores (navigator.hardwareConcurrency), as many as the caller gives the browser, e.g.
with taskset. Prints one line for each (N, M): its best time of REPEATS counts.
Usage: MeasureExactCount.py PAGE CORES REPEATS N,M..."""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from PageSession import PageServer, start_browser

# Read before every count; the pool of workers is made at each count.
CORES = "Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', {get: () => %d});"
# The time of the click, and of the next change of the digits shown.
WATCH = """
window.exactTimes = {};
const button = [...document.querySelectorAll('button')].find(b => b.textContent === 'CONTEGGIA');
button.addEventListener('click', () => { exactTimes.clicked = performance.now(); },
                        {capture: true, once: true});
const number = document.getElementById('exact-number');
const watch = new MutationObserver(() => {
  exactTimes.shown = performance.now();
  watch.disconnect();
});
watch.observe(number, {childList: true, characterData: true, subtree: true});
"""
LONGEST_SECONDS = 600


def click_to_digits(page, n, m):
    page.script(WATCH)
    page.count(n, m)
    WebDriverWait(page.driver, LONGEST_SECONDS, poll_frequency=0.05).until(
        lambda driver: page.script("return exactTimes.shown !== undefined;"))
    if page.box() is not None:
        page.dismiss_box()
    return page.script("return exactTimes.shown - exactTimes.clicked;") / 1000


def main(page_file, cores, repeats, *sizes):
    server = PageServer(os.path.dirname(os.path.abspath(page_file)))
    page = start_browser()
    try:
        page.open(server.url(os.path.basename(page_file)))
        page.script(CORES % int(cores))
        page.click(page.driver.find_element(
            By.XPATH, '//summary[starts-with(normalize-space(.), "Conteggio esatto")]'))
        click_to_digits(page, "3", "2")
        for size in sizes:
            n, m = size.split(",")
            best = min(click_to_digits(page, n, m) for _ in range(int(repeats)))
            print("(%s, %s): %.3f s" % (n, m, best))
    finally:
        page.close()
        server.close()


if __name__ == "__main__":
    main(*sys.argv[1:])
