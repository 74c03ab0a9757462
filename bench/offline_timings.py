#!/usr/bin/python3
"""The offline page in headless Chromium from file://: milliseconds from opening it to a ready
form and from there to the first chart, the median of several fresh loads. A measurement, not
a test.

    offline_timings.py NUMCHART_HTML [RUNS]"""
import os
import statistics
import sys
import tempfile
import shutil
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "server", "e2e"))
import browser_test as browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def main():
    page = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    profile = tempfile.mkdtemp(prefix="numchart-chromium-")
    driver = browser.start_browser(profile, profile)
    ready, first = [], []
    try:
        for _ in range(runs):
            driver.get("about:blank")
            start = time.monotonic()
            driver.get("file://" + page)
            browser.wait_for(driver, "#Spust")
            ready.append((time.monotonic() - start) * 1000)
            for element_id, text in (("Input1", "7"), ("Input2", "3"), ("Input3", "1968"),
                                     ("I_Meno", "Jan Novak")):
                driver.find_element(By.ID, element_id).send_keys(text)
            start = time.monotonic()
            driver.find_element(By.ID, "Spust").click()
            browser.wait_for(driver, "svg.chart")
            first.append((time.monotonic() - start) * 1000)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("headless Chromium: open to a ready form %.0f ms, to the first chart %.0f ms more"
          " (medians of %d loads)" % (statistics.median(ready), statistics.median(first), runs))


main()
