#!/usr/bin/python3
"""The page as a user meets it, one group of cases a run: python3 PageTest.py GROUP, with the
page's path in SURIETTIVE_PAGE and the browser's engine in SURIETTIVE_ENGINE (chromium, firefox or
webkit). Each group starts the browser once and opens the page afresh for each case that needs a
fresh window. What only Chromium's DevTools protocol reaches is skipped in the other engines."""
import collections
import json
import os
import shutil
import struct
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from selenium.webdriver.support.ui import WebDriverWait

from PageSession import (M_FIELD, N_FIELD, RESULT_FIELD, TIMEOUT, Browser, PageServer, page_path,
                         site_path, start_browser)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell",
                                "web"))
import MakeSite  # noqa: E402  (the site's own writer, to publish a new version of it)

PAGE_NAME = "suriettive.html"
CAPTION = "FUNZIONI SURIETTIVE"
APPLICATION_TITLE = "suriettive"  # the page's file name by the desktop's rule
LIME, AQUA, RED, BLACK = "rgb(0, 255, 0)", "rgb(0, 255, 255)", "rgb(255, 0, 0)", "rgb(0, 0, 0)"
FACE = "rgb(239, 239, 239)"  # the desktop's button face
ARROW, TEXT = "default", "text"  # the arrow, and the text cursor that edit fields show

# name (caption, or the field's accessible name), element, [left, top, width, height] in the client
# area, background, text colour, font pixels, bold, cursor. The edit fields' heights follow their
# fonts: bold Cantarell of 19 pixels is 23 pixels from ascent to descent, plus 8.
CONTROLS = [
    ("M=", "label", [176, 128, 30, 24], LIME, RED, 19, True, ARROW),
    ("Quirandel", "label", [192, 16, 121, 24], AQUA, BLACK, 19, True, ARROW),
    ("N=", "label", [56, 136, 28, 24], LIME, RED, 19, True, ARROW),
    ("N° Funnz. Suriettive =", "label", [16, 168, 204, 24], AQUA, RED, 19, True, ARROW),
    ("NUMERRO FUNZIONI SURIETTIVE", "label", [104, 48, 332, 24], AQUA, RED, 19, True, ARROW),
    ("di A di N elementi su B di M elementi", "label", [96, 80, 347, 24], AQUA, RED, 19, True,
     ARROW),
    (N_FIELD, "input", [88, 128, 65, 31], LIME, RED, 19, True, TEXT),
    ("CONTEGGIA", "button", [296, 120, 113, 33], FACE, BLACK, 16, True, "help"),
    (RESULT_FIELD, "input", [216, 160, 241, 31], AQUA, RED, 19, True, TEXT),
    ("Esci", "button", [40, 232, 73, 25], FACE, BLACK, 19, False, "hsplit"),
    (M_FIELD, "input", [208, 120, 65, 31], LIME, RED, 19, True, TEXT),
]

# How a control looks, read from the page: its rectangle in the client area, colours, font, cursor,
# and whether its text fits it whole.
LOOK = """
const control = arguments[0];
const client = control.parentElement.getBoundingClientRect();
const box = control.getBoundingClientRect();
const style = getComputedStyle(control);
return {
  element: control.localName,
  bounds: [box.left - client.left, box.top - client.top, box.width, box.height],
  background: style.backgroundColor, color: style.color,
  family: style.fontFamily, pixels: parseFloat(style.fontSize), bold: style.fontWeight === '700',
  cursor: style.cursor,
  // A pixel over is an engine's rounding: Firefox rounds the face's ascent and descent up each,
  // and its line is a pixel taller than the text it holds.
  fits: control.localName === 'input' || (control.scrollWidth <= control.clientWidth + 1 &&
                                          control.scrollHeight <= control.clientHeight + 1),
};
"""


class PageCase(unittest.TestCase):
    language = "en-US"
    served = True

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(os.path.dirname(page_path()))
        cls.browser = start_browser(cls.language)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def url(self):
        return (self.server.url(PAGE_NAME) if self.served else
                "file://" + page_path())

    def open(self):
        self.browser.open(self.url())
        return self.browser

    def needs_chromium(self, why):
        """Skips the case outside Chromium, whose DevTools protocol it needs."""
        self.browser.require(isinstance(self.browser, Browser), why)

    def assert_no_errors(self):
        if self.browser.reads_errors:
            self.assertEqual(self.browser.errors(), [])

    def control(self, name, element):
        if element == "input":
            return self.browser.field(name)
        if element == "button":
            return self.browser.button(name)
        return self.browser.label(name)


