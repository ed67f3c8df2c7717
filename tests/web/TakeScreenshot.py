#!/usr/bin/python3
"""Takes the pictures of the page for the README, counting 3 onto 2 as a person would: the form in
headless Chromium, or with --phone the whole screen of a phone of 390x844 CSS pixels, tapped.
Usage: TakeScreenshot.py [--phone] PAGE OUTPUT.png"""
import collections
import os
import sys

from selenium.webdriver.common.by import By

from PageSession import M_FIELD, N_FIELD, Browser

Screen = collections.namedtuple("Screen", "width height scale mobile touch")
PHONE = Screen(390, 844, 3, True, True)


def take_window(browser, output):
    browser.count("3", "2")
    # The button keeps the focus and the mouse as the click left them; the picture shows the
    # window alone.
    browser.driver.find_element(By.CSS_SELECTOR, "[role=dialog]").screenshot(output)


def take_phone(browser, output):
    for target, keys in ((browser.field(N_FIELD), "3"), (browser.field(M_FIELD), "2"),
                         (browser.button("CONTEGGIA"), None)):
        browser.tap(target)
        if keys:
            browser.keys(keys)
    browser.driver.save_screenshot(output)


def main(arguments):
    phone = arguments[0] == "--phone"
    page, output = arguments[1:] if phone else arguments
    browser = Browser("it-IT")
    try:
        if phone:
            browser.set_screen(PHONE)
        browser.open("file://" + os.path.abspath(page))
        (take_phone if phone else take_window)(browser, output)
    finally:
        browser.close()


if __name__ == "__main__":
    main(sys.argv[1:])
