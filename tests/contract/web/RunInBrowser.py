#!/usr/bin/python3
"""Runs the contract suite's page in the browser that SURIETTIVE_ENGINE names (Chromium without it,
as the page tests start it): python3 RunInBrowser.py SUITE.html [gtest options]. Prints what the
suite prints and exits with 0 when every case passed or was skipped."""
import os
import re
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from PageSession import PageServer, start_browser  # noqa: E402  (the page tests' browsers and server)

# The whole suite, with room for a slow machine.
PATIENCE_SECONDS = 240
SUMMARY = re.compile(r"^\[==========\] \d+ tests? from \d+ test suites? ran")


def run(page, arguments):
    server = PageServer(os.path.dirname(os.path.abspath(page)))
    browser = start_browser()
    try:
        # gtest options ride in the address as the page's arguments.
        query = urllib.parse.quote(" ".join(arguments))
        browser.driver.get(server.url(os.path.basename(page)) + ("?" + query if query else ""))
        return read_until_done(browser)
    finally:
        browser.close()
        server.close()


def read_until_done(browser):
    seen = 0
    give_up = time.monotonic() + PATIENCE_SECONDS
    failed = False
    while time.monotonic() < give_up:
        lines = browser.script("return contractOutput.slice(arguments[0]);", seen)
        seen += len(lines)
        for line in lines:
            print(line, flush=True)
            failed = failed or line.startswith(("[  FAILED  ]", "aborted:"))
        # The summary and the list of failures come in one task: all are printed by now.
        finished = any(SUMMARY.match(line) for line in lines)
        if finished or any(line.startswith("aborted:") for line in lines):
            for message in browser.errors():
                print("browser: " + message)
            return 1 if failed else 0
        time.sleep(0.2)
    print("the suite did not finish in %d seconds" % PATIENCE_SECONDS)
    return 1


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2:]))