class Layout(PageCase):
    def test_controls_are_built_as_stored(self):
        page = self.open()
        for name, element, bounds, background, color, pixels, bold, cursor in CONTROLS:
            with self.subTest(control=name):
                control = self.control(name, element)
                # The cursor is the one shown with the pointer over the control.
                page.hover(control)
                look = page.script(LOOK, control)
                self.assertEqual(look["element"], element)
                self.assertEqual(look["bounds"], bounds)
                self.assertEqual(look["background"], background)
                self.assertEqual(look["color"], color)
                self.assertEqual(look["family"].split(",")[0].strip('"'), "Cantarell")
                self.assertEqual(look["pixels"], pixels)
                self.assertEqual(look["bold"], bold)
                self.assertTrue(look["fits"], "caption cut")
                if cursor == "hsplit":
                    self.assertRegex(look["cursor"], r'^url\("data:image/svg\+xml,[^"]+"\) 16 14, '
                                     r'col-resize$')
                else:
                    self.assertEqual(look["cursor"], cursor)

    def test_window_opens_with_its_caption_at_its_outer_bounds(self):
        page = self.open()
        window = page.script("""
            const form = document.querySelector('[role=dialog]');
            const box = form.getBoundingClientRect();
            return {bounds: [box.left + scrollX, box.top + scrollY, box.width, box.height],
                    caption: form.querySelector('.fl-caption').textContent,
                    client: getComputedStyle(form.querySelector('.fl-client')).backgroundColor,
                    title: document.title,
                    icon: document.querySelector('link[rel=icon]').href.slice(0, 22),
                    faces: document.fonts.check('19px Cantarell') &&
                           document.fonts.check('bold 19px Cantarell')};""")
        self.assertEqual(window, {"bounds": [203, 179, 492, 326], "caption": CAPTION,
                                  "client": FACE, "title": CAPTION,
                                  "icon": "data:image/png;base64,", "faces": True})
        self.assertEqual(page.focused_name(), N_FIELD)

    def test_a_small_window_moves_the_form_into_view(self):
        # The browser's viewport, where the form's outer top left corner then stands.
        for viewport, corner in (((600, 400), [108, 74]), ((360, 640), [0, 179]),
                                 ((320, 240), [0, 0])):
            if viewport[0] < self.browser.narrowest:
                continue
            with self.subTest(viewport=viewport):
                self.browser.set_viewport(*viewport)
                try:
                    page = self.open()
                    self.assertEqual(page.script(
                        "const box = document.querySelector('[role=dialog]')"
                        "    .getBoundingClientRect();"
                        "return [box.left + scrollX, box.top + scrollY];"), corner)
                finally:
                    self.browser.set_viewport(1024, 768)

    def test_edit_fields_have_the_sunken_border(self):
        page = self.open()
        for name in (N_FIELD, RESULT_FIELD, M_FIELD):
            with self.subTest(field=name):
                border = page.script(
                    "const style = getComputedStyle(arguments[0]);"
                    "return [style.borderTopColor, style.borderLeftColor, style.borderBottomColor,"
                    "        style.borderRightColor, style.borderTopWidth];",
                    page.field(name))
                self.assertEqual(border, ["rgb(159, 159, 159)", "rgb(159, 159, 159)",
                                          "rgb(255, 255, 255)", "rgb(255, 255, 255)", "1px"])


class HSplitCursor(PageCase):
    # A pixel of "Esci"'s cursor and its ink, from the picture's description: two bars, x 14-15 and
    # 17-18, 15 pixels tall about the hot spot's row 14, a left-pointing arrowhead x 8-12 and a
    # right-pointing one x 20-24, all outlined in white on a clear ground.
    PIXELS = [
        ((14, 14), "black"), ((15, 7), "black"), ((18, 21), "black"),  # the bars' ends
        ((16, 14), "white"),  # between the bars
        ((14, 6), "white"), ((14, 22), "white"),  # above and below a bar
        ((8, 14), "black"), ((12, 10), "black"), ((7, 14), "white"),  # the left arrowhead
        ((24, 14), "black"), ((20, 18), "black"), ((25, 14), "white"),  # the right one
        ((0, 0), "clear"), ((16, 2), "clear"), ((31, 31), "clear"),
    ]

    def test_picture(self):
        page = self.open()
        page.hover(page.button("Esci"))
        inks = page.driver.execute_async_script("""
            const [button, pixels, done] = arguments;
            const url = getComputedStyle(button).cursor.match(/url\\("([^"]+)"\\)/)[1];
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = image.width;
              canvas.height = image.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              done([image.width, image.height].concat(pixels.map(([x, y]) => {
                const [r, g, b, a] = context.getImageData(x, y, 1, 1).data;
                return a === 0 ? 'clear' : r === 0 && g === 0 && b === 0 ? 'black' :
                       r === 255 && g === 255 && b === 255 ? 'white' : 'other';
              })));
            };
            image.src = url;""", page.button("Esci"), [list(p) for p, _ in self.PIXELS])
        self.assertEqual(inks[:2], [32, 32])
        for (point, ink), seen in zip(self.PIXELS, inks[2:]):
            with self.subTest(pixel=point):
                self.assertEqual(seen, ink)


