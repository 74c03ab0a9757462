#!/usr/bin/python3
"""numchart-server in a real browser: headless Chromium driven by Selenium fills the form in
like a person, with the keyboard alone, submits it, sees the chart inline and downloads its
PDF; every page passes axe-core, and on a phone nothing scrolls sideways, no text is under
14 CSS pixels, every button is at least 44 x 44 and the page's policy refuses nothing.

    browser_test.py NUMCHART_SERVER WORK_DIRECTORY

The screenshots stay in WORK_DIRECTORY: form.png, result.png, result-diacritics.png,
refused.png, bad-day.png, not-found.png, comparison.png, comparison-full.png,
partner-refused.png, and phone-*.png for the same pages on a phone.
"""
import base64
import contextlib
import gzip
import hashlib
import json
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
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: python3-selenium is not installed", file=sys.stderr)
    sys.exit(77)

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WAIT_SECONDS = 30
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe-core", "axe.min.js.gz")
AXE_VERSION = "4.14.1"
AXE_SHA256 = "29348999450cdf2849a8e70b7912fc2da85a849da39c0d0d5394f51d4a9ed95c"
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa", "best-practice"]
PHONE = {"width": 360, "height": 740, "pixelRatio": 3.0}
WORKED = ["7", "3", "1968", "Jan Novak", "Kral"]
# The worked example, its hour, place and year of the chart left empty, then a partner.
COMPARED = WORKED + ["", "", ""] + ["29", "2", "1984", 'Eva "Mráz"', "Kováčová", "14:30", "Košice"]
# The form's labels as a person reads them, in written Slovak.
LABELS = ("deň", "mesiac", "rok", "Meno a priezvisko:", "Rodné priezvisko:", "Hodina PCH:",
          "Miesto narodenia:", "Rok prognózy:")
# Headings a reader sees on a chart's page and on a comparison's, as the browser renders them:
# (elements, the text one of them has or, ending in "…", starts with).
RESULT_HEADINGS = [
    ("h1", "Numerologický horoskop"), ("h2", "Hodnoty horoskopu"),
    ("dt", "Osobnostné číslo:"), ("dt", "Číslo sebarealizácie za slobodna:"),
    ("h3", "Deväťročné životné cykly"), ("dt", "Úskalia:"), ("h3", "Mriežky"),
    ("caption", "2. mriežka"), ("caption", "Prognóza na 9 rokov"), ("th", "Ročná vibrácia"),
    ("h3", "Výklad prognózy"), ("dt", "Prognóza – ročná vibrácia (…"),
    ("button", "PDF na tlač"), ("button", "Nový výpočet"),
]
COMPARISON_HEADINGS = [
    ("h1", "Porovnanie dvoch osôb"), ("h2", "Hodnoty oboch osôb"),
    ("caption", "Čísla oboch osôb, ich súčty a rozdiely"), ("th", "Súčet"),
    ("th", "Osobnostné číslo"), ("caption", "Spoločná mriežka"),
    ("caption", "Prognóza na 9 rokov (osoba / partner)"), ("h3", "Výklad dvojíc"),
    ("dt", "Partneri – Osobnostné číslo: …"), ("button", "Nový výpočet"),
]


def start_server(server, work):
    log_path = os.path.join(work, "server.log")
    log = open(log_path, "wb")
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0"], stderr=log,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                        TZ="Europe/Bratislava"))
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as text:
            found = re.search(r"http://127\.0\.0\.1:(\d+)/", text.read())
        if found:
            return process, "http://127.0.0.1:" + found.group(1)
        time.sleep(0.1)
    process.kill()
    raise SystemExit("FAIL: the server did not start")


