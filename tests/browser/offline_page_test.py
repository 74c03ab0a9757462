#!/usr/bin/python3
"""numchart.html in a real browser with the network off: headless Chromium opens it from file://,
fills the form, sees the chart inline with the command line's drawing and every heading in
written Slovak, downloads its SVG and JSON (the command line's bytes), prints the chart alone on
one A4 page, compares two persons, is refused a blank name and a file that is not a texts file,
takes a practitioner's own texts from a file, keeps them over a reload and forgets them;
axe-core finds nothing on any page, the policy refuses nothing, nothing fits a phone badly, and
the page asks for nothing but itself.

    offline_page_test.py NUMCHART_HTML NUMCHART_CLI WORK_DIRECTORY
"""
import base64
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server",
                                "e2e"))
try:
    from selenium.webdriver.common.by import By
    import browser_test as server_browser
except ImportError:
    print("SKIP: python3-selenium is not installed", file=sys.stderr)
    sys.exit(77)

check = server_browser.check
WORKED = {"Input1": "7", "Input2": "3", "Input3": "1968", "I_Meno": "Ján Novák",
          "I_Rodne": "Kráľová", "I_Mesto": "Žilina"}
PARTNER = {"Partner-Input1": "29", "Partner-Input2": "2", "Partner-Input3": "1984",
           "Partner-I_Meno": "Eva Mrázová", "Partner-I_Mesto": "Košice"}
# The page's own texts around the form: the own texts' section.
OWN_TEXTS_HEADINGS = [("h2", "Vlastné texty výkladu"), ("label", "Súbor textov:"),
                      ("label", "Zapamätaj v tomto prehliadači"), ("p", "Platia dodané texty."),
                      ("button", "Zabudni vlastné texty"), ("button", "Prepočítaj")]
TODAY_SCRIPT = "const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()];"


def start_browser(profile, downloads, phone=False):
    """The server test's browser with every request logged and the network cut off."""
    driver = server_browser.start_browser(profile, downloads, phone, log_requests=True)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    return driver


def open_page(driver, url):
    driver.get(url)
    server_browser.wait_for(driver, "#Spust")


def fill(driver, fields):
    for element_id, text in fields.items():
        element = driver.find_element(By.ID, element_id)
        element.clear()
        element.send_keys(text)


def cli_outputs(cli, work, day):
    """The command line's SVG and JSON of the worked example as of the browser's day."""
    arguments = [cli, "--day", "7", "--month", "3", "--year", "1968", "--name", "Ján Novák",
                 "--birth-surname", "Kráľová", "--place", "Žilina", "--today", day,
                 "--output", "cli.svg", "--json", "cli.json"]
    subprocess.run(arguments, cwd=work, check=True,
                   env=dict(os.environ, LANG="sk_SK.UTF-8", LC_ALL="sk_SK.UTF-8",
                            QT_QPA_PLATFORM="offscreen"))
    with open(os.path.join(work, "cli.svg"), "rb") as svg, \
            open(os.path.join(work, "cli.json"), "rb") as document:
        return svg.read(), document.read()


# Every element of the inline chart against the command line's SVG read as XML: the same names,
# attributes and texts in the same order; the page adds its own attributes to the svg element
# and leaves out the title, which names the chart already named by the page.
SAME_DRAWING = """
const inline = document.querySelector('svg.chart');
const file = new DOMParser().parseFromString(arguments[0], 'image/svg+xml').documentElement;
const added = ['role', 'aria-labelledby', 'aria-describedby', 'class'];
const differences = [];
function walk(a, b, where) {
  const ownA = [...a.attributes].filter(x => a !== inline || !added.includes(x.name));
  const ownB = [...b.attributes];
  const text = e => [...e.childNodes].filter(n => n.nodeType === 3).map(n => n.data).join('');
  if (a.localName !== b.localName || ownA.length !== ownB.length ||
      ownA.some(x => b.getAttribute(x.name) !== x.value) || text(a) !== text(b)) {
    differences.push(where + ': ' + a.outerHTML.slice(0, 200) + ' / ' + b.outerHTML.slice(0, 200));
  }
  const kidsB = [...b.children].filter(e => b !== file || e.localName !== 'title');
  if (a.children.length !== kidsB.length) differences.push(where + ': children');
  for (let i = 0; i < Math.min(a.children.length, kidsB.length); ++i) {
    walk(a.children[i], kidsB[i], where + '/' + a.children[i].localName + '[' + i + ']');
  }
}
walk(inline, file, 'svg');
return differences.slice(0, 5);
"""