class Count(PageCase):
    # N, M, the error box's message.
    ERRORS = [
        ("", "2", "'' is not a valid integer value."),
        ("3", "", "'' is not a valid integer value."),
        ("12a", "2", "'12a' is not a valid integer value."),
        ("8192", "2", "Floating point overflow."),
    ]

    def test_errors_show_the_box_then_the_count_goes_on(self):
        page = self.open()
        for n, m, message in self.ERRORS:
            with self.subTest(n=n, m=m):
                page.count(n, m)
                self.assertEqual(page.box(), [APPLICATION_TITLE, message, "OK"])
                self.assertTrue(page.script(
                    "return document.querySelector('[role=dialog]').inert"), "form takes input")
                page.dismiss_box()
                self.assertEqual(page.focused().text, "CONTEGGIA", "focus not given back")
                page.count("3", "2")
                self.assertEqual(page.result(), "6")



class Paste(PageCase):
    # What the clipboard holds, what the N field then shows.
    CLIPBOARD = [
        ("42", "42"),
        ("12\n34", "12"),
        ("7\r\n8", "7"),
        ("\n5", ""),
    ]

    def test_a_paste_keeps_the_first_line(self):
        page = self.open()
        for text, shown in self.CLIPBOARD:
            with self.subTest(clipboard=text):
                page.set_clipboard(text)
                page.fill(N_FIELD, "")
                page.paste()
                self.assertEqual(page.field(N_FIELD).get_attribute("value"), shown)


class Keyboard(PageCase):
    def test_count_by_keyboard_alone(self):
        page = self.open()
        # N has the focus; the result field is hidden once N changes, so Tab goes on to "Esci".
        page.keys("3", Keys.TAB)
        self.assertEqual(page.focused_name(), "CONTEGGIA")
        page.keys(Keys.TAB)
        self.assertEqual(page.focused_name(), "Esci")
        page.keys(Keys.TAB)
        self.assertEqual(page.focused_name(), M_FIELD)
        page.keys("2")
        page.back_tab(2)
        self.assertEqual(page.focused_name(), "CONTEGGIA")
        page.keys(Keys.ENTER)
        self.assertEqual(page.result(), "6")

    def test_the_focus_brings_its_control_into_a_small_windows_view(self):
        # A browser window smaller than the form leaves "Esci" below its bottom edge: Tab there,
        # and Shift+Tab back round to N, show each control whole.
        self.browser.set_viewport(max(320, self.browser.narrowest), 240)
        try:
            page = self.open()
            for move, name in ((lambda: page.keys(Keys.TAB, Keys.TAB, Keys.TAB), "Esci"),
                               (page.back_tab, RESULT_FIELD), (page.back_tab, "CONTEGGIA"),
                               (page.back_tab, N_FIELD)):
                move()
                self.assertEqual(page.focused_name(), name)
                self.assertTrue(page.script(
                    "const box = document.activeElement.getBoundingClientRect();"
                    "const view = document.documentElement;"
                    "return box.left >= 0 && box.top >= 0 && box.right <= view.clientWidth &&"
                    "    box.bottom <= view.clientHeight;"), name + " out of view")
        finally:
            self.browser.set_viewport(1024, 768)

    def test_a_click_beside_the_fields_leaves_the_focus_to_the_form(self):
        # Where the mouse presses, and what Tab then focuses: beside the controls the focus stays
        # in N, and from the page beside the form Tab gives it back to N.
        for where, after_tab in (("label", "CONTEGGIA"), ("caption", "CONTEGGIA"),
                                 ("page", N_FIELD)):
            with self.subTest(where=where):
                page = self.open()
                if where == "page":
                    page.click_at(5, 5)
                else:
                    page.click(page.label("M=") if where == "label" else
                               page.driver.find_element(By.CSS_SELECTOR, ".fl-caption"))
                page.keys(Keys.TAB)
                self.assertEqual(page.focused_name(), after_tab)

    def test_keys_on_a_focused_button_and_in_the_box(self):
        # The key that presses CONTEGGIA, the key that closes the error box.
        for press, close in ((Keys.ENTER, Keys.ENTER), (Keys.SPACE, Keys.SPACE),
                             (Keys.ENTER, Keys.ESCAPE)):
            with self.subTest(press=press, close=close):
                page = self.open()
                page.keys(Keys.TAB)
                page.keys(press)
                self.assertEqual(page.box()[1], "'' is not a valid integer value.")
                page.dismiss_box(close)
                self.assertEqual(page.focused_name(), "CONTEGGIA")
                self.assertIsNone(page.box())



