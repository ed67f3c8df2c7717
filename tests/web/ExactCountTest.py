#!/usr/bin/python3
"""The page's exact count beside the window, as a user meets it: python3 ExactCountTest.py, with
the page's path in SURIETTIVE_PAGE. The disclosure "Conteggio esatto" is opened, the window counts,
and the disclosure follows, by real pointer and key input. The browser's language is English: the
panel's numbers are grouped by "," as the window's separator is "."."""
import functools
import math
import os
import re
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from PageSession import M_FIELD, N_FIELD, TIMEOUT, PageServer, engine, page_path, start_browser

FORTY_FACTORIAL = str(math.factorial(40))
AXE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                          "axe.min.js")
SUMMARY = '//summary[starts-with(normalize-space(.), "%s")]'

# What has the focus, by the name a person reads: a control's label or caption, a summary's text.
FOCUSED = """
const focused = document.activeElement;
const name = focused.getAttribute('aria-label') ||
             (focused.firstChild ? focused.firstChild.textContent : '');
return [name.trim(), focused.closest('[role=dialog]') !== null];
"""

# The window's controls whose middle shows something else once each is scrolled into view.
COVERED = """
return [...document.querySelectorAll('[role=dialog] :is(input, button, label)')].filter(
    (control) => {
  control.scrollIntoView({block: 'center', inline: 'center'});
  const box = control.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return !(hit && control.contains(hit));
}).map((control) => control.getAttribute('aria-label') || control.textContent);
"""

# Viewports in CSS pixels: desktops, small and short windows, phones held either way, and
# 1280x800 at 200 %.
VIEWPORTS = [(1280, 800), (1280, 600), (1024, 600), (844, 390), (667, 375), (390, 844),
             (360, 640), (640, 400)]

# The stopped texts, one for each way a count ends early.
STOPPED_BY_USER = "Conteggio fermato: premete CONTEGGIA per contare di nuovo."
STOPPED_BY_NEW_COUNT = "Conteggio fermato: la finestra ha contato di nuovo."
STOPPED_BY_CLOSING = "Conteggio fermato: il conteggio esatto è stato chiuso."
STOPPED_BY_PROGRAM_END = "Conteggio fermato: il programma è terminato."
# A count long enough to be stopped while it runs, and one that the status tells in quarters.
LONG = ("100000", "50000")
COUNTING_LONG = "Conteggio esatto di N = 100,000, M = 50,000 in corso."