def wait_for_file(path):
    deadline = time.monotonic() + server_browser.WAIT_SECONDS
    while time.monotonic() < deadline:
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            with open(path, "rb") as file:
                return file.read()
        time.sleep(0.1)
    raise AssertionError("no download " + path)


def chart_and_downloads(driver, axe, work, downloads, cli):
    fill(driver, WORKED)
    driver.find_element(By.ID, "Spust").click()
    server_browser.wait_for_chart(driver)
    server_browser.check_headings(driver, "offline-result", server_browser.RESULT_HEADINGS[:-2] + [
        ("button", "Tlačiť"), ("button", "Nový výpočet")])
    server_browser.check_page(driver, axe, "offline-result", work)
    year, month, day = driver.execute_script(TODAY_SCRIPT)
    svg, document = cli_outputs(cli, work, "%04d-%02d-%02d" % (year, month, day))
    differences = driver.execute_script(SAME_DRAWING, svg.decode("utf-8"))
    check(not differences, "the inline chart is not the command line's: %s" % differences)
    driver.find_element(By.ID, "Stiahnut-svg").click()
    check(wait_for_file(os.path.join(downloads, "horoskop.svg")) == svg,
          "the downloaded SVG is not the command line's")
    driver.find_element(By.ID, "Stiahnut-json").click()
    check(wait_for_file(os.path.join(downloads, "horoskop.json")) == document,
          "the downloaded JSON is not the command line's")
    printed(driver, work)
    driver.find_element(By.ID, "Novy").click()
    server_browser.wait_for(driver, "#Spust")
    check(driver.find_element(By.ID, "I_Meno").get_attribute("value") == "Ján Novák",
          "Nový výpočet lost the texts")


def compared(driver, axe, work):
    """Both persons on the device: the comparison's page as the server's, its headings in
    written Slovak; "Nový výpočet" brings the partner back."""
    fill(driver, PARTNER)
    driver.find_element(By.ID, "Spust").click()
    server_browser.wait_for(driver, "table.compared")
    server_browser.check_headings(driver, "offline-comparison", server_browser.COMPARISON_HEADINGS)
    server_browser.check_page(driver, axe, "offline-comparison", work)
    driver.find_element(By.ID, "Novy").click()
    server_browser.wait_for(driver, "#Spust")
    check(driver.find_element(By.ID, "Partner-I_Meno").get_attribute("value") == "Eva Mrázová",
          "Nový výpočet lost the partner")
    fill(driver, {key: "" for key in PARTNER})


def printed(driver, work):
    """The browser's print of the result: one A4 page, the chart alone, its texts still text."""
    pdf = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"]
    path = os.path.join(work, "printed.pdf")
    with open(path, "wb") as file:
        file.write(base64.b64decode(pdf))
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    check(re.search(r"^Pages:\s+1$", info, re.M), "the print is not one page:\n" + info)
    check(re.search(r"^Page size:.* pts \(A4\)$", info, re.M),
          "the print is not A4:\n" + info)
    text = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True,
                          check=True).stdout
    check("JÁN NOVÁK" in text and "7-Skusenost" in text, "the chart's texts are not text")
    check("Hodnoty horoskopu" not in text and "Stiahnuť" not in text and "Tlačiť" not in text,
          "the print holds more than the chart:\n" + text)


def refusals(driver, axe, work):
    fill(driver, {"I_Meno": ""})
    driver.find_element(By.ID, "Spust").click()
    server_browser.wait_for(driver, ".messages")
    message = driver.find_element(By.CSS_SELECTOR, ".messages").text
    check(message == "Zadane vstupne udaje su chybne!", "the refusal says " + message)
    server_browser.check_page(driver, axe, "offline-refused", work)
    not_texts = os.path.join(work, "nie-texty.json")
    with open(not_texts, "w", encoding="utf-8") as file:
        file.write("{}")
    driver.find_element(By.ID, "Subor").send_keys(not_texts)
    server_browser.wait_for(driver, "#Stav[role=alert]")
    state = driver.find_element(By.ID, "Stav").text
    check(state.startswith("Súbor nie-texty.json sa nedá použiť:"), "the texts file: " + state)


def wait_for_state(driver, expected):
    """The own texts' state line once it reads as expected; a status, not an alert."""
    server_browser.WebDriverWait(driver, server_browser.WAIT_SECONDS).until(
        lambda d: d.find_element(By.ID, "Stav").text == expected)
    check(driver.find_element(By.ID, "Stav").get_attribute("role") == "status",
          "the state line is not a status: " + expected)


