#!/usr/bin/python3
"""numchart-server in a real browser: headless Chromium driven by Selenium fills the form in
like a person, submits it and sees the chart, its challenges and the refusal of a bad name.

    browser_test.py NUMCHART_SERVER WORK_DIRECTORY

The screenshots stay in WORK_DIRECTORY: form.png, result.png, result-diacritics.png,
refused.png, result-phone.png.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: python3-selenium is not installed", file=sys.stderr)
    sys.exit(77)

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WAIT_SECONDS = 30


def start_server(server, work):
    log_path = os.path.join(work, "server.log")
    log = open(log_path, "wb")
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0"], stderr=log,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                        LC_TIME="sk_SK.UTF-8", TZ="Europe/Bratislava"))
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as text:
            found = re.search(r"http://127\.0\.0\.1:(\d+)/", text.read())
        if found:
            return process, "http://127.0.0.1:" + found.group(1)
        time.sleep(0.1)
    process.kill()
    raise SystemExit("FAIL: the server did not start")


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile, "--window-size=1024,1000",
                     "--lang=sk"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def field_labelled(driver, label):
    """The input a label is bound to: clicking the label's text must reach it."""
    element = driver.find_element(By.XPATH, "//label[normalize-space()='%s']" % label)
    return driver.find_element(By.ID, element.get_attribute("for"))


def type_like_a_person(driver, keys):
    """Focus the day field with a click, then type, moving on with Tab."""
    field_labelled(driver, "den").click()
    active = driver.switch_to.active_element
    for index, text in enumerate(keys):
        if index:
            active.send_keys(Keys.TAB)
            active = driver.switch_to.active_element
        for character in text:
            active.send_keys(character)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def wait_for_chart(driver):
    """The chart's picture loaded from its own address at its own size."""
    WebDriverWait(driver, WAIT_SECONDS).until(
        lambda d: d.execute_script(
            "const i = document.getElementById('Image');"
            "return i && i.complete && i.naturalWidth > 0;"))
    size = driver.execute_script(
        "const i = document.getElementById('Image'); return [i.naturalWidth, i.naturalHeight];")
    check(size == [640, 480], "the chart is %s, not 640 x 480" % size)


def run(server, work):
    process, base = start_server(server, work)
    profile = tempfile.mkdtemp(prefix="numchart-chromium-")
    driver = None
    try:
        driver = start_browser(profile)
        driver.get(base + "/")
        check(driver.title == "Numerologicky horoskop", "title " + driver.title)
        for label in ("den", "mesiac", "rok", "Meno a priezvisko:", "Rodne priezvisko:",
                      "Hodina PCH:", "Miesto narodenia:"):
            field_labelled(driver, label)
        # The style sheet came through the page's own policy.
        weight = driver.execute_script(
            "return getComputedStyle(document.getElementById('Spust')).fontWeight")
        check(weight in ("700", "bold"), "the style sheet was not applied: " + weight)
        driver.save_screenshot(os.path.join(work, "form.png"))

        type_like_a_person(driver, ["7", "3", "1968", "Jan Novak", "Kral"])
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        wait_for_chart(driver)
        label = driver.find_element(By.ID, "Uskalia").text
        check(label == "Uskalia: 4,1,3,3", "the label reads " + repr(label))
        pdf = driver.find_element(By.CSS_SELECTOR, "a.download.pdf")
        check("format=pdf" in pdf.get_attribute("href"), "no PDF link")
        driver.save_screenshot(os.path.join(work, "result.png"))

        driver.set_window_size(390, 844)
        width = driver.execute_script("return document.getElementById('Image').clientWidth")
        check(0 < width < 390, "on a phone the chart is %s px wide" % width)
        driver.save_screenshot(os.path.join(work, "result-phone.png"))
        driver.set_window_size(1024, 1000)

        driver.find_element(By.ID, "Novy").click()
        check(field_labelled(driver, "Meno a priezvisko:").get_attribute("value") == "Jan Novak",
              "Novy vypocet does not keep the texts")
        driver.get(base + "/")
        type_like_a_person(driver, ["29", "2", "1984", "Ľudmila Šťastná", "Kováčová", "14:30",
                                    "Banská Bystrica"])
        driver.find_element(By.ID, "Spust").click()
        wait_for_chart(driver)
        label = driver.find_element(By.ID, "Uskalia").text
        check(re.fullmatch(r"Uskalia: \d+,\d+,\d+,\d+", label), "the label reads " + repr(label))
        driver.save_screenshot(os.path.join(work, "result-diacritics.png"))

        driver.get(base + "/")
        type_like_a_person(driver, ["7", "3", "1968", "Jan"])
        driver.find_element(By.ID, "Spust").click()
        WebDriverWait(driver, WAIT_SECONDS).until(
            lambda d: d.find_elements(By.CLASS_NAME, "message"))
        message = driver.find_element(By.CLASS_NAME, "message").text
        check(message == "Zadane vstupne udaje su chybne!", "the refusal reads " + repr(message))
        check(field_labelled(driver, "Meno a priezvisko:").get_attribute("value") == "Jan",
              "the refused form is not filled in")
        check(not driver.find_elements(By.ID, "Image"), "a refused name shows a chart")
        driver.save_screenshot(os.path.join(work, "refused.png"))
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        process.terminate()
        process.wait(timeout=WAIT_SECONDS)
    print("The browser typed, submitted and saw the charts; screenshots in " + work)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: browser_test.py NUMCHART_SERVER WORK_DIRECTORY")
    for program in (CHROMIUM, CHROMEDRIVER):
        if not os.access(program, os.X_OK):
            print("SKIP: %s is not installed" % program, file=sys.stderr)
            sys.exit(77)
    server, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        run(server, work)
    except AssertionError as error:
        raise SystemExit("FAIL: %s (screenshots in %s)" % (error, work))


main()