def start_browser(profile, downloads, phone=False, log_requests=False):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile, "--window-size=1024,1000", "--lang=sk"):
        options.add_argument(argument)
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": PHONE})
    # The console reports what the page's Content-Security-Policy refused; the performance log,
    # when asked for, every request.
    logs = {"browser": "ALL", "performance": "ALL"} if log_requests else {"browser": "ALL"}
    options.set_capability("goog:loggingPrefs", logs)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_script_timeout(WAIT_SECONDS)
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads})
    return driver


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def field_labelled(driver, label):
    """The input a label is bound to: clicking the label's text must reach it."""
    element = driver.find_element(By.XPATH, "//label[normalize-space()='%s']" % label)
    return driver.find_element(By.ID, element.get_attribute("for"))


def press(driver, *keys):
    """Keys to whatever has the focus, as a keyboard sends them."""
    ActionChains(driver).send_keys(*keys).perform()


def type_like_a_person(driver, texts):
    """From the page just loaded: Tab into the first field, type, move on with Tab."""
    press(driver, Keys.TAB)
    first = driver.switch_to.active_element
    check(first.get_attribute("name") == "day", "Tab does not start at the day field")
    for index, text in enumerate(texts):
        if index:
            press(driver, Keys.TAB)
        if text:
            press(driver, text)


def check_headings(driver, name, headings):
    """Each heading as the browser shows it: the rendered text of some element of its kind."""
    for tag, text in headings:
        shown = [e.text.strip() for e in driver.find_elements(By.TAG_NAME, tag)]
        found = [s for s in shown if s.startswith(text[:-1])] if text.endswith("…") else \
            [s for s in shown if s == text]
        check(found, "%s: no %s reads %r among %s" % (name, tag, text, shown[:40]))


def wait_for(driver, css):
    WebDriverWait(driver, WAIT_SECONDS).until(lambda d: d.find_elements(By.CSS_SELECTOR, css))


def wait_for_chart(driver):
    wait_for(driver, "svg.chart")
    box = driver.execute_script(
        "const r = document.querySelector('svg.chart').getBoundingClientRect();"
        "return [r.width, r.height];")
    check(box[0] > 0 and abs(box[0] / box[1] - 640 / 480) < 0.02,
          "the chart is %s CSS pixels, not in the proportion 640 x 480" % box)


def load_axe():
    with gzip.open(AXE, "rb") as source:
        text = source.read()
    check(hashlib.sha256(text).hexdigest() == AXE_SHA256, "axe.min.js is not axe-core " + AXE_VERSION)
    return text.decode("utf-8")


def axe_violations(driver, axe):
    """axe-core's findings on the page, injected past the page's policy by the driver."""
    driver.execute_script(axe + "\n;return 1;")
    found = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
        "  .then(r => done({version: axe.version, violations: r.violations.map(v =>"
        "    ({id: v.id, help: v.help, nodes: v.nodes.map(n => n.target.join(' '))}))}))"
        "  .catch(e => done({error: String(e)}));", AXE_TAGS)
    check("error" not in found, "axe-core failed: %s" % found.get("error"))
    check(found["version"] == AXE_VERSION, "axe-core " + found["version"])
    return found["violations"]


def check_page(driver, axe, name, work):
    """What every page owes: Slovak, one heading of the first level, no address with a query
    string, no axe-core violation and nothing refused by its policy."""
    check(driver.execute_script("return document.documentElement.lang") == "sk", name + ": lang")
    check(len(driver.find_elements(By.TAG_NAME, "h1")) == 1, name + ": not one h1")
    check("?" not in driver.current_url, name + ": the address holds a query " + driver.current_url)
    addresses = driver.execute_script(
        "return [...document.querySelectorAll('[href],[src],[action]')].map("
        "e => e.getAttribute('href') || e.getAttribute('src') || e.getAttribute('action'))")
    check(not [a for a in addresses if "?" in a], name + ": addresses %s" % addresses)
    violations = axe_violations(driver, axe)
    check(not violations, name + ": axe-core found " + json.dumps(violations, indent=1))
    check_policy_refused_nothing(driver, name)
    driver.save_screenshot(os.path.join(work, name + ".png"))


def check_policy_refused_nothing(driver, name):
    refusals = [entry["message"] for entry in driver.get_log("browser")
                if "Content Security Policy" in entry["message"]]
    check(not refusals, name + ": the policy refused " + "\n".join(refusals))


