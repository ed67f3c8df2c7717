#!/usr/bin/python3
"""Measures the page's start in headless Chromium (a measurement, not a test; nothing is
asserted): each first load in a freshly started browser, as it starts and once it has shown an
empty page of the same origin, from navigation until the form is shown with the focus in its N
field, beside an empty page whose script puts the focus in a field, taking turns in the same run;
and, from a performance trace of the whole load, the main-thread tasks until then, of the page and
of the empty page alike: the longest, and every one over 50 ms.
Usage: MeasureStart.py PAGE [LOADS]"""
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

from selenium.webdriver.support.ui import WebDriverWait

from PageSession import TIMEOUT, Browser, PageServer

# Noted by the browser before the page's own scripts run: when the focus first enters the form.
FIRST_FOCUS = """
document.addEventListener('focusin', function() {
  if (window.formShownAt === undefined) window.formShownAt = performance.now();
}, true);
"""

# The smallest interactive page: one field that takes the focus from its script.
EMPTY_PAGE = ("<!doctype html><html lang=it><meta charset=utf-8><title>vuota</title>"
              "<input id=n aria-label=N><script>document.getElementById('n').focus()</script>")

LONG_TASK_MS = 50

# A browser that has just been closed is still leaving the machine for a moment, and would slow
# down the next one's start: each load waits this long first.
SETTLE_SECONDS = 1.5


class TracedBrowser(Browser):
    """A Browser whose performance log carries the trace of the renderer's tasks."""

    def options(self, language):
        options = super().options(language)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        options.add_experimental_option("perfLoggingPrefs", {
            "traceCategories": "toplevel,devtools.timeline,disabled-by-default-devtools.timeline",
            "enableNetwork": False, "enablePage": False})
        return options

    def trace_events(self):
        events = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Tracing.dataCollected":
                events.append(message["params"])
        return events


def main_thread_tasks(events, url):
    """The tasks of the main thread of the renderer that requested the document at url, from that
    request on, as (start, length) in milliseconds since the request."""
    requests = [e for e in events if e.get("name") == "ResourceSendRequest"
                and e["args"].get("data", {}).get("resourceType") == "Document"
                and e["args"]["data"].get("url") == url]
    if not requests:
        sys.exit("no request of %s in the trace" % url)
    request = requests[-1]
    thread = (request["pid"], request["tid"])
    return [((e["ts"] - request["ts"]) / 1000, e["dur"] / 1000) for e in events
            if e.get("name") == "RunTask" and e.get("ph") == "X"
            and (e["pid"], e["tid"]) == thread and e["ts"] >= request["ts"]]


def cold_start(url, blank_url):
    """One first load in a fresh browser, which has already shown an empty page of the origin
    when blank_url is given: the time to the focused form, and the lengths of the main thread's
    tasks until then."""
    time.sleep(SETTLE_SECONDS)
    browser = TracedBrowser()
    try:
        if blank_url:
            browser.driver.get(blank_url)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": FIRST_FOCUS})
        browser.driver.get(url)
        WebDriverWait(browser.driver, TIMEOUT).until(
            lambda driver: driver.execute_script("return window.formShownAt !== undefined;"))
        shown = browser.script("return window.formShownAt;")
        tasks = main_thread_tasks(browser.trace_events(), browser.driver.current_url)
        return shown, [length for start, length in tasks if start <= shown]
    finally:
        browser.close()


def longest_tasks(task_lengths):
    """Each load's longest task, and all its tasks over LONG_TASK_MS."""
    return "; ".join("%.0f ms (%s)" % (max(tasks), ", ".join(
        "%.0f" % t for t in tasks if t > LONG_TASK_MS) or "none") for tasks in task_lengths)


def report(case, pages, empties, task_lengths, empty_task_lengths):
    print("%s: navigation to the focused form, first load, %d pairs:" % (case, len(pages)))
    print("  page: median %.0f ms (each %s)" % (
        statistics.median(pages), ", ".join("%.0f" % t for t in pages)))
    print("  empty page: median %.0f ms (each %s)" % (
        statistics.median(empties), ", ".join("%.0f" % t for t in empties)))
    print("  the page's own share: median of the pairs %.0f ms, of the means %.0f ms" % (
        statistics.median(p - e for p, e in zip(pages, empties)),
        statistics.mean(pages) - statistics.mean(empties)))
    print("  the page's main-thread tasks until then, each load: the longest, and all over %d ms: "
          "%s" % (LONG_TASK_MS, longest_tasks(task_lengths)))
    # The same browser's own work, which no page can spare, for comparison.
    print("  the empty page's, likewise: %s" % longest_tasks(empty_task_lengths))


def main(page, loads=5):
    page = os.path.abspath(page)
    folder = tempfile.mkdtemp()
    name = os.path.basename(page)
    os.symlink(page, os.path.join(folder, name))
    for file_name, content in (("blank.html", "<!doctype html><title>blank</title>"),
                               ("empty.html", EMPTY_PAGE)):
        with open(os.path.join(folder, file_name), "w", encoding="utf-8") as f:
            f.write(content)
    server = PageServer(folder)
    try:
        for state, blank_first in (("browser just started", False), ("browser running", True)):
            for where, base in (("file://", "file://" + folder + "/"),
                                ("127.0.0.1", server.url(""))):
                blank = base + "blank.html" if blank_first else None
                pages, empties, task_lengths, empty_task_lengths = [], [], [], []
                # The page and the empty page take turns, so that a busy moment falls on both
                # alike.
                for _ in range(int(loads)):
                    shown, tasks = cold_start(base + name, blank)
                    pages.append(shown)
                    task_lengths.append(tasks)
                    shown, tasks = cold_start(base + "empty.html", blank)
                    empties.append(shown)
                    empty_task_lengths.append(tasks)
                report("%s, from %s" % (state, where), pages, empties, task_lengths,
                       empty_task_lengths)
    finally:
        server.close()
        shutil.rmtree(folder)


if __name__ == "__main__":
    main(*sys.argv[1:])