def own_texts(driver, work, url):
    """A practitioner's own texts from a file head the chart's texts, outlive a reload when
    "Zapamätaj" is ticked, and "Zabudni vlastné texty" forgets them there too."""
    path = os.path.join(work, "moje texty.json")
    with open(path, "w", encoding="utf-8") as file:
        json.dump({"format": "numchart-texts", "version": 1, "entries": [
            {"key": "personal_number", "value": "7", "title": "Môj nadpis sedmičky",
             "text": "Vlastný výklad sedmičky."}]}, file, ensure_ascii=False)
    driver.find_element(By.ID, "Subor").send_keys(path)
    wait_for_state(driver, "Platia vlastné texty zo súboru moje texty.json.")
    driver.find_element(By.ID, "Zapamataj").click()
    open_page(driver, url)
    wait_for_state(driver, "Platia vlastné texty zo súboru moje texty.json.")
    check(driver.find_element(By.ID, "Zapamataj").is_selected(), "the texts were not kept")
    fill(driver, WORKED)
    driver.find_element(By.ID, "Spust").click()
    server_browser.wait_for_chart(driver)
    page = driver.find_element(By.TAG_NAME, "main").text
    check("Môj nadpis sedmičky" in page and "Vlastný výklad sedmičky." in page,
          "the chart's texts are not the own ones")
    driver.find_element(By.ID, "Novy").click()
    server_browser.wait_for(driver, "#Zabudni")
    driver.find_element(By.ID, "Zabudni").click()
    wait_for_state(driver, "Platia dodané texty.")
    open_page(driver, url)
    wait_for_state(driver, "Platia dodané texty.")
    check(not driver.find_element(By.ID, "Zapamataj").is_selected(), "the texts are still kept")


def requests_beyond_the_page(driver, url):
    """Every request the page made that is not the page itself or a download made on it (the
    browser's own pages, such as the tab it opens with, are not the page's)."""
    asked = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if (message["method"] == "Network.requestWillBeSent"
                and message["params"].get("documentURL") == url):
            asked.append(message["params"]["request"]["url"])
    check(url in asked, "the log of requests does not hold the page's own")
    return [a for a in asked if a != url and not a.startswith("blob:")]


def on_a_phone(driver, axe, work, url):
    open_page(driver, url)
    server_browser.check_fits_a_phone(driver, "offline-phone-form", True)
    fill(driver, WORKED)
    driver.find_element(By.ID, "Spust").click()
    server_browser.wait_for_chart(driver)
    server_browser.check_fits_a_phone(driver, "offline-phone-result", True)
    server_browser.check_page(driver, axe, "offline-phone-result", work)


def run(page, cli, work):
    axe = server_browser.load_axe()
    # A folder with a blank and an accent, as a user's folder may have.
    folder = os.path.join(work, "môj horoskop")
    os.makedirs(folder)
    shutil.copy(page, folder)
    # Every character percent-encoded as the browser writes it: the work folder is the clone's,
    # whose path may hold blanks and accents of its own.
    url = pathlib.Path(folder, "numchart.html").as_uri()
    with server_browser.browsers(work, start_browser) as (open_browser, downloads):
        driver = open_browser()
        open_page(driver, url)
        check(driver.title == "Numerologický horoskop", "title " + driver.title)
        for label in server_browser.LABELS:
            server_browser.field_labelled(driver, label)
        server_browser.check_headings(driver, "offline-form", OWN_TEXTS_HEADINGS)
        server_browser.check_page(driver, axe, "offline-form", work)
        chart_and_downloads(driver, axe, work, downloads, cli)
        compared(driver, axe, work)
        refusals(driver, axe, work)
        own_texts(driver, work, url)
        asked = requests_beyond_the_page(driver, url)
        check(not asked, "the page asked for %s" % asked)
        phone = open_browser(phone=True)
        on_a_phone(phone, axe, work, url)
        asked = requests_beyond_the_page(phone, url)
        check(not asked, "the page on a phone asked for %s" % asked)
    print("numchart.html drew, downloaded and refused with the network off; screenshots in "
          + work)


def main():
    if len(sys.argv) != 4:
        raise SystemExit("usage: offline_page_test.py NUMCHART_HTML NUMCHART_CLI WORK_DIRECTORY")
    page, cli, work = sys.argv[1:]
    if not os.path.exists(page):
        print("SKIP: no %s: build it with scripts/build-offline" % page, file=sys.stderr)
        sys.exit(77)
    for program in (server_browser.CHROMIUM, server_browser.CHROMEDRIVER):
        if not os.access(program, os.X_OK):
            print("SKIP: %s is not installed" % program, file=sys.stderr)
            sys.exit(77)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        run(page, cli, work)
    except AssertionError as error:
        raise SystemExit("FAIL: %s (screenshots in %s)" % (error, work))


main()