def submit_form(driver, base, texts):
    driver.get(base + "/")
    type_like_a_person(driver, texts)
    press(driver, Keys.ENTER)


def wait_for_download(folder, name):
    path = os.path.join(folder, name)
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            with open(path, "rb") as file:
                return file.read()
        time.sleep(0.1)
    raise AssertionError("no download %s in %s: %s" % (name, folder, os.listdir(folder)))


def form_page(driver, base, axe, work):
    driver.get(base + "/")
    check(driver.title == "Numerologický horoskop", "title " + driver.title)
    for label in LABELS:
        field_labelled(driver, label)
    check(driver.find_element(By.ID, "Spust").text == "Prepočítaj", "the button is not Prepočítaj")
    weight = driver.execute_script(
        "return getComputedStyle(document.getElementById('Spust')).fontWeight")
    check(weight in ("700", "bold"), "the style sheet was not applied: " + weight)
    check_page(driver, axe, "form", work)


def keyboard_to_pdf(driver, base, axe, work, downloads):
    """The form's first field to the PDF with Tab and Enter alone; the PDF is downloaded
    while the page stays."""
    submit_form(driver, base, WORKED)
    wait_for_chart(driver)
    label = driver.find_element(By.ID, "Uskalia").text
    check(label == "Úskalia: 4,1,3,3", "the label reads " + repr(label))
    check(not driver.find_elements(By.TAG_NAME, "img"), "the result page holds a picture")
    svg = driver.find_element(By.CSS_SELECTOR, "svg.chart")
    check(svg.get_attribute("role") == "img", "the chart is not an image to a reader")
    check(driver.find_element(By.ID, "Hodnoty").is_displayed(), "no values")
    check_headings(driver, "result", RESULT_HEADINGS)
    check_page(driver, axe, "result", work)
    press(driver, Keys.TAB)
    focused = driver.switch_to.active_element
    check(focused.get_attribute("value") == "pdf", "the first Tab reaches " + focused.text)
    press(driver, Keys.ENTER)
    check(wait_for_download(downloads, "horoskop.pdf").startswith(b"%PDF-"), "not a PDF")
    check(driver.find_elements(By.CSS_SELECTOR, "svg.chart"), "the download left the page")


def new_calculation(driver, axe, work):
    driver.find_element(By.ID, "Novy").click()
    wait_for(driver, "#Spust")
    check(field_labelled(driver, "Meno a priezvisko:").get_attribute("value") == "Jan Novak",
          "Nový výpočet does not keep the texts")
    check(field_labelled(driver, "deň").get_attribute("value") == "7", "the day is lost")
    check_page(driver, axe, "again", work)


def diacritics(driver, base, axe, work):
    submit_form(driver, base, ["29", "2", "1984", "Ľudmila Šťastná", "Kováčová", "14:30",
                               "Banská Bystrica", "2030"])
    wait_for_chart(driver)
    label = driver.find_element(By.ID, "Uskalia").text
    check(re.fullmatch(r"Úskalia: \d+,\d+,\d+,\d+", label), "the label reads " + repr(label))
    check(driver.find_element(By.CSS_SELECTOR, "input[name=forecast_year]").get_attribute(
        "value") == "2030", "the year of the chart is not carried")
    check_page(driver, axe, "result-diacritics", work)


def refused(driver, base, axe, work):
    submit_form(driver, base, ["7", "3", "1968", "Jan"])
    wait_for(driver, ".message")
    message = driver.find_element(By.CLASS_NAME, "message").text
    check(message == "Zadane vstupne udaje su chybne!", "the refusal reads " + repr(message))
    check(field_labelled(driver, "Meno a priezvisko:").get_attribute("value") == "Jan",
          "the refused form is not filled in")
    check(not driver.find_elements(By.CSS_SELECTOR, "svg.chart"), "a refused name shows a chart")
    check_page(driver, axe, "refused", work)


