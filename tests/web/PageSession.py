"""The page in a browser, served from 127.0.0.1 or opened from file://, and read and driven as a
person meets it: by labels, roles and keys. PageBrowser is what the tests use of a browser;
Browser is headless Chromium through W3C WebDriver, and start_browser() the engine that
SURIETTIVE_ENGINE names (chromium, firefox or webkit; BrowserEngines.py has the other two)."""
import functools
import http.server
import os
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

N_FIELD = "N: numero di elementi di A"
M_FIELD = "M: numero di elementi di B"
RESULT_FIELD = "Numero di funzioni suriettive"
TIMEOUT = 20


class PageServer:
    """The page's folder over HTTP on a free port of 127.0.0.1, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.server.server_address[1], path)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageBrowser:
    """One browser for a group of cases. Each engine gives its driver (Selenium's WebDriver or one
    that answers as it does), its viewport and screens, the clipboard and the console."""

    name = None
    # The narrowest viewport the engine shows, and whether it emulates a touch screen.
    narrowest = 0
    touches = False
    # Whether the console's errors can be read.
    reads_errors = True

    def set_viewport(self, width, height):
        raise NotImplementedError

    def set_screen(self, screen):
        """A phone, tablet or desktop screen as the browser emulates it."""
        raise NotImplementedError

    def shows(self, screen):
        return screen.width >= self.narrowest

    def errors(self):
        """What the browser logged as an error since it was last asked."""
        raise NotImplementedError

    def set_clipboard(self, text):
        """Puts the text on the clipboard, as another program's copy would."""
        raise NotImplementedError

    def tap(self, element):
        """A finger's tap on the middle of the element, as a touch screen reports it."""
        raise NotImplementedError

    def activate(self):
        """The browser's window takes the activation, as a desktop's window manager gives it to a
        window that opens; the engines that have none to wait for do nothing."""

    def switch_away_and_back(self):
        """Another window of the browser takes the activation, then the page's window gets it back."""
        raise NotImplementedError

    def set_offline(self, offline):
        """The network as the browser sees it; without a way to turn it off, the tests take the
        server away."""

    def forget(self, origin):
        """Clears what the origin stored; every site of the tests has an origin of its own."""

    def require(self, what, why):
        """Skips the case where the engine lacks what it needs."""
        if not what:
            raise unittest.SkipTest("%s: %s" % (self.name, why))

    def close(self):
        self.driver.quit()

    def open(self, url):
        """Loads the page and waits until its form is shown with the focus in it."""
        self.driver.get(url)
        self.wait_for_form()

    def wait_for_form(self):
        WebDriverWait(self.driver, TIMEOUT).until(lambda driver: driver.execute_script(
            "const form = document.querySelector('[role=dialog]');"
            "return form !== null && !form.hidden && form.contains(document.activeElement);"))

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def async_script(self, source, *arguments):
        return self.driver.execute_async_script(source, *arguments)

    def next_frame(self):
        """Waits until the browser has drawn twice: it reports a resize before its next frame."""
        self.async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")

    # What a person sees and uses.
    def field(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, 'input[aria-label="%s"]' % name)

    def button(self, caption):
        return self.driver.find_element(By.XPATH, '//button[normalize-space(.)="%s"]' % caption)

    def label(self, caption):
        return self.driver.find_element(By.XPATH, '//label[.="%s"]' % caption)

    def focused(self):
        return self.driver.switch_to.active_element

    def focused_name(self):
        return self.focused().accessible_name

    def keys(self, *keys):
        """Presses the keys on whatever has the focus, as a keyboard would."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def back_tab(self, times=1):
        """Shift+Tab, held down while Tab is pressed."""
        chain = ActionChains(self.driver).key_down(Keys.SHIFT)
        for _ in range(times):
            chain.send_keys(Keys.TAB)
        chain.key_up(Keys.SHIFT).perform()

    def click(self, element):
        ActionChains(self.driver).click(element).perform()

    def hover(self, element):
        """Moves the mouse pointer over the middle of the element."""
        ActionChains(self.driver).move_to_element(element).perform()

    def click_at(self, x, y):
        """Clicks the page at a point of the viewport."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.click()
        actions.perform()

    def fill(self, name, text):
        """Clicks into the field, selects its text and types over it."""
        self.click(self.field(name))
        self.select_all()
        if text:
            self.keys(text)
        else:
            self.keys(Keys.DELETE)

    def chord(self, modifier, key):
        """The key pressed with the modifier held."""
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def select_all(self):
        self.chord(Keys.CONTROL, "a")

    def paste(self):
        self.chord(Keys.CONTROL, "v")

    def count(self, n, m):
        self.fill(N_FIELD, n)
        self.fill(M_FIELD, m)
        self.click(self.button("CONTEGGIA"))

    def result(self):
        """The result field's text, or None while it is hidden."""
        field = self.field(RESULT_FIELD)
        return field.get_attribute("value") if field.is_displayed() else None

    def box(self):
        """The open message box as (caption, message, focused control's name), or None."""
        return self.script(
            "const box = document.querySelector('dialog[open]');"
            "if (box === null) return null;"
            "return [box.querySelector('[id^=fl-box-caption]').textContent,"
            "        box.querySelector('[id^=fl-box-message]').textContent,"
            "        document.activeElement.textContent];")

    def dismiss_box(self, key=Keys.ENTER):
        self.keys(key)
        WebDriverWait(self.driver, TIMEOUT).until(lambda driver: self.box() is None)


class Browser(PageBrowser):
    """One headless Chromium, with the page's language and a viewport."""

    name = "Chromium"
    touches = True

    def __init__(self, language="en-US", width=1024, height=768):
        self.driver = webdriver.Chrome(options=self.options(language))
        self.set_viewport(width, height)

    def options(self, language):
        options = Options()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--accept-lang=" + language):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        return options

    def set_viewport(self, width, height):
        # --window-size is unreliable in the new headless mode.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def set_screen(self, screen):
        """A phone, tablet or desktop screen as the browser emulates it, touch included."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": screen.width, "height": screen.height, "deviceScaleFactor": screen.scale,
            "mobile": screen.mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": screen.touch, "maxTouchPoints": 5 if screen.touch else 1})

    def errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def set_clipboard(self, text):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.async_script("navigator.clipboard.writeText(arguments[0]).then(arguments[1]);", text)

    def switch_away_and_back(self):
        # Headless Chromium moves the focus between its tabs; its windows all keep theirs.
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()
        self.driver.switch_to.window(page)

    def set_offline(self, offline):
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": offline, "latency": 0, "downloadThroughput": 0 if offline else -1,
            "uploadThroughput": 0 if offline else -1})

    def forget(self, origin):
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": origin, "storageTypes": "all"})

    def tap(self, element):
        x, y = self.script("const box = arguments[0].getBoundingClientRect();"
                           "return [box.left + box.width / 2, box.top + box.height / 2];", element)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})


def engine():
    """The engine that SURIETTIVE_ENGINE names, Chromium without it."""
    return os.environ.get("SURIETTIVE_ENGINE", "chromium")


def start_browser(language="en-US", width=1024, height=768):
    """The browser of the engine that SURIETTIVE_ENGINE names."""
    if engine() == "chromium":
        return Browser(language, width, height)
    import BrowserEngines  # noqa: PLC0415  (it builds on this module)
    return BrowserEngines.BROWSERS[engine()](language, width, height)


def page_path():
    return os.path.abspath(os.environ["SURIETTIVE_PAGE"])


def site_path():
    """The folder of the installable site: the page as index.html, its manifest and worker."""
    return os.path.join(os.path.dirname(page_path()), "site")
