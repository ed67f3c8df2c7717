#!/usr/bin/python3
"""Takes the picture of the page for the README: the form in headless Chromium after counting
3 onto 2, as a person would.
Usage: TakeScreenshot.py PAGE OUTPUT.png"""
import os
import sys

from selenium.webdriver.common.by import By

from PageSession import Browser


def main(page, output):
    browser = Browser("it-IT")
    try:
        browser.open("file://" + os.path.abspath(page))
        browser.count("3", "2")
        # The button keeps the focus and the mouse as the click left them; the picture shows the
        # window alone.
        browser.driver.find_element(By.CSS_SELECTOR, "[role=dialog]").screenshot(output)
    finally:
        browser.close()


if __name__ == "__main__":
    main(*sys.argv[1:])
