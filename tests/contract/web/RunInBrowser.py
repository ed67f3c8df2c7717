#!/usr/bin/python3
"""Runs the contract suite's page in the browser that SURIETTIVE_ENGINE names (Chromium without it,
as the page tests start it): python3 RunInBrowser.py SUITE.html [gtest options]. Prints what the
suite prints, performs the input that it asks for through the browser's own input (WebDriver's
actions, the clipboard, another window), and exits with 0 when every case passed or was skipped."""
import json
import os
import re
import sys
import time
import urllib.parse

from selenium.webdriver.remote.command import Command
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from PageSession import PageServer, start_browser  # noqa: E402  (the page tests' browsers and server)

# The whole suite, with room for a slow machine.
PATIENCE_SECONDS = 240
SUMMARY = re.compile(r"^\[==========\] \d+ tests? from \d+ test suites? ran")
# Marks the request performed, if any, then answers with the suite's new lines, the request that
# waits to be performed and its number; with nothing new, it waits a moment for a request.
NEXT_REPORT = """
const [seen, performed, reply] = arguments;
if (performed > contractInput.performed) {
  contractInput.performed = performed;
  contractInput.request = null;
}
let timer = null;
const answer = () => {
  clearTimeout(timer);
  contractInput.waiting = null;
  reply([contractOutput.slice(seen), contractInput.request, contractInput.asked]);
};
if (contractInput.request !== null || contractOutput.length > seen) {
  answer();
} else {
  contractInput.waiting = answer;
  timer = setTimeout(answer, 100);
}
"""


def run(page, arguments):
    server = PageServer(os.path.dirname(os.path.abspath(page)))
    browser = start_browser()
    try:
        # gtest options ride in the address as the page's arguments.
        query = urllib.parse.quote(" ".join(arguments))
        browser.activate()
        browser.driver.get(server.url(os.path.basename(page)) + ("?" + query if query else ""))
        return read_until_done(browser)
    finally:
        browser.close()
        server.close()


def read_until_done(browser):
    seen = 0
    performed = 0
    give_up = time.monotonic() + PATIENCE_SECONDS
    failed = False
    while time.monotonic() < give_up:
        lines, request, number = browser.async_script(NEXT_REPORT, seen, performed)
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
        if request is not None:
            perform(browser, json.loads(request))
            performed = number
    print("the suite did not finish in %d seconds" % PATIENCE_SECONDS)
    return 1


def perform(browser, request):
    """The suite's request: the clipboard's text first, then the keys and clicks, or the
    activation of another window and back."""
    if "clipboard" in request:
        browser.set_clipboard(request["clipboard"])
    if "actions" in request:
        browser.driver.execute(Command.W3C_ACTIONS, {"actions": request["actions"]})
    if request.get("switchAway"):
        browser.switch_away_and_back()
        # The page hears of its window's activation in a task of its own.
        WebDriverWait(browser.driver, 5).until(
            lambda driver: browser.script("return document.hasFocus();"))


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2:]))