def bad_day(driver, base, axe, work):
    submit_form(driver, base, ["45"] + WORKED[1:])
    wait_for_chart(driver)
    message = driver.find_element(By.CLASS_NAME, "message").text
    check(message == "Chybne zadany den!", "the bad day reads " + repr(message))
    check_page(driver, axe, "bad-day", work)


def comparison(driver, base, axe, work, downloads):
    """Both persons typed into one form give their comparison; its PDF is the comparison's and
    "Nový výpočet" brings both persons back."""
    submit_form(driver, base, COMPARED)
    wait_for(driver, "svg.combined")
    check(driver.find_element(By.TAG_NAME, "h1").text == "Porovnanie dvoch osôb", "no comparison")
    titles = [e.text for e in driver.find_elements(By.CSS_SELECTOR, ".persons dd")]
    check(len(titles) == 2 and titles[0] == "7.3.1968 - JAN NOVAK (KRAL)"
          and titles[1].startswith('29.2.1984 - EVA "MR'), "the titles read %s" % titles)
    check(driver.find_element(By.CSS_SELECTOR, "table.compared").is_displayed(), "no values")
    check_headings(driver, "comparison", COMPARISON_HEADINGS)
    check_page(driver, axe, "comparison", work)
    full_page_screenshot(driver, os.path.join(work, "comparison-full.png"))
    press(driver, Keys.TAB)
    check(driver.switch_to.active_element.get_attribute("value") == "pdf", "Tab misses the PDF")
    press(driver, Keys.ENTER)
    check(wait_for_download(downloads, "porovnanie.pdf").startswith(b"%PDF-"), "not a PDF")
    driver.find_element(By.ID, "Novy").click()
    wait_for(driver, "#Spust")
    check(driver.find_element(By.ID, "Partner-I_Meno").get_attribute("value") == 'Eva "Mráz"',
          "Nový výpočet does not keep the partner")


def partner_refused(driver, base, axe, work):
    submit_form(driver, base, COMPARED[:11] + ["Eva"])
    wait_for(driver, ".message")
    message = driver.find_element(By.CLASS_NAME, "message").text
    check(message == "Partner: Zadane vstupne udaje su chybne!", "the refusal reads " + repr(message))
    check(driver.find_element(By.ID, "Partner-I_Meno").get_attribute("value") == "Eva",
          "the refused partner is not filled in")
    check_page(driver, axe, "partner-refused", work)


def not_found(driver, base, axe, work):
    driver.get(base + "/nic")
    check(driver.find_element(By.TAG_NAME, "h1").text == "Nenájdené", "no 404 heading")
    check_page(driver, axe, "not-found", work)


def check_fits_a_phone(driver, name, has_buttons):
    """Nothing wider than the screen, no text under 14 CSS pixels, no button under 44 x 44."""
    content = driver.execute_cdp_cmd("Page.getLayoutMetrics", {})["cssContentSize"]["width"]
    width = driver.execute_script("return [document.documentElement.scrollWidth, innerWidth]")
    check(max(width[0], content) <= width[1] == PHONE["width"],
          "%s scrolls sideways on a phone: %s, content %s" % (name, width, content))
    small = driver.execute_script(
        "const small = [];"
        "const walk = document.createTreeWalker(document.querySelector('main'),"
        "  NodeFilter.SHOW_TEXT);"
        "while (walk.nextNode()) {"
        "  const element = walk.currentNode.parentElement;"
        "  if (!walk.currentNode.textContent.trim() || element.closest('svg')) continue;"
        "  const size = parseFloat(getComputedStyle(element).fontSize);"
        "  if (size < 14) small.push(size + ' ' + walk.currentNode.textContent.trim());"
        "}"
        "return small;")
    check(not small, "%s has text under 14 CSS pixels: %s" % (name, small))
    buttons = driver.execute_script(
        "return [...document.querySelectorAll('button')].map(b => {"
        "  const r = b.getBoundingClientRect(); return [b.textContent, r.width, r.height]; })")
    check(bool(buttons) == has_buttons, "%s has buttons %s" % (name, buttons))
    thin = [b for b in buttons if b[1] < 44 or b[2] < 44]
    check(not thin, "%s has buttons under 44 x 44: %s" % (name, thin))