class DecimalSeparator(PageCase):
    """The separator of the scientific form is the page's language's, read again as it changes."""

    # The browser's language, the result of 20 onto 20. A POSIX locale's name is no language tag,
    # and has the "." of the C library's own locale.
    LANGUAGES = [
        ("it-IT", "2,43290200814015E18"),
        ("en-US", "2.43290200814015E18"),
        ("de-DE", "2,43290200814015E18"),
        ("ja-JP", "2.43290200814015E18"),
        ("C", "2.43290200814015E18"),
        ("C.UTF-8", "2.43290200814015E18"),
    ]

    def test_from_the_browsers_language(self):
        for language, expected in self.LANGUAGES:
            with self.subTest(language=language):
                page = start_browser(language)
                try:
                    page.open(self.url())
                    page.count("20", "20")
                    self.assertEqual(page.result(), expected)
                    if page.reads_errors:
                        self.assertEqual(page.errors(), [])
                finally:
                    page.close()

    def test_language_read_at_start(self):
        # Worked out only at the first count, the separator is still that of the language the
        # page started with: a change that the browser does not announce changes nothing.
        page = self.open()
        page.script("Object.defineProperty(navigator, 'language', {get: () => 'it-IT'});")
        page.count("20", "20")
        self.assertEqual(page.result(), "2.43290200814015E18")

    def test_language_change(self):
        page = self.open()
        page.script("Object.defineProperty(navigator, 'language', {get: () => 'it-IT'});"
                    "window.dispatchEvent(new Event('languagechange'));")
        page.count("20", "20")
        self.assertEqual(page.result(), "2,43290200814015E18")


class Accessibility(PageCase):
    # The accessible name, role, and the caption of the label that names the field.
    FIELDS = [
        (N_FIELD, "textbox", "N="),
        (M_FIELD, "textbox", "M="),
        (RESULT_FIELD, "textbox", "N° Funnz. Suriettive ="),
    ]

    def test_fields_are_named_and_labelled(self):
        page = self.open()
        for name, role, label in self.FIELDS:
            with self.subTest(field=name):
                field = page.field(name)
                self.assertEqual(field.accessible_name, name)
                self.assertEqual(field.aria_role, role)
                self.assertEqual(page.label(label).get_attribute("for"), field.get_attribute("id"))

    def test_buttons_window_and_box_have_their_roles(self):
        page = self.open()
        for caption in ("CONTEGGIA", "Esci"):
            with self.subTest(button=caption):
                button = page.button(caption)
                self.assertEqual((button.accessible_name, button.aria_role), (caption, "button"))
        form = page.driver.find_element("css selector", "[role=dialog]")
        self.assertEqual(form.accessible_name, CAPTION)
        page.click(page.button("CONTEGGIA"))
        box = page.driver.find_element("css selector", "dialog[open]")
        self.assertEqual((box.accessible_name, box.aria_role), (APPLICATION_TITLE, "alertdialog"))


class Exit(PageCase):
    def test_esci_ends_the_program_and_a_reload_starts_it_again(self):
        # How "Esci" is pressed.
        for how in ("mouse", "keyboard"):
            with self.subTest(how=how):
                page = self.open()
                if how == "mouse":
                    page.click(page.button("Esci"))
                else:
                    page.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.ENTER)
                ended = page.script(
                    "return [document.querySelector('[role=dialog]').hidden,"
                    "        !document.getElementById('ended').hidden];")
                self.assertEqual(ended, [True, True])
                # The keyboard reaches no form any more, and nothing fails.
                page.keys(Keys.TAB, Keys.ENTER)
                self.assert_no_errors()
                page.driver.refresh()
                page.wait_for_form()


class Opened(PageCase):
    """The same page from a file and from a server: it counts, and its title is its file name's."""

    def test_counts_wherever_it_is_opened(self):
        for served in (False, True):
            with self.subTest(served=served):
                self.served = served
                page = self.open()
                page.count("3", "2")
                self.assertEqual(page.result(), "6")
                page.count("", "2")
                self.assertEqual(page.box()[0], APPLICATION_TITLE)