class ExactCount(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(os.path.dirname(page_path()))
        cls.browser = start_browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        self.browser.open(self.server.url(os.path.basename(page_path())))
        self.page = self.browser

    def element(self, name):
        return self.page.driver.find_element(By.ID, "exact-" + name)

    def summary(self, caption="Conteggio esatto"):
        return self.page.driver.find_element(By.XPATH, SUMMARY % caption)

    def is_open(self):
        return self.page.script("return document.getElementById('exact').open")

    def open_disclosure(self):
        self.page.click(self.summary())
        self.assertTrue(self.is_open())

    def wait_for(self, name):
        WebDriverWait(self.page.driver, TIMEOUT).until(
            lambda driver: self.element(name).is_displayed())

    def wait_until(self, condition, message):
        WebDriverWait(self.page.driver, TIMEOUT).until(lambda driver: condition(), message)

    def status(self):
        """The live status's text, whether the disclosure shows it or not."""
        return self.page.script("return document.getElementById('exact-status').textContent")

    def progress(self):
        return self.page.script("const bar = document.getElementById('exact-bar');"
                                "return bar.hasAttribute('value') ? bar.value : null;")

    def shown(self):
        """The number, its count of digits and what the window showed, once the count is done."""
        self.wait_for("result")
        return (self.element("number").text, self.element("digits").text,
                self.element("window").text)

    def count_in_the_window(self, n, m):
        """The window counts; its error box, if it shows one, is closed."""
        self.page.count(n, m)
        if self.page.box() is not None:
            self.page.dismiss_box()

    def start_long_count(self):
        self.count_in_the_window(*LONG)
        self.wait_until(lambda: (self.progress() or 0) > 0, "no progress shown")
        self.assertEqual(self.status(), COUNTING_LONG)

    def assert_count_ended(self, status):
        """The status says why, and the ended worker tells nothing more."""
        self.wait_until(lambda: self.status() == status, "status: " + self.status())
        progress = self.progress()
        time.sleep(1)
        self.assertEqual((self.status(), self.progress()), (status, progress))

    def focused(self):
        """What has the focus, and whether it is in the window."""
        return tuple(self.page.script(FOCUSED))

    # N, M, the exact number, its size, what is said of the window's result.
    COUNTS = [
        ("3", "2", "6", "N = 3, M = 2: 1 cifra.", "Il risultato della finestra, 6, è esatto."),
        ("20", "20", "2432902008176640000", "N = 20, M = 20: 19 cifre.",
         "Il risultato della finestra, 2.43290200814015E18, è arrotondato."),
        ("40", "40", FORTY_FACTORIAL, "N = 40, M = 40: 48 cifre.",
         'La finestra mostra "Numero troppo grande": la sua somma, arrotondata a ogni passo, è '
         "risultata negativa."),
        ("$10", "2", "65534", "N = 16, M = 2: 5 cifre.",
         "Il risultato della finestra, 65534, è esatto."),
        ("1000", "400", None, "N = 1,000, M = 400: 2,586 cifre.",
         "Il risultato della finestra, 1.40468140735135E2596, è arrotondato."),
        ("8192", "2", None, "N = 8,192, M = 2: 2,467 cifre.",
         "La finestra ha dato l'errore \"Floating point overflow.\": la sua somma, arrotondata a "
         "ogni passo, è uscita dal formato esteso a 80 bit."),
    ]

    def test_each_count_of_the_window(self):
        self.open_disclosure()
        for n, m, number, size, verdict in self.COUNTS:
            with self.subTest(n=n, m=m):
                self.count_in_the_window(n, m)
                WebDriverWait(self.page.driver, TIMEOUT).until(
                    lambda driver: self.element("digits").text == size)
                self.assertEqual(self.shown(), (number or self.shown()[0], size, verdict))
                digits = size.split(": ")[1].rstrip(".")
                self.assertEqual(self.status(), "Conteggio esatto pronto: " + digits)

    # N, M, what the status says instead of a count, as a pattern: the figures of a limit are the
    # count's estimates, the memory here what the engine leaves of its 4 GiB, and every number is
    # grouped by ",".
    GROUPED = r"\d{1,3}(,\d{3})*"
    REFUSED = [
        ("12a", "2", re.escape("N e M devono essere numeri interi: la finestra ha risposto "
                               "\"'12a' is not a valid integer value.\"")),
        ("-3", "2", re.escape("N e M devono essere numeri interi da 0 a 2147483647: N = -3 è fuori "
                              "da questo intervallo.")),
        ("3", "4000000000", re.escape("N e M devono essere numeri interi da 0 a 2147483647: M = "
                                      "4000000000 è fuori da questo intervallo.")),
        ("3000000", "1500000", "Da N = 3,000,000, M = 1,500,000 il conteggio esatto avrebbe fino "
         "a %s cifre e richiederebbe circa %s (ore|giorni), più dell'ora che un conteggio esatto "
         "può durare: non viene avviato\\." % (GROUPED, GROUPED)),
        ("2147483647", "4", "Da N = 2,147,483,647, M = 4 il conteggio esatto avrebbe fino a %s "
         "cifre e richiederebbe %s\\.\\d GiB di memoria, più dei [0-4]\\.\\d GiB che ci sono qui: non "
         "viene avviato\\." % (GROUPED, GROUPED)),
    ]

    @staticmethod
    def surjections_modulo(n, m, prime):
        """The inclusion-exclusion sum modulo a prime above M."""
        total, binomial = 0, 1
        for i in range(m + 1):
            total += (-1) ** i * binomial * pow(m - i, n, prime)
            binomial = binomial * (m - i) * pow(i + 1, -1, prime) % prime
        return total % prime

    def test_a_count_shared_among_the_workers(self):
        # Large enough for the page to share its primes out among workers, one a core: the joined
        # residues give the number, from the server and from the file alike.
        n, m = 10000, 5000
        for url in (self.server.url(os.path.basename(page_path())), "file://" + page_path()):
            with self.subTest(url=url):
                self.page.open(url)
                self.open_disclosure()
                self.count_in_the_window(str(n), str(m))
                number, size, _ = self.shown()
                self.assertEqual(size, "N = 10,000, M = 5,000: 36,601 cifre.")
                for prime in (2**61 - 1, 2**31 - 1, 1000003):
                    self.assertEqual(functools.reduce(lambda r, d: (r * 10 + int(d)) % prime,
                                                      number, 0),
                                     self.surjections_modulo(n, m, prime), "modulo %d" % prime)

    def test_what_the_exact_count_refuses_and_why(self):
        self.open_disclosure()
        for n, m, said in self.REFUSED:
            with self.subTest(n=n, m=m):
                self.count_in_the_window(n, m)
                self.wait_until(lambda: re.fullmatch(said, self.status()),
                                "status: " + self.status())
                self.assertFalse(self.element("result").is_displayed())
                self.assertFalse(self.element("progress").is_displayed())

    def test_nothing_is_prepared_while_the_disclosure_is_closed(self):
        self.page.count("40", "40")
        self.assertEqual(self.page.result(), "Numero troppo grande")
        self.assertTrue(self.page.script("return exactCount.toggled === null"))
        # Opened afterwards, it counts the window's last count.
        self.open_disclosure()
        self.assertEqual(self.shown()[0], FORTY_FACTORIAL)

    @unittest.skipUnless(engine() == "chromium", "the clipboard's permission is granted through DevTools")
    def test_copy_takes_the_whole_number(self):
        self.page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open_disclosure()
        self.page.count("40", "40")
        self.shown()
        self.page.click(self.page.button("Copia"))
        WebDriverWait(self.page.driver, TIMEOUT).until(
            lambda driver: self.element("copied").text == "Copiato.")
        self.assertEqual(self.page.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0]);"), FORTY_FACTORIAL)

    def test_a_long_count_shows_its_progress_and_stops_while_the_window_counts(self):
        self.open_disclosure()
        # Beyond the Extended range: the window's error box, while the exact count goes on.
        self.page.count(*LONG)
        self.assertEqual(self.page.box()[1], "Floating point overflow.")
        self.page.dismiss_box()
        self.wait_for("progress")
        self.wait_until(lambda: (self.progress() or 0) > 0, "no progress shown")
        # The window answers at once meanwhile.
        self.page.fill(N_FIELD, "7")
        self.assertEqual(self.page.field(N_FIELD).get_attribute("value"), "7")
        self.assertTrue(self.element("progress").is_displayed())
        self.page.click(self.page.button("Ferma"))
        self.assertFalse(self.element("progress").is_displayed())
        self.assert_count_ended(STOPPED_BY_USER)
        # The next count of the window is counted exactly again.
        self.page.fill(M_FIELD, "2")
        self.page.click(self.page.button("CONTEGGIA"))
        self.assertEqual(self.page.result(), "126")
        self.assertEqual(self.shown()[0], "126")
        self.assertEqual(self.page.errors(), [])

    def test_a_count_ends_with_the_disclosure_with_a_new_count_and_with_the_program(self):
        self.open_disclosure()
        self.start_long_count()
        # Closed, the disclosure ends its count; reopened, it says so and offers to count again.
        self.page.click(self.summary())
        self.assertFalse(self.is_open())
        self.assert_count_ended(STOPPED_BY_CLOSING)
        self.open_disclosure()
        self.assertEqual(self.status(), STOPPED_BY_CLOSING)
        self.page.click(self.page.button("Conta di nuovo"))
        self.wait_until(lambda: self.status() == COUNTING_LONG, "status: " + self.status())
        self.assertFalse(self.element("again").is_displayed())
        # A new count of the window ends the one running, and is counted instead.
        self.count_in_the_window("100001", "50000")
        self.wait_until(lambda: self.status() == STOPPED_BY_NEW_COUNT + " Conteggio esatto di "
                        "N = 100,001, M = 50,000 in corso.", "status: " + self.status())
        self.wait_until(lambda: (self.progress() or 0) > 0, "no progress shown")
        # Esci ends the program, and with it the count, for good.
        self.page.click(self.page.button("Esci"))
        self.assert_count_ended(STOPPED_BY_PROGRAM_END)
        self.assertFalse(self.element("again").is_displayed())
        self.assertFalse(self.element("progress").is_displayed())

    def test_the_live_status_tells_the_start_and_each_quarter(self):
        status = self.element("status")
        self.assertEqual((status.get_attribute("role"), status.get_attribute("hidden")),
                         ("status", None))
        # Each text the status takes, as a screen reader hears them; the end's is the count's
        # ReadyText (test_each_count_of_the_window).
        self.page.script("""
            window.statusTexts = [];
            new MutationObserver(() => statusTexts.push(
                document.getElementById('exact-status').textContent))
              .observe(document.getElementById('exact-status'),
                       {childList: true, characterData: true, subtree: true});""")
        self.open_disclosure()
        self.assertTrue(status.is_displayed())
        self.count_in_the_window(*LONG)
        self.wait_until(lambda: self.status() == "Conteggio esatto: fatto il 50%.",
                        "status: " + self.status())
        self.assertEqual(self.page.script("return statusTexts"), [
            COUNTING_LONG, "Conteggio esatto: fatto il 25%.", "Conteggio esatto: fatto il 50%."])
        self.page.click(self.page.button("Ferma"))

    def test_the_keyboard_reaches_the_disclosure_and_comes_back(self):
        page = self.page
        page.count("3", "2")
        # In the window, Tab goes round the window's cycle and never leaves it.
        cycle = []
        for _ in range(10):
            page.keys(Keys.TAB)
            cycle.append(self.focused())
        self.assertTrue(all(inside for _, inside in cycle), cycle)
        self.assertEqual(cycle[:5], cycle[5:])
        self.assertEqual(sorted(name for name, _ in cycle[:5]),
                         sorted([N_FIELD, M_FIELD, "CONTEGGIA", "Esci",
                                 "Numero di funzioni suriettive"]))
        before = self.focused()
        # F6 goes through the page's parts, Enter opens the disclosure, and Tab and Shift+Tab go
        # through the page as in any page, never back into the window.
        page.keys(Keys.F6)
        self.assertEqual(self.focused(), ("Crediti", False))
        page.keys(Keys.F6)
        self.assertEqual(self.focused(), ("Conteggio esatto", False))
        page.keys(Keys.ENTER)
        self.assertEqual(self.shown()[0], "6")
        for move, focused in ((lambda: page.keys(Keys.TAB), "Numero esatto"),
                              (lambda: page.keys(Keys.TAB), "Copia"),
                              (page.back_tab, "Numero esatto"),
                              (page.back_tab, "Conteggio esatto"),
                              (page.back_tab, "Crediti"),
                              (lambda: page.keys(Keys.TAB), "Conteggio esatto")):
            move()
            self.assertEqual(self.focused(), (focused, False))
        # F6 comes back to the window, where the focus was, and its cycle is as before.
        page.keys(Keys.F6)
        self.assertEqual(self.focused(), before)
        page.keys(Keys.TAB)
        self.assertEqual(self.focused(), cycle[0])
        # Shift+F6 goes the other way round.
        for focused in (("Conteggio esatto", False), ("Crediti", False), cycle[0]):
            ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.F6).key_up(
                Keys.SHIFT).perform()
            self.assertEqual(self.focused(), focused)
        # The access key, whose chord the summary shows, closes and opens it from the window.
        self.assertIn("(Alt+Maiusc+X)", self.summary().text)
        for now_open in (False, True):
            ActionChains(page.driver).key_down(Keys.ALT).key_down(Keys.SHIFT).send_keys(
                "x").key_up(Keys.SHIFT).key_up(Keys.ALT).perform()
            self.wait_until(lambda: self.is_open() == now_open, "the access key toggles nothing")
            self.assertEqual(self.focused(), ("Conteggio esatto", False))

    def test_the_opened_disclosure_covers_none_of_the_window(self):
        self.count_in_the_window("1000", "400")
        self.open_disclosure()
        self.page.click(self.summary("Crediti"))
        self.shown()
        try:
            for width, height in VIEWPORTS:
                if width < self.page.narrowest:
                    continue
                with self.subTest(viewport=(width, height)):
                    self.page.set_viewport(width, height)
                    self.wait_until(lambda: self.page.script(
                        "return [innerWidth, innerHeight]") == [width, height], "no resize")
                    self.page.next_frame()
                    self.assertEqual(self.page.script(COVERED), [])
                    # The digits scroll inside the panel, which the page scrolls to.
                    number = self.element("number")
                    self.assertTrue(self.page.script(
                        "return arguments[0].scrollHeight > arguments[0].clientHeight", number))
            # Real clicks reach the window's field and button, the panel open below it.
            for width, height in ((1024, 600), (667, 375)):
                self.page.set_viewport(width, height)
                self.page.next_frame()
                self.page.fill(N_FIELD, "7")
                self.page.fill(M_FIELD, "2")
                self.page.click(self.page.button("CONTEGGIA"))
                self.assertEqual(self.page.result(), "126")
                self.assertEqual(self.shown()[0], "126")
                self.count_in_the_window("1000", "400")
        finally:
            self.page.set_viewport(1024, 768)

    def test_the_opened_disclosure_passes_the_accessibility_checks(self):
        self.open_disclosure()
        self.page.count("1000", "400")
        self.shown()
        with open(AXE_SCRIPT, encoding="utf-8") as f:
            self.page.script(f.read())
        self.assertEqual(self.page.driver.execute_async_script("""
            axe.run(document.getElementById('exact'), {resultTypes: ['violations']})
              .then((results) => arguments[0](results.violations.map((rule) => rule.id)));"""),
            [])


if __name__ == "__main__":
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(ExactCount)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
