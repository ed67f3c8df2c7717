"""The page tests' browsers beside Chromium: headless Firefox through its remote agent, and
WebKitGTK's MiniBrowser through WebKitWebDriver under an X server of its own (Xvfb)."""
import atexit
import os
import re
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.webkitgtk.options import Options

from FirefoxRemote import FirefoxDriver
from PageSession import PageBrowser


class FirefoxBrowser(PageBrowser):
    name = "Firefox"
    touches = True

    def __init__(self, language="en-US", width=1024, height=768):
        self.driver = FirefoxDriver(language)
        self.set_viewport(width, height)

    def set_viewport(self, width, height, scale=1):
        self.driver.command("browsingContext.setViewport", {
            "context": self.driver.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": scale})

    def set_screen(self, screen):
        self.set_viewport(screen.width, screen.height, screen.scale)

    def errors(self):
        return self.driver.take_errors()

    def set_clipboard(self, text):
        # Writing to the clipboard needs a user's gesture, which the remote agent lends the script.
        self.driver.call("(text) => navigator.clipboard.writeText(text)", text,
                         user_activation=True)

    def switch_away_and_back(self):
        other = self.driver.command("browsingContext.create", {"type": "window"})["context"]
        self.driver.command("browsingContext.activate", {"context": other})
        self.driver.command("browsingContext.close", {"context": other})
        self.driver.command("browsingContext.activate", {"context": self.driver.context})

    def tap(self, element):
        origin = {"type": "element", "element": {"sharedId": element.id}}
        self.driver.perform([{"type": "pointer", "id": "finger",
                              "parameters": {"pointerType": "touch"},
                              "actions": [{"type": "pointerMove", "x": 0, "y": 0,
                                           "origin": origin},
                                          {"type": "pointerDown", "button": 0},
                                          {"type": "pointerUp", "button": 0}]}])


MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
# MiniBrowser's window is never narrower than its toolbar.
MINIBROWSER_NARROWEST = 447


def x_display():
    """The display of an X server started for this process's browsers, once."""
    if "display" not in x_display.__dict__:
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   "2048x2048x24", "-nolisten", "tcp"],
                                  pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            x_display.display = ":" + f.readline().strip()
        atexit.register(server.kill)
    return x_display.display


def posix_locale(language):
    """The POSIX locale of a language tag (it-IT: it_IT.UTF-8), made once for the browsers of
    every group and run, where LOCPATH finds it; a name that is no tag (C, POSIX) as it is."""
    if not re.fullmatch(r"[a-z]{2}-[A-Z]{2}", language):
        return language
    name = language.replace("-", "_") + ".UTF-8"
    folder = os.path.join(tempfile.gettempdir(), "suriettive-test-locales-%d" % os.getuid())
    os.environ["LOCPATH"] = folder
    if not os.path.isdir(os.path.join(folder, name)):
        os.makedirs(folder, exist_ok=True)
        # Made aside and moved into place whole: groups run side by side.
        made = tempfile.mkdtemp(dir=folder)
        subprocess.run(["localedef", "-i", name.split(".")[0], "-f", "UTF-8",
                        os.path.join(made, name)], check=True)
        try:
            os.rename(os.path.join(made, name), os.path.join(folder, name))
        except OSError:
            pass  # another group's is in place
        shutil.rmtree(made, ignore_errors=True)
    return name


class WebKitBrowser(PageBrowser):
    name = "WebKitGTK"
    narrowest = MINIBROWSER_NARROWEST
    # WebKitWebDriver hands the console to no one.
    reads_errors = False

    def __init__(self, language="en-US", width=1024, height=768):
        # The browser takes its language from the locale, as a desktop program does.
        environment = {"DISPLAY": x_display(), "LANG": posix_locale(language)}
        # Its web process has no sandbox to run in as root without one of the machine's.
        if os.geteuid() == 0:
            environment["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
        os.environ.update(environment)
        options = Options()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
        self.chrome = None
        self.set_viewport(width, height)

    def set_viewport(self, width, height):
        # The window is the viewport and the toolbar above it.
        if self.chrome is None:
            self.chrome = self.script("return [outerWidth - innerWidth, outerHeight - innerHeight];")
        self.driver.set_window_rect(width=width + self.chrome[0], height=height + self.chrome[1])

    def set_screen(self, screen):
        self.set_viewport(screen.width, screen.height)

    def errors(self):
        return []

    def activate(self):
        # The X server has no window manager: the browser's window takes the focus from the tests.
        (self.x_window,) = self.new_x_windows(set())
        self.x_focus(self.x_window)

    def switch_away_and_back(self):
        page = self.driver.current_window_handle
        before = self.x_windows()
        self.driver.switch_to.new_window("window")
        (other,) = self.new_x_windows(before)
        self.x_focus(other)
        self.x_focus(self.x_window)
        self.driver.close()
        self.driver.switch_to.window(page)

    def x_windows(self):
        """The browser's windows on the X server, by their ids (a search that finds none fails)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "MiniBrowser"],
                               env=dict(os.environ, DISPLAY=x_display()), capture_output=True,
                               text=True, check=False)
        return set(found.stdout.split())

    def new_x_windows(self, before):
        """The browser's windows beside those before, once one shows."""
        give_up = time.monotonic() + 5
        while not self.x_windows() - before and time.monotonic() < give_up:
            time.sleep(0.01)
        return self.x_windows() - before

    def x_focus(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", window],
                       env=dict(os.environ, DISPLAY=x_display()), check=True)

    def set_clipboard(self, text):
        # The X server's clipboard, as another program's copy fills it.
        subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode("utf-8"),
                       env=dict(os.environ, DISPLAY=x_display()), check=True)


BROWSERS = {"firefox": FirefoxBrowser, "webkit": WebKitBrowser}
