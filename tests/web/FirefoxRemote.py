"""Headless Firefox driven through its own WebDriver BiDi remote agent (Debian has no geckodriver),
behind the part of Selenium's WebDriver that the page's tests use: scripts, elements, real input
actions (Selenium's ActionChains run on it unchanged), navigation and the console's errors."""
import json
import re
import shutil
import subprocess
import tempfile
import threading

import websocket
from selenium.common.exceptions import JavascriptException, NoSuchElementException
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webelement import WebElement

FIREFOX = "/usr/bin/firefox-esr"
# Classic WebDriver's name for an element reference, in the actions that Selenium encodes.
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"
# Nothing that a first start shows or asks gets in the page's way.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.aboutwelcome.enabled": False,
}
# What an element offers that the tests read, each a function of the element.
READ_ELEMENT = {
    "text": "(e) => e.innerText",
    "displayed": "(e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "
                 "'hidden'",
    # The name from the element's own label, the <label> for it, or its text; the remote agent
    # does not read the accessibility tree.
    "name": "(e) => e.getAttribute('aria-label') || (e.labels && e.labels.length ? "
            "e.labels[0].textContent : '') || e.textContent.trim()",
    "role": "(e) => e.getAttribute('role') || ({input: 'textbox', button: 'button'})[e.localName]"
            " || e.localName",
}
FIND = {
    "css selector": "(value) => document.querySelector(value)",
    "xpath": "(value) => document.evaluate(value, document, null, "
             "XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue",
    "tag name": "(value) => document.getElementsByTagName(value)[0] || null",
    "id": "(value) => document.getElementById(value)",
}


class FirefoxElement(WebElement):
    """An element of the page, by the remote agent's shared id."""

    def _read(self, what):
        return self._parent.call(READ_ELEMENT[what], self)

    @property
    def text(self):
        return self._read("text")

    def is_displayed(self):
        return self._read("displayed")

    @property
    def accessible_name(self):
        return self._read("name")

    @property
    def aria_role(self):
        return self._read("role")

    def get_attribute(self, name):
        return self._parent.call(
            "(e, name) => name === 'value' ? e.value : e.getAttribute(name)", self, name)


class _SwitchTo:
    def __init__(self, driver):
        self._driver = driver

    @property
    def active_element(self):
        return self._driver.execute_script("return document.activeElement;")


class FirefoxDriver:
    """One headless Firefox with a profile of its own, its first tab the page's."""

    def __init__(self, language):
        self.profile = tempfile.mkdtemp()
        preferences = dict(PREFERENCES, **{"intl.accept_languages": language})
        with open(self.profile + "/user.js", "w", encoding="utf-8") as f:
            for name, value in preferences.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--remote-debugging-port", "0", "--profile",
             self.profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = self._remote_address()
        # The rest of what Firefox says is not read, but must not fill its pipe.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        self.socket = websocket.create_connection(address + "/session", suppress_origin=True)
        self.last_id = 0
        self.logged = []
        self.switch_to = _SwitchTo(self)
        self.session_id = self.command("session.new", {"capabilities": {}})["sessionId"]
        # The window that Firefox opens at its start never becomes the active one, whose page
        # takes the focus and reports it: the page has a window of the remote agent's. A document
        # of its own first, as a window that a user opened has: a script may close only a window
        # that holds a single document.
        first = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.command("browsingContext.create", {"type": "window"})["context"]
        self.command("browsingContext.close", {"context": first})
        self.command("browsingContext.activate", {"context": self.context})
        self.get("data:text/html,")
        self.command("session.subscribe", {"events": ["log.entryAdded"]})

    def _remote_address(self):
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                return found.group(1)
        raise RuntimeError("Firefox ended before its remote agent listened")

    def command(self, method, params):
        self.last_id += 1
        self.socket.send(json.dumps({"id": self.last_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.last_id:
                if message["type"] == "error":
                    raise RuntimeError("%s: %s %s" % (method, message["error"],
                                                      message.get("message", "")))
                return message["result"]
            if message.get("method") == "log.entryAdded":
                self.logged.append(message["params"])

    # Scripts.
    def call(self, function, *arguments, user_activation=False):
        result = self.command("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": True, "userActivation": user_activation,
            "arguments": [self._local(argument) for argument in arguments],
            "target": {"context": self.context},
            "serializationOptions": {"maxDomDepth": 0, "maxObjectDepth": 32}})
        if result["type"] == "exception":
            raise JavascriptException(result["exceptionDetails"]["text"])
        return self._remote(result["result"])

    def execute_script(self, source, *arguments):
        return self.call("function() {\n%s\n}" % source, *arguments)

    def execute_async_script(self, source, *arguments):
        return self.call("function(...values) { return new Promise((done) => {\n"
                         "  (function() {\n%s\n}).apply(this, values.concat([done]));\n"
                         "}); }" % source, *arguments)

    def _local(self, value):
        if isinstance(value, FirefoxElement):
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._local(item) for item in value]}
        return {"type": "object", "value": [[key, self._local(item)] for key, item in value.items()]}

    def _remote(self, value):
        kind = value["type"]
        if kind in ("undefined", "null"):
            return None
        if kind == "array":
            return [self._remote(item) for item in value["value"]]
        if kind == "object":
            return {key: self._remote(item) for key, item in value["value"]}
        if kind == "node":
            return FirefoxElement(self, value["sharedId"])
        return value.get("value")

    # Elements.
    def find_element(self, by, value):
        element = self.call(FIND[by], value)
        if element is None:
            raise NoSuchElementException("no element at %s %s" % (by, value))
        return element

    # Navigation.
    def get(self, url):
        self.command("browsingContext.navigate",
                     {"context": self.context, "url": url, "wait": "complete"})

    def refresh(self):
        self.command("browsingContext.reload", {"context": self.context, "wait": "complete"})

    # Input: Selenium's actions, their element origins as the remote agent names elements.
    def execute(self, command, params=None):
        if command == Command.W3C_ACTIONS:
            self.command("input.performActions",
                         {"context": self.context, "actions": self._actions(params["actions"])})
        elif command == Command.W3C_CLEAR_ACTIONS:
            self.command("input.releaseActions", {"context": self.context})
        else:
            raise NotImplementedError(command)

    def _actions(self, sources):
        for source in sources:
            for action in source["actions"]:
                origin = action.get("origin")
                if isinstance(origin, dict) and ELEMENT_KEY in origin:
                    action["origin"] = {"type": "element",
                                        "element": {"sharedId": origin[ELEMENT_KEY]}}
        return sources

    def perform(self, sources):
        self.command("input.performActions", {"context": self.context, "actions": sources})

    # What the console logged as an error since last asked.
    def take_errors(self):
        # A command's answer comes after the events before it.
        self.command("browsingContext.getTree", {"root": self.context})
        errors = [entry["text"] for entry in self.logged if entry["level"] == "error"]
        self.logged = []
        return errors

    def quit(self):
        try:
            self.command("browser.close", {})
        except (RuntimeError, websocket.WebSocketException):
            pass
        self.socket.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