class Fallback(PageCase):
    """A browser that cannot run the program gets a message, not a blank page."""

    def setUp(self):
        self.needs_chromium("a script before the page's, and scripts turned off")

    def test_no_webassembly(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": "delete window.WebAssembly;"})
        driver.get(self.url())
        self.assertIn("WebAssembly", driver.find_element(By.TAG_NAME, "body").text)

    def test_no_decompression(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": "delete window.DecompressionStream;"})
        driver.get(self.url())
        self.assertIn("WebAssembly", driver.find_element(By.TAG_NAME, "body").text)

    def test_scripts_off(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        driver.get(self.url())
        self.assertIn("JavaScript", driver.find_element(By.TAG_NAME, "body").text)


# A screen as the browser emulates it: CSS pixels, device pixels per CSS pixel, a phone's or
# tablet's browser (mobile), a touch screen.
Screen = collections.namedtuple("Screen", "name width height scale mobile touch")
PHONE = Screen("phone 360x740", 360, 740, 2, True, True)
TALL_PHONE = Screen("phone 390x844", 390, 844, 3, True, True)
LANDSCAPE = Screen("phone landscape 740x360", 740, 360, 3, True, True)
# Too short for the window: shrunk to the screen's height.
SHORT_LANDSCAPE = Screen("small phone landscape 640x300", 640, 300, 2, True, True)
TABLET = Screen("tablet 768x1024", 768, 1024, 2, True, True)
DESKTOP = Screen("desktop 1280x800", 1280, 800, 1, False, False)
# A desktop browser zoomed to 200 %: half the CSS pixels, twice the device pixels each.
ZOOMED = Screen("desktop 1280x800 at 200 %", 640, 400, 2, False, False)
SCREENS = [PHONE, TALL_PHONE, LANDSCAPE, SHORT_LANDSCAPE, TABLET, DESKTOP, ZOOMED]
WINDOW_SIZE = [492, 326]  # the form's outer size, in its own pixels
CLIENT_SIZE = [490, 302]  # its client area's

# Each control's box in the form's own pixels and its font's, whatever the form's scale; and the
# client area's size.
LAYOUT_IN_FORM = """
const form = document.querySelector('[role=dialog]');
const client = form.querySelector('.fl-client');
const controls = {};
for (const control of form.querySelectorAll('input, button, label')) {
  controls[control.getAttribute('aria-label') || control.textContent] = [
      control.offsetLeft, control.offsetTop, control.offsetWidth, control.offsetHeight,
      parseFloat(getComputedStyle(control).fontSize)];
}
return {controls: controls, client: [client.clientWidth, client.clientHeight]};
"""

# Where the window, its controls, the message box and the credits stand in the viewport.
GEOMETRY = """
const view = document.documentElement;
const rect = (element) => {
  const box = element.getBoundingClientRect();
  return [box.left, box.top, box.right, box.bottom];
};
const form = document.querySelector('[role=dialog]');
const box = document.querySelector('dialog[open]');
const body = box && box.querySelector('.fl-box-body');
const summary = document.querySelector('footer summary');
const controls = [...form.querySelectorAll('input, button, label')].filter(
    (control) => control.offsetParent !== null);
return {
  viewport: [view.clientWidth, view.clientHeight],
  sideways: view.scrollWidth > view.clientWidth,
  form: rect(form),
  formWidth: form.getBoundingClientRect().width,
  // Each control's name whose middle shows something else (another control, the credits).
  covered: controls.filter((control) => {
    const box = control.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return hit !== control && !(hit && control.contains(hit));
  }).map((control) => control.getAttribute('aria-label') || control.textContent),
  box: box && rect(box),
  boxOk: box && rect(box.querySelector('button')),
  boxScrolls: body !== null && body.scrollHeight > body.clientHeight,
  credits: rect(summary),
  creditsPixels: parseFloat(getComputedStyle(summary).fontSize),
  creditsLandmark: summary.closest('footer, [role=contentinfo]') !== null,
};
"""


class ScreenCase(PageCase):
    def screens(self, screens):
        """Those of the screens that the engine shows."""
        return [screen for screen in screens if self.browser.shows(screen)]

    def open_on(self, screen):
        self.browser.set_screen(screen)
        self.addCleanup(self.browser.set_screen, DESKTOP)
        return self.open()

    def geometry(self):
        return self.browser.script(GEOMETRY)

    def assert_inside(self, rect, viewport, what):
        left, top, right, bottom = rect
        self.assertTrue(left >= 0 and top >= 0 and right <= viewport[0] + 0.01 and
                        bottom <= viewport[1] + 0.01, "%s %s outside %s" % (what, rect, viewport))

    def assert_window_whole(self, screen):
        seen = self.geometry()
        self.assertEqual(seen["viewport"], [screen.width, screen.height])
        self.assertFalse(seen["sideways"], "the page scrolls sideways")
        self.assert_inside(seen["form"], seen["viewport"], "window")
        self.assertEqual(seen["covered"], [])
        # Shrunk only where it does not fit; then it fills the screen's narrower side.
        fits = screen.width >= WINDOW_SIZE[0] + 8 and screen.height >= WINDOW_SIZE[1] + 8
        if fits:
            self.assertEqual(seen["formWidth"], WINDOW_SIZE[0])
        else:
            self.assertGreater(seen["formWidth"], 0.75 * min(
                screen.width, screen.height * WINDOW_SIZE[0] / WINDOW_SIZE[1]))
        # The scale is the viewport's alone, however the browser came to its size.
        scale = min(1, (screen.width - 8) / WINDOW_SIZE[0], (screen.height - 8) / WINDOW_SIZE[1])
        self.assertAlmostEqual(seen["formWidth"], WINDOW_SIZE[0] * max(scale, 0.1), delta=0.5)
        return seen


class Screens(ScreenCase):
    """Phones, a tablet and desktops: the whole window in view, by touch where there is one."""

    def test_the_whole_window_is_in_view(self):
        for screen in self.screens(SCREENS):
            with self.subTest(screen=screen.name):
                self.open_on(screen)
                seen = self.assert_window_whole(screen)
                layout = self.browser.script(LAYOUT_IN_FORM)
                self.assertEqual(layout["client"], CLIENT_SIZE)
                for name, _, bounds, _, _, pixels, _, _ in CONTROLS:
                    box = layout["controls"][name]
                    self.assertEqual(box[4], pixels, name)
                    for seen_length, stored in zip(box[:4], bounds):
                        self.assertAlmostEqual(seen_length, stored, delta=1, msg=name)
                self.assertGreaterEqual(seen["creditsPixels"], 12)
                self.assertTrue(seen["creditsLandmark"], "credits outside a landmark")
                self.assert_inside(seen["credits"], seen["viewport"], "credits")

    def test_turning_the_screen_fits_the_window_again(self):
        turns = self.screens((PHONE, LANDSCAPE, PHONE, DESKTOP, SHORT_LANDSCAPE, PHONE))
        self.open_on(turns[0])
        for screen in turns[1:]:
            with self.subTest(screen=screen.name):
                self.browser.set_screen(screen)
                WebDriverWait(self.browser.driver, TIMEOUT).until(
                    lambda driver: self.geometry()["viewport"] == [screen.width, screen.height])
                # The browser reports the resize before its next frame.
                self.browser.next_frame()
                self.assert_window_whole(screen)

    def test_without_division_of_lengths(self):
        # A browser that cannot divide lengths in CSS: the page works the scale out itself, on
        # opening and on every resize of a desktop's window.
        self.needs_chromium("a script before the page's")
        driver = self.browser.driver
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "const supports = CSS.supports;"
                      "CSS.supports = (...query) => !/\\/ *[0-9]+px/.test(query.join(' ')) &&"
                      "                             supports.apply(CSS, query);"})
        self.addCleanup(driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": script["identifier"]})
        small_window = Screen("desktop window 420x300", 420, 300, 1, False, False)
        for screen in (PHONE, SHORT_LANDSCAPE, ZOOMED, small_window):
            with self.subTest(screen=screen.name):
                self.open_on(screen)
                self.assertNotIn("px", self.browser.script(
                    "return document.querySelector('[role=dialog]').style.transform"))
                self.assert_window_whole(screen)
        self.browser.set_screen(small_window)
        WebDriverWait(driver, TIMEOUT).until(
            lambda driver: self.geometry()["viewport"] == [small_window.width, small_window.height])
        self.browser.next_frame()
        with self.subTest(screen="resized to " + small_window.name):
            self.assert_window_whole(small_window)

    def test_taps_count_and_place_the_caret(self):
        self.browser.require(self.browser.touches, "no touch screen to emulate")
        for screen in self.screens(s for s in SCREENS if s.touch):
            with self.subTest(screen=screen.name):
                page = self.open_on(screen)
                page.tap(page.field(N_FIELD))
                page.keys("3")
                page.tap(page.field(M_FIELD))
                self.assertEqual(page.focused_name(), M_FIELD)
                page.keys("2")
                page.tap(page.button("CONTEGGIA"))
                self.assertEqual(page.result(), "6")
                # A tap is a click: the field keeps its text unselected, the caret where the
                # finger was.
                page.tap(page.field(N_FIELD))
                self.assertEqual(page.script(
                    "const f = document.activeElement; return f.selectionEnd - f.selectionStart;"),
                    0)

    def test_the_error_box_fits_the_screen(self):
        # A text whose message runs past a phone's height, but not past a tablet's.
        long_text = "9" * 3000
        roomy = (TABLET, DESKTOP)
        page = self.browser
        for screen in self.screens(SCREENS):
            for n, scrolls in (("", False), (long_text, screen not in roomy)):
                with self.subTest(screen=screen.name, long=bool(n)):
                    self.open_on(screen)
                    page.set_clipboard(n)
                    page.fill(N_FIELD, "")
                    page.paste()
                    page.fill(M_FIELD, "2")
                    page.click(page.button("CONTEGGIA"))
                    self.assertIsNotNone(page.box())
                    seen = self.geometry()
                    self.assert_inside(seen["box"], seen["viewport"], "box")
                    self.assert_inside(seen["boxOk"], seen["viewport"], "OK")
                    self.assertEqual(seen["boxScrolls"], scrolls, "whether the message scrolls")
                    # Centred in the viewport.
                    left, top, right, bottom = seen["box"]
                    self.assertAlmostEqual(left + right, screen.width, delta=2)
                    self.assertAlmostEqual(top + bottom, screen.height, delta=2)

    def test_number_keypad_and_no_corrections_on_n_and_m(self):
        page = self.open_on(self.screens((TALL_PHONE, TABLET))[0])
        for name in (N_FIELD, M_FIELD):
            with self.subTest(field=name):
                attributes = page.script(
                    "const f = arguments[0];"
                    "return ['inputmode', 'autocomplete', 'autocapitalize', 'autocorrect',"
                    "        'spellcheck'].map((name) => f.getAttribute(name));",
                    page.field(name))
                # "none" is the same keyword of autocapitalize as "off"; Firefox 140 stores it so.
                attributes[2] = {"none": "off"}.get(attributes[2], attributes[2])
                self.assertEqual(attributes, ["numeric", "off", "off", "off", "false"])
        # The keypad is a hint: a hexadecimal text and a sign are still typed.
        page.count("$3", "+2")
        self.assertEqual(page.result(), "6")


# A long session's visits before the offline reload.
LONG_SESSION_VISITS = 6


class InstalledApp(PageCase):
    """The site of build-web/site as an installed app meets it: installable, and offline."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        shutil.copytree(site_path(), self.folder, dirs_exist_ok=True)
        self.site = PageServer(self.folder)
        self.addCleanup(self.site.close)
        self.addCleanup(self.browser.set_offline, False)
        self.addCleanup(self.browser.forget, self.site.url("")[:-1])

    def open_site(self):
        """Opens the site and waits until its service worker holds the page."""
        page = self.browser
        page.open(self.site.url(""))
        page.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0]());")
        return page

    def caches(self):
        return self.browser.driver.execute_async_script(
            "caches.keys().then(arguments[0]);")

    def test_manifest_and_icons(self):
        with open(os.path.join(self.folder, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual([manifest[key] for key in ("name", "lang", "display", "start_url")],
                         ["Funzioni suriettive", "it", "standalone", "./"])
        self.assertTrue(manifest["short_name"] and manifest["theme_color"] and
                        manifest["background_color"])
        icons = {(icon["sizes"], icon.get("purpose", "any")) for icon in manifest["icons"]}
        self.assertEqual(icons, {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")})
        # Each icon is a PNG of the size that the manifest gives.
        for icon in manifest["icons"] + [{"src": "icons/apple-touch-icon.png",
                                          "sizes": "180x180"}]:
            with self.subTest(icon=icon["src"]):
                with open(os.path.join(self.folder, icon["src"]), "rb") as f:
                    header = f.read(24)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual("%dx%d" % struct.unpack(">II", header[16:24]), icon["sizes"])

    def test_installable(self):
        self.needs_chromium("the browser's own view of installability")
        page = self.open_site()
        self.assertEqual(page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        self.assertEqual(page.script(
            "return [document.querySelector('meta[name=theme-color]').content,"
            "        document.querySelector('link[rel=apple-touch-icon]').getAttribute('href')]"),
            ["#35527a", "icons/apple-touch-icon.png"])

    def reload_offline(self):
        """With the server gone and the network off, the page reloads and counts."""
        page = self.browser
        self.site.close()
        page.set_offline(True)
        page.driver.refresh()
        page.wait_for_form()
        page.count("3", "2")
        self.assertEqual(page.result(), "6")

    def test_counts_offline_once_visited(self):
        self.open_site()
        self.reload_offline()

    def test_counts_offline_after_a_long_session(self):
        # Visits and counts, the site's and the single page's of another server in between.
        page = self.open_site()
        for visit in range(LONG_SESSION_VISITS):
            with self.subTest(visit=visit):
                page.open(self.server.url(PAGE_NAME) if visit % 2 else self.site.url(""))
                page.count(str(visit + 2), "2")
                self.assertEqual(page.result(), str(2 ** (visit + 2) - 2))
        page.open(self.site.url(""))
        self.reload_offline()

    def test_a_new_version_replaces_the_cached_one(self):
        page = self.open_site()
        old = self.caches()
        with open(page_path(), encoding="utf-8") as f:
            newer = f.read().replace("</title>", "</title>\n<!-- a newer version -->", 1)
        newer_page = os.path.join(self.folder, "newer.html")
        with open(newer_page, "w", encoding="utf-8") as f:
            f.write(newer)
        MakeSite.main(newer_page, os.path.join(site_path(), "icons"), self.folder)
        # The next visit finds the new worker, which keeps the new version in place of the old.
        page.open(self.site.url(""))
        # The new cache may be listed before the browser has stored what the new worker put in it.
        def newer_page_cached(driver):
            if len(self.caches()) != 1 or self.caches() == old:
                return False
            return "a newer version" in driver.execute_async_script(
                "caches.match('./').then((hit) => hit ? hit.text() : '').then(arguments[0]);")
        WebDriverWait(page.driver, TIMEOUT).until(newer_page_cached, "the cache keeps the old page")


AXE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                          "axe.min.js")


class Audit(ScreenCase):
    """axe-core's checks inside the page find only what the window's stored colours cause."""

    def axe(self):
        """The violations as {rule: [element id, ...]}."""
        if not os.path.exists(AXE_SCRIPT):
            self.fail("axe-core is missing: run scripts/install-deps.sh --tests")
        with open(AXE_SCRIPT, encoding="utf-8") as f:
            self.browser.script(f.read())
        return self.browser.driver.execute_async_script("""
            const done = arguments[0];
            axe.run(document, {resultTypes: ['violations']}).then((results) => {
              const found = {};
              for (const rule of results.violations) {
                found[rule.id] = rule.nodes.map((node) => node.target.join(' '));
              }
              done(found);
            });""")

    def stored_colours(self):
        """Red on lime: the N= and M= labels and their fields, as ids."""
        page = self.browser
        return sorted("#" + element.get_attribute("id") for element in (
            page.label("N="), page.label("M="), page.field(N_FIELD), page.field(M_FIELD)))

    def test_only_the_stored_colours_fail(self):
        for screen in self.screens((DESKTOP, TALL_PHONE)):
            with self.subTest(screen=screen.name):
                self.open_on(screen)
                found = self.axe()
                self.assertEqual(sorted(found.get("color-contrast", [])), self.stored_colours())
                self.assertEqual(sorted(found), ["color-contrast"])

    def test_error_box_and_end(self):
        page = self.open()
        page.click(page.button("CONTEGGIA"))
        self.assertIsNotNone(page.box())
        self.assertEqual(self.axe(), {})
        page.dismiss_box()
        page.click(page.button("Esci"))
        self.assertEqual(self.axe(), {})
        # The notice that the program has ended is a landmark with its heading.
        self.assertEqual(page.script(
            "const heading = document.querySelector('h1:not(.unseen)');"
            "return [heading.textContent, heading.closest('main, section[aria-labelledby]') !== null,"
            "        heading.checkVisibility()];"),
            ["Il programma è terminato.", True, True])

    def test_page_is_described(self):
        page = self.open()
        self.assertTrue(page.script(
            "return document.querySelector('meta[name=description]').content.length > 50"))

    def test_stop_icon_in_forced_colours(self):
        self.needs_chromium("forced colours emulated")
        page = self.open()
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "forced-colors", "value": "active"}]})
        self.addCleanup(page.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia",
                        {"features": []})
        self.assertTrue(page.script("return matchMedia('(forced-colors: active)').matches"))
        page.click(page.button("CONTEGGIA"))
        box = page.script("const b = document.querySelector('dialog[open] .fl-box-icon')"
                          "    .getBoundingClientRect();"
                          "return {x: b.left, y: b.top, width: b.width, height: b.height, scale: 1};")
        shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"clip": box})["data"]
        # The share of the icon's pixels that are red, and of those that are white (the cross).
        red, white = page.driver.execute_async_script("""
            const [data, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = image.width;
              canvas.height = image.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              const pixels = context.getImageData(0, 0, image.width, image.height).data;
              let red = 0, white = 0;
              for (let i = 0; i < pixels.length; i += 4) {
                const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
                if (r > 150 && g < 110 && b < 110) ++red;
                if (r > 230 && g > 230 && b > 230) ++white;
              }
              done([red / (pixels.length / 4), white / (pixels.length / 4)]);
            };
            image.src = 'data:image/png;base64,' + data;""", shot)
        self.assertGreater(red, 0.3)
        self.assertGreater(white, 0.05)


class SingleFile(PageCase):
    """The one file, wherever it is opened, brings no manifest and starts no service worker."""

    def test_no_worker_and_no_missing_files(self):
        for served in (False, True):
            with self.subTest(served=served):
                self.served = served
                page = self.open()
                self.assertEqual(page.script(
                    "return [document.querySelector('link[rel=manifest]'),"
                    "        navigator.serviceWorker ? navigator.serviceWorker.controller : null]"),
                    [None, None])
                self.assert_no_errors()



if __name__ == "__main__":
    group = sys.argv[1]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(globals()[group])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
