#!/usr/bin/python3
"""The page's exact count beside the window, as a user meets it: python3 ExactCountTest.py, with
the page's path in SURIETTIVE_PAGE. The disclosure "Conteggio esatto" is opened, the window counts,
and the disclosure follows, by real pointer and key input."""
import functools
import math
import os
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from PageSession import M_FIELD, N_FIELD, TIMEOUT, PageServer, engine, page_path, start_browser

FORTY_FACTORIAL = str(math.factorial(40))
AXE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                          "axe.min.js")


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

    def open_disclosure(self):
        summary = self.page.driver.find_element(
            By.XPATH, '//summary[normalize-space(.)="Conteggio esatto"]')
        self.page.click(summary)
        self.assertTrue(self.page.script("return document.getElementById('exact').open"))

    def wait_for(self, name):
        WebDriverWait(self.page.driver, TIMEOUT).until(
            lambda driver: self.element(name).is_displayed())

    def shown(self):
        """The number, its count of digits and what the window showed, once the count is done."""
        self.wait_for("result")
        return (self.element("number").text, self.element("digits").text,
                self.element("window").text)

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
        ("1000", "400", None, "N = 1000, M = 400: 2.586 cifre.",
         "Il risultato della finestra, 1.40468140735135E2596, è arrotondato."),
        ("8192", "2", None, "N = 8192, M = 2: 2.467 cifre.",
         "La finestra ha dato l'errore \"Floating point overflow.\": la sua somma, arrotondata a "
         "ogni passo, è uscita dal formato esteso a 80 bit."),
    ]

    def test_each_count_of_the_window(self):
        self.open_disclosure()
        for n, m, number, size, verdict in self.COUNTS:
            with self.subTest(n=n, m=m):
                self.page.count(n, m)
                if self.page.box() is not None:
                    self.page.dismiss_box()
                WebDriverWait(self.page.driver, TIMEOUT).until(
                    lambda driver: self.element("digits").text == size)
                self.assertEqual(self.shown(), (number or self.shown()[0], size, verdict))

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
                self.page.count(str(n), str(m))
                self.page.dismiss_box()
                number, size, _ = self.shown()
                self.assertEqual(size, "N = 10000, M = 5000: 36.601 cifre.")
                for prime in (2**61 - 1, 2**31 - 1, 1000003):
                    self.assertEqual(functools.reduce(lambda r, d: (r * 10 + int(d)) % prime,
                                                      number, 0),
                                     self.surjections_modulo(n, m, prime), "modulo %d" % prime)

    def test_what_the_exact_count_does_not_take(self):
        # N, M, what the disclosure says, whether the window shows its error box.
        for n, m, said, box in (
                ("12a", "2", "N e M devono essere numeri interi", True),
                ("-3", "2", "Il conteggio esatto vuole N e M di 0 o più", False)):
            with self.subTest(n=n, m=m):
                self.setUp()
                self.open_disclosure()
                self.page.count(n, m)
                if box:
                    self.page.dismiss_box()
                WebDriverWait(self.page.driver, TIMEOUT).until(
                    lambda driver: said in self.element("status").text)
                self.assertFalse(self.element("result").is_displayed())

    def test_nothing_is_prepared_while_the_disclosure_is_closed(self):
        self.page.count("40", "40")
        self.assertEqual(self.page.result(), "Numero troppo grande")
        self.assertTrue(self.page.script("return exactCount.start === null"))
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
        self.page.count("100000", "50000")
        self.assertEqual(self.page.box()[1], "Floating point overflow.")
        self.page.dismiss_box()
        self.wait_for("progress")
        WebDriverWait(self.page.driver, TIMEOUT).until(lambda driver: self.page.script(
            "const bar = document.getElementById('exact-bar');"
            "return bar.hasAttribute('value') && bar.value > 0;"), "no progress shown")
        # The window answers at once meanwhile.
        self.page.fill(N_FIELD, "7")
        self.assertEqual(self.page.field(N_FIELD).get_attribute("value"), "7")
        self.assertTrue(self.element("progress").is_displayed())
        self.page.click(self.page.button("Ferma"))
        self.assertFalse(self.element("progress").is_displayed())
        self.assertIn("Conteggio fermato", self.element("status").text)
        # Every worker of the count has ended: nothing moves the bar or the text any more.
        self.page.script(
            "window.changedAfterStop = [];"
            "new MutationObserver((changes) => changedAfterStop.push(changes.length)).observe("
            "  document.getElementById('exact'), {attributes: true, childList: true,"
            "                                     characterData: true, subtree: true});")
        self.page.async_script("setTimeout(arguments[0], 1500);")
        self.assertEqual(self.page.script("return changedAfterStop;"), [])
        self.assertIn("Conteggio fermato", self.element("status").text)
        # The next count of the window is counted exactly again.
        self.page.fill(M_FIELD, "2")
        self.page.click(self.page.button("CONTEGGIA"))
        self.assertEqual(self.page.result(), "126")
        self.assertEqual(self.shown()[0], "126")
        self.assertEqual(self.page.errors(), [])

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