def full_page_screenshot(driver, path):
    size = driver.execute_cdp_cmd("Page.getLayoutMetrics", {})["cssContentSize"]
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
        "captureBeyondViewport": True,
        "clip": {"x": 0, "y": 0, "width": size["width"], "height": size["height"], "scale": 1}})
    with open(path, "wb") as file:
        file.write(base64.b64decode(shot["data"]))


def on_a_phone(driver, base, work):
    """Every page at 360 x 740, device scale 3; first a style attribute made on purpose, to
    see that the policy's refusals are seen at all."""
    driver.get(base + "/nic")
    driver.execute_script("document.querySelector('h1').setAttribute('style', 'color: red')")
    check(any("Content Security Policy" in entry["message"] for entry in driver.get_log("browser")),
          "a refused style attribute is not reported: policy reports are not seen")
    pages = [
        ("phone-form", lambda: driver.get(base + "/"), True),
        ("phone-result", lambda: (submit_form(driver, base, WORKED), wait_for_chart(driver)), True),
        ("phone-refused", lambda: (submit_form(driver, base, ["7", "3", "1968", "Jan"]),
                                   wait_for(driver, ".message")), True),
        ("phone-bad-day", lambda: (submit_form(driver, base, ["45"] + WORKED[1:]),
                                   wait_for_chart(driver)), True),
        ("phone-comparison", lambda: (submit_form(driver, base, COMPARED),
                                      wait_for(driver, "svg.combined")), True),
        ("phone-not-found", lambda: driver.get(base + "/nic"), False),
    ]
    for name, show, has_buttons in pages:
        show()
        check_fits_a_phone(driver, name, has_buttons)
        check_policy_refused_nothing(driver, name)
        full_page_screenshot(driver, os.path.join(work, name + ".png"))
    submit_form(driver, base, WORKED)
    wait_for_chart(driver)
    ratio = driver.execute_script("return devicePixelRatio")
    width = driver.find_element(By.CSS_SELECTOR, "svg.chart").rect["width"]
    check(ratio == 3 and 300 < width <= 360, "the chart is %s CSS pixels at scale %s" % (width, ratio))


@contextlib.contextmanager
def browsers(work, start=start_browser):
    """Opens browsers on demand (start(profile, downloads, phone)), each with a profile of its
    own, all downloading into work/downloads; on leaving, every one is closed and its profile
    removed."""
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    drivers, profiles = [], []

    def open_browser(phone=False):
        profiles.append(tempfile.mkdtemp(prefix="numchart-chromium-"))
        drivers.append(start(profiles[-1], downloads, phone))
        return drivers[-1]

    try:
        yield open_browser, downloads
    finally:
        for driver in drivers:
            driver.quit()
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)


def run(server, work):
    axe = load_axe()
    process, base = start_server(server, work)
    try:
        with browsers(work) as (open_browser, downloads):
            checks_on_a_computer(open_browser(), base, axe, work, downloads)
            on_a_phone(open_browser(phone=True), base, work)
    finally:
        process.terminate()
        process.wait(timeout=WAIT_SECONDS)
    print("The browser typed, submitted, downloaded and checked every page; screenshots in "
          + work)


def checks_on_a_computer(driver, base, axe, work, downloads):
    """Every page on a computer's screen, one after the other in the same browser."""
    form_page(driver, base, axe, work)
    keyboard_to_pdf(driver, base, axe, work, downloads)
    new_calculation(driver, axe, work)
    diacritics(driver, base, axe, work)
    refused(driver, base, axe, work)
    bad_day(driver, base, axe, work)
    comparison(driver, base, axe, work, downloads)
    partner_refused(driver, base, axe, work)
    not_found(driver, base, axe, work)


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


if __name__ == "__main__":
    main()
