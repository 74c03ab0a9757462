// The answers of the site to chart requests, without HTTP: statuses, refusals shown in the
// form, and no input reflected without escaping.
#include "server/Site.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "painting/Background.h"
#include "run/FieldTable.h"
#include "server/ChartRequest.h"
#include "server/WebChart.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"
#include "texts/ShippedTexts.h"
#include "texts/TextsFile.h"

namespace numchart {
namespace {

class SiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::current_path() / "short-lived";
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    settings_ = {MakeBackground(), directory_, {{}, LoadShippedTexts().texts}, ""};
  }
  void TearDown() override {
    // Every run's private directory is gone once its answer is made.
    EXPECT_TRUE(std::filesystem::is_empty(directory_));
  }
  Answer Chart(const std::string& form) { return AnswerChart(form, settings_); }

  std::filesystem::path directory_;
  SiteSettings settings_;
};

constexpr const char* kWorkedExample = "day=7&month=3&year=1968&name=jan+novak&birth_surname=kral";

// Fails unless the page holds no tag and no attribute made of input: the hostile values of
// InputIsEscapedWhereverItIsShown would bring "<b>" or an onfocus attribute.
void ExpectNoMarkupFromInput(const std::string& page, const std::string& what) {
  const QString lower = QString::fromStdString(page).toLower();
  EXPECT_FALSE(lower.contains("<b>")) << what << "\n" << page;
  EXPECT_FALSE(lower.contains("onfocus=\"")) << what << "\n" << page;
}

// The hidden fields of the page's form as a form body, as a browser posts it.
std::string HiddenForm(const std::string& page) {
  static const QRegularExpression hidden(
      "<input type=\"hidden\" name=\"([a-z_]+)\" value=\"([^\"]*)\">");
  QUrlQuery form;
  for (const QRegularExpressionMatch& field : hidden.globalMatch(QString::fromStdString(page))) {
    QString value = field.captured(2);
    value.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    form.addQueryItem(field.captured(1), QString::fromLatin1(QUrl::toPercentEncoding(value)));
  }
  return form.query(QUrl::FullyEncoded).toStdString();
}

std::string TodayOf(const std::string& form) {
  return QUrlQuery(QString::fromStdString(form)).queryItemValue("today").toStdString();
}

// The characters an SVG draws, each text element as written, in order.
std::vector<std::string> TextElements(const std::string& svg) {
  static const QRegularExpression text("<text [^>]*>[^<]*</text>");
  std::vector<std::string> texts;
  for (const QRegularExpressionMatch& match : text.globalMatch(QString::fromStdString(svg))) {
    texts.push_back(match.captured(0).toStdString());
  }
  return texts;
}

struct StatusCase {
  const char* what;
  std::string form;
  int status;
  const char* shown;  // a text the page must hold
};

TEST_F(SiteTest, StatusesAndWhatThePageShows) {
  const StatusCase cases[] = {
      {"worked example", kWorkedExample, 200, "Úskalia: 4,1,3,3"},
      {"bad month still draws", "day=7&month=13&year=1968&name=a+b", 200, "Chybne zadany mesiac!"},
      {"no blank in the name", "day=7&month=3&year=1968&name=jan", 422,
       "Zadane vstupne udaje su chybne!"},
      {"a tag character", "name=jan+%23novak", 422, "nie je dovoleny!"},
      {"not windows-1250", "name=jan+%D0%B6", 422, "windows-1250"},
      {"over capacity", "name=jan+" + std::string(200, 'x'), 422, "najviac 100 znakov!"},
      {"date not digits", "day=7a&name=a+b", 422, "Den narodenia berie iba cislice!"},
      {"three-digit day", "day=123&name=a+b", 422, "najviac 2 cislice!"},
      {"repeated key", "name=a+b&name=c+d", 400, "viackrát"},
      {"invalid UTF-8", "name=a+%FF", 400, "UTF-8"},
      {"bad date", "name=a+b&today=2025-13-01", 400, "YYYY-MM-DD"},
      {"unknown format", "name=a+b&format=gif", 404, "gif"},
      {"the form again", "name=jan+novak&format=form", 200, "value=\"jan novak\""},
  };
  for (const StatusCase& c : cases) {
    const Answer answer = Chart(c.form);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_NE(answer.body.find(c.shown), std::string::npos) << c.what << "\n" << answer.body;
  }
}

TEST_F(SiteTest, RefusedFormComesBackFilledIn) {
  const Answer answer = Chart("day=07&month=3&year=1968&name=J%C3%A1n&place=Ko%C5%A1ice");
  ASSERT_EQ(answer.status, 422);
  EXPECT_NE(answer.body.find("name=\"name\" value=\"J\xC3\xA1n\""), std::string::npos);
  EXPECT_NE(answer.body.find("name=\"day\" value=\"07\""), std::string::npos);
  EXPECT_NE(answer.body.find("value=\"Ko\xC5\xA1ice\""), std::string::npos);
}

// Every form key with a value that breaks out of an attribute or opens a tag: each page that
// shows the value (the result page's hidden fields, a refusal's form, "Nový výpočet", an
// error's sentence) must show it escaped, and must show it.
TEST_F(SiteTest, InputIsEscapedWhereverItIsShown) {
  const struct {
    std::string encoded;
    std::string escaped;
  } hostiles[] = {
      {"a%22+onfocus%3D%22alert(1)", "a&quot; onfocus=&quot;alert(1)"},
      {"%3Cb%3Ex%3C%2Fb%3E", "&lt;b&gt;x&lt;/b&gt;"},
  };
  for (const auto& hostile : hostiles) {
    for (const FieldRow& field : kFields) {
      const std::string key(field.key);
      std::string form = key == "name" ? "" : "name=jan+novak&";
      form += key + "=" + (key == "name" ? "jan+" : "") + hostile.encoded;
      for (const char* format : {"", "&format=form"}) {
        const Answer answer = Chart(form + format);
        const std::string what = form + format + " (" + std::to_string(answer.status) + ")";
        ExpectNoMarkupFromInput(answer.body, what);
        EXPECT_NE(answer.body.find(hostile.escaped), std::string::npos) << what << answer.body;
      }
    }
    const Answer unknownFormat = Chart("name=jan+novak&format=" + hostile.encoded);
    EXPECT_EQ(unknownFormat.status, 404);
    ExpectNoMarkupFromInput(unknownFormat.body, "format");
    EXPECT_NE(unknownFormat.body.find(hostile.escaped), std::string::npos);
    const Answer filledForm = AnswerWithoutChart("GET", "/", "place=" + hostile.encoded, settings_);
    ExpectNoMarkupFromInput(filledForm.body, "GET /");
    EXPECT_NE(filledForm.body.find(hostile.escaped), std::string::npos);
  }
}

// The result page holds the chart itself and carries the texts in a POSTed form: no address
// on it holds birth data, and what its buttons post gives the chart on the page.
TEST_F(SiteTest, ResultPageCarriesTheChartAndItsTextsInAForm) {
  const std::string typed = std::string(kWorkedExample) + "&place=Ko%C5%A1ice&forecast_year=2030";
  const Answer page = Chart(typed);
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<svg role=\"img\""), std::string::npos);
  for (const char* absent : {"<?xml", "<img", "?day=", "href=\"/chart", "<style", "<script"}) {
    EXPECT_EQ(page.body.find(absent), std::string::npos) << absent;
  }
  // The policy default-src 'self' would refuse a style attribute.
  EXPECT_FALSE(QString::fromStdString(page.body).contains(QRegularExpression("\\sstyle=")));
  const std::string posted = HiddenForm(page.body);
  EXPECT_NE(posted.find("today=20"), std::string::npos) << posted;
  EXPECT_NE(posted.find("place=Ko%C5%A1ice"), std::string::npos) << posted;
  EXPECT_NE(posted.find("forecast_year=2030"), std::string::npos) << posted;

  const Answer svg = Chart(posted + "&format=svg");
  ASSERT_EQ(svg.status, 200);
  EXPECT_EQ(svg.mediaType, "image/svg+xml");
  const std::vector<std::string> drawn = TextElements(svg.body);
  EXPECT_GT(drawn.size(), 100u);
  EXPECT_EQ(TextElements(page.body), drawn);
  EXPECT_EQ(Chart(posted + "&format=png").body,
            Chart(typed + "&today=" + TodayOf(posted) + "&format=png").body);

  const Answer again = Chart(posted + "&format=form");
  EXPECT_EQ(again.status, 200);
  EXPECT_NE(again.body.find("name=\"place\" value=\"Ko\xC5\xA1ice\""), std::string::npos);
  EXPECT_NE(again.body.find("name=\"forecast_year\" value=\"2030\""), std::string::npos);
}

// Every address on a page (href, src, action, formaction), as written.
std::vector<std::string> Addresses(const std::string& page) {
  static const QRegularExpression address(
      "\\s(?:xlink:)?(?:href|src|action|formaction)=\"([^\"]*)\"",
      QRegularExpression::CaseInsensitiveOption);
  std::vector<std::string> addresses;
  for (const QRegularExpressionMatch& match : address.globalMatch(QString::fromStdString(page))) {
    addresses.push_back(match.captured(1).toStdString());
  }
  return addresses;
}

// A browser keeps addresses in its history and a proxy in its log: the pages that carry birth
// data on (the result page's downloads and "Nový výpočet", a refusal's form, the form filled
// in again) post it, and name none of it in an address.
TEST_F(SiteTest, BirthDataIsPostedAndInNoAddress) {
  const std::string rest = "&month=3&year=1968&birth_surname=kral&hour=14%3A30&place=Ko%C5%A1ice";
  const std::string typed = "day=7&name=jan+novak" + rest;
  const struct {
    const char* what;
    std::string form;
    int status;
  } pages[] = {
      {"the result page", typed, 200},
      {"the form again", typed + "&format=form", 200},
      {"a refusal", "day=7x&name=jan+novak" + rest, 422},
  };
  static const QRegularExpression formTag("<form[^>]*>");
  for (const auto& page : pages) {
    const Answer answer = Chart(page.form);
    ASSERT_EQ(answer.status, page.status) << page.what << answer.body;
    const QString body = QString::fromStdString(answer.body);
    int forms = 0;
    for (const QRegularExpressionMatch& form : formTag.globalMatch(body)) {
      ++forms;
      EXPECT_TRUE(form.captured(0).contains("method=\"post\""))
          << page.what << ": " << form.captured(0).toStdString();
    }
    EXPECT_GT(forms, 0) << page.what;
    EXPECT_FALSE(body.contains("formmethod", Qt::CaseInsensitive)) << page.what;
    const std::vector<std::string> addresses = Addresses(answer.body);
    EXPECT_FALSE(addresses.empty()) << page.what;
    for (const std::string& address : addresses) {
      for (const char* birthData : {"1968", "novak", "NOVAK", "kral", "KRAL", "Ko%C5%A1ice",
                                    "Ko\xC5\xA1ice", "14:30", "14%3A30", "day=", "year="}) {
        EXPECT_EQ(address.find(birthData), std::string::npos) << page.what << ": " << address;
      }
    }
  }
}

TEST_F(SiteTest, FilesHaveTheirMediaTypesAndSignatures) {
  const struct {
    const char* format;
    const char* mediaType;
    std::string signature;
  } files[] = {{"png", "image/png", "\x89PNG"},
               {"jpg", "image/jpeg", "\xFF\xD8\xFF"},
               {"pdf", "application/pdf", "%PDF-"},
               {"report", "application/pdf", "%PDF-"}};
  for (const auto& file : files) {
    const Answer answer = Chart(std::string(kWorkedExample) + "&format=" + file.format);
    EXPECT_EQ(answer.status, 200) << file.format;
    EXPECT_EQ(answer.mediaType, file.mediaType);
    EXPECT_TRUE(answer.body.starts_with(file.signature)) << file.format;
  }
}

// The pages are Slovak, and so is the date on the chart, whatever locale the server was
// started in (the tests run in C.UTF-8); the year of the chart keeps it.
TEST_F(SiteTest, TheDateStampIsSlovakWhateverTheLocale) {
  ASSERT_EQ(QLocale::system().toString(QDate(2025, 3, 7), QLocale::ShortFormat), "7 Mar 2025");
  const std::string pinned = std::string(kWorkedExample) + "&today=2025-03-07";
  const struct {
    std::string form;
    const char* stamp;
  } cases[] = {{pinned, "7. 3. 2025"}, {pinned + "&forecast_year=2031", "7. 3. 2031"}};
  for (const auto& c : cases) {
    const Answer json = Chart(c.form + "&format=json");
    ASSERT_EQ(json.status, 200) << json.body;
    EXPECT_EQ(nlohmann::json::parse(json.body).at("values").at("date_stamp"), c.stamp);
    EXPECT_NE(Chart(c.form).body.find(std::string("<dd>") + c.stamp + "</dd>"), std::string::npos)
        << c.form;
  }
}

// A practitioner's file beside a shipped set: the page shows its text, escaped, where both
// have one, and the JSON names where each text came from.
TEST_F(SiteTest, TheSitesTextsOnThePageAndInTheJson) {
  const std::string file =
      testing::ReadWholeFile(std::filesystem::path(NUMCHART_TEST_DATA_DIR) / "own-texts.json");
  settings_.texts.own = TextSet(ReadTextsFile(file).file.entries);
  settings_.texts.shipped = TextSet({{"personal_number", "7-Skusenost", "", "Predvoleny text."},
                                     {"grid2_1", "111", "", "Tri jednotky."}});
  const Answer page = Chart(kWorkedExample);
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(page.body.find("Predvoleny text."), std::string::npos);
  EXPECT_EQ(page.body.find("<script"), std::string::npos);
  EXPECT_NE(page.body.find("<p class=\"text-title\">Moja sedmi\xC4\x8Dka</p><p>Prv\xC3\xBD "
                           "odsek.</p><p>Druh\xC3\xBD odsek\tso &lt;script&gt;alert(&quot;&amp;"
                           "&quot;)&lt;/script&gt; a \xF0\x9F\x99\x82 a \xE2\x80\x8F.</p>"),
            std::string::npos)
      << page.body;
  EXPECT_NE(page.body.find("<p>Tri jednotky.</p>"), std::string::npos);

  const nlohmann::json json =
      nlohmann::json::parse(Chart(std::string(kWorkedExample) + "&format=json").body);
  std::vector<std::string> found;
  for (const auto& text : json.at("interpretations")) {
    found.push_back(text.at("key").get<std::string>() + " " + text.at("value").get<std::string>() +
                    " " + text.at("matched").get<std::string>() + " " +
                    text.at("source").get<std::string>());
  }
  std::vector<std::string> expected{"personal_number 7-Skusenost 7 own",
                                    "life_cycles_1 1. od r.1997 - 29r.: 1(10) 1(10) own",
                                    "grid2_1 111 111 default", "grid2_5   own"};
  expected.insert(expected.end(), 9, "forecast_pinnacle 9(27) 9 own");
  EXPECT_EQ(found, expected);
}

// The result page offers the client report beside the chart's files; it comes as a PDF of the
// chart and the shipped texts of its values.
TEST_F(SiteTest, TheReportIsOfferedAndCarriesTheTexts) {
  const Answer page = Chart(kWorkedExample);
  EXPECT_NE(page.body.find("name=\"format\" value=\"report\">Správa (PDF)</button>"),
            std::string::npos)
      << page.body;
  const Answer report = Chart(std::string(kWorkedExample) + "&format=report");
  ASSERT_EQ(report.status, 200);
  EXPECT_NE(std::ranges::find(report.headers,
                              std::pair<std::string, std::string>(
                                  "Content-Disposition", "attachment; filename=\"sprava.pdf\"")),
            report.headers.end());
  testing::WriteTestFile("sprava.pdf", report.body);
  const std::vector<std::string> pages = testing::PdfPages("sprava.pdf");
  ASSERT_GE(pages.size(), 3u);
  EXPECT_NE(pages[0].find("7.3.1968 - JAN NOVAK (KRAL)"), std::string::npos);
  EXPECT_NE(pages[1].find("Osobnostné číslo: 7-Skusenost"), std::string::npos) << pages[1];
}

constexpr const char* kPartner =
    "partner_day=29&partner_month=2&partner_year=1984&partner_name=Eva+Mrazova"
    "&partner_birth_surname=&partner_hour=14%3A30&partner_place=";

// The partner's seven fields given, all empty: what a browser posts of an unfilled form.
constexpr const char* kNoPartner =
    "&partner_day=&partner_month=&partner_year=&partner_name=&partner_birth_surname="
    "&partner_hour=&partner_place=";

// Without a second person every answer is the one chart's, byte for byte, whether the
// partner's keys are left out or given empty.
TEST_F(SiteTest, AnEmptyPartnerChangesNothing) {
  const std::string pinned = std::string(kWorkedExample) + "&today=2025-03-07";
  for (const char* format :
       {"", "&format=json", "&format=svg", "&format=pdf", "&format=form", "&format=report"}) {
    const Answer alone = Chart(pinned + format);
    const Answer withEmpty = Chart(pinned + kNoPartner + format);
    EXPECT_EQ(alone.status, 200) << format;
    EXPECT_EQ(withEmpty.status, alone.status) << format;
    EXPECT_EQ(withEmpty.mediaType, alone.mediaType) << format;
    EXPECT_EQ(withEmpty.headers, alone.headers) << format;
    if (std::string(format).ends_with("pdf") || std::string(format).ends_with("report")) continue;
    EXPECT_EQ(withEmpty.body, alone.body) << format;
  }
  EXPECT_EQ(Chart(std::string("name=jan") + kNoPartner).body, Chart("name=jan").body);
}

struct PartnerCase {
  const char* what;
  std::string form;
  int status;
  std::string shown;  // a text the page must hold, escaped as on the page
};

// The partner's refusals are the one chart's, named as the partner's; the first person's
// stay as they are; a chart message of either draws the comparison.
TEST_F(SiteTest, ThePartnersRefusalsAndMessages) {
  const std::string first = std::string(kWorkedExample) + "&";
  const PartnerCase cases[] = {
      {"comparison", first + kPartner, 200, "<h1>Porovnanie dvoch osôb</h1>"},
      {"three-digit day", first + "partner_day=123&partner_name=a+b", 422,
       "Partner: Den narodenia ma najviac 2 cislice!"},
      {"no blank in the name", first + "partner_day=1&partner_name=eva", 422,
       "Partner: Zadane vstupne udaje su chybne!"},
      {"a tag character", first + "partner_name=eva+%23m", 422, "Partner: "},
      {"over capacity", first + "partner_name=eva+" + std::string(200, 'x'), 422,
       "Partner: Meno a priezvisko ma najviac 100 znakov!"},
      {"the first person's refusal first", "name=jan&partner_day=123&partner_name=a+b", 422,
       "<p class=\"message\">Zadane vstupne udaje su chybne!</p>"},
      {"the partner's bad hour draws",
       first + "partner_day=1&partner_month=1&partner_year=1990"
               "&partner_name=eva+m&partner_hour=25",
       200, "Partner: Chybne zadana hodina!"},
      {"the first's bad month draws", "day=7&month=13&year=1968&name=a+b&" + std::string(kPartner),
       200, "<p class=\"message\">Chybne zadany mesiac!</p>"},
  };
  for (const PartnerCase& c : cases) {
    const Answer page = Chart(c.form);
    EXPECT_EQ(page.status, c.status) << c.what;
    EXPECT_NE(page.body.find(c.shown), std::string::npos) << c.what << "\n" << page.body;
    const Answer json = Chart(c.form + "&format=json");
    EXPECT_EQ(json.status, c.status) << c.what;
    EXPECT_EQ(json.mediaType, "application/json") << c.what;
    if (c.status == 422) {
      const std::string error = nlohmann::json::parse(json.body).at("error");
      EXPECT_NE(page.body.find("<p class=\"message\">" + error + "</p>"), std::string::npos)
          << c.what << ": " << error;
    }
  }
}

// What was typed of both persons comes back: in the refused form, in the comparison page's
// hidden fields, and in the form that "Nový výpočet" brings.
TEST_F(SiteTest, BothPersonsFieldsRoundTrip) {
  const auto typed = [](const std::string& partnerMonth) {
    return std::string(kWorkedExample) +
           "&forecast_year=2030&partner_day=07&partner_month=" + partnerMonth +
           "&partner_year=1970&partner_name=%C4%BDudmila+%C5%A0%C5%A5astn%C3%A1"
           "&partner_birth_surname=Kov%C3%A1%C4%8Dov%C3%A1&partner_hour=14%3A30"
           "&partner_place=Ko%C5%A1ice";
  };
  const std::vector<std::string> kept{
      "name=\"name\" value=\"jan novak\"",
      "name=\"forecast_year\" value=\"2030\"",
      "name=\"partner_day\" value=\"07\"",
      "name=\"partner_year\" value=\"1970\"",
      "name=\"partner_name\" value=\"\xC4\xBD"
      "udmila \xC5\xA0\xC5\xA5"
      "astn\xC3\xA1\"",
      "name=\"partner_birth_surname\" value=\"Kov\xC3\xA1\xC4\x8Dov\xC3\xA1\"",
      "name=\"partner_hour\" value=\"14:30\"",
      "name=\"partner_place\" value=\"Ko\xC5\xA1ice\"",
  };
  const Answer page = Chart(typed("3"));
  ASSERT_EQ(page.status, 200) << page.body;
  const Answer refused = Chart(typed("3x"));
  ASSERT_EQ(refused.status, 422);
  EXPECT_NE(refused.body.find("Partner: Mesiac narodenia berie iba cislice!"), std::string::npos)
      << refused.body;
  EXPECT_NE(refused.body.find("name=\"partner_month\" value=\"3x\""), std::string::npos);
  const Answer again = Chart(HiddenForm(page.body) + "&format=form");
  ASSERT_EQ(again.status, 200);
  for (const std::string& field : kept) {
    EXPECT_NE(refused.body.find(field), std::string::npos) << "refused: " << field;
    EXPECT_NE(again.body.find(field), std::string::npos) << "again: " << field;
  }
  // A partner's date field left out stays one never focused, as the first person's.
  EXPECT_EQ(HiddenForm(Chart(std::string(kWorkedExample) + "&partner_name=eva+m").body)
                .find("partner_day"),
            std::string::npos);
}

// Both persons' texts on the comparison page and in its form, escaped: a name with quotes is
// drawn, a place with a tag and an ampersand carried on; a name with an ampersand is refused
// and shown escaped.
TEST_F(SiteTest, BothPersonsTextsAreEscaped) {
  const std::string name = "jan+%22novak%22+a%27b";
  const std::string place = "%3Cb%3E+%26+x";
  const struct {
    std::string form;
    const char* placeKey;
  } persons[] = {
      {"day=7&month=3&year=1968&name=" + name + "&place=" + place + "&" + kPartner, "place"},
      {std::string(kWorkedExample) + "&partner_day=1&partner_month=2&partner_year=1990" +
           "&partner_name=" + name + "&partner_place=" + place,
       "partner_place"},
  };
  for (const auto& person : persons) {
    const Answer page = Chart(person.form);
    ASSERT_EQ(page.status, 200) << person.form << page.body;
    ExpectNoMarkupFromInput(page.body, person.form);
    EXPECT_NE(page.body.find(" - JAN &quot;NOVAK&quot;"), std::string::npos) << page.body;
    EXPECT_NE(page.body.find("M.n.: &lt;B&gt; &amp; X</dd>"), std::string::npos) << page.body;
    EXPECT_NE(
        page.body.find(std::string("name=\"") + person.placeKey + "\" value=\"&lt;b&gt; &amp; x\""),
        std::string::npos)
        << page.body;
    EXPECT_FALSE(QString::fromStdString(page.body).contains(QRegularExpression("\\sstyle=")));
    const Answer refused = Chart(person.form + "&format=form");
    EXPECT_NE(refused.body.find("value=\"jan &quot;novak&quot; a'b\""), std::string::npos);
  }
  const Answer ampersand =
      Chart(std::string(kWorkedExample) + "&partner_name=eva+%26+%3Cb%3Em%3C%2Fb%3E");
  EXPECT_EQ(ampersand.status, 422);
  EXPECT_NE(ampersand.body.find("Partner: Znak &amp; v poli Meno a priezvisko nie je dovoleny!"),
            std::string::npos)
      << ampersand.body;
  EXPECT_NE(ampersand.body.find("value=\"eva &amp; &lt;b&gt;m&lt;/b&gt;\""), std::string::npos);
  for (const FieldRow& field : std::span(kFields).first(kPersonFieldCount)) {
    const std::string key(field.key);
    for (const std::string& value : {std::string("%3Cb%3Ex"), std::string("a%22+onfocus%3D%22x")}) {
      const std::string form = std::string(kWorkedExample) + "&partner_name=eva+m&partner_" + key +
                               "=" + (key == "name" ? "eva+" : "") + value;
      for (const char* format : {"", "&format=form"}) {
        const Answer answer = Chart(form + format);
        ExpectNoMarkupFromInput(answer.body, form + format);
      }
    }
  }
}

// The JSON of two persons is the comparison of the two charts made as of one day and for the
// first person's year of the chart.
TEST_F(SiteTest, TheComparisonDocumentOfTwoPersons) {
  const std::string form =
      std::string(kWorkedExample) + "&forecast_year=2031&today=2025-03-07&" + kPartner;
  const Answer answer = Chart(form + "&format=json");
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(answer.mediaType, "application/json");
  const ChartRequest request = *ReadChartRequest(form).request;
  const Today today = TodayOfRequest(request);
  const ComparedCharts expected = CompareCharts(
      MakeWebChart(request.texts, today, settings_).document,
      MakeWebChart(PartnerTexts(request), today, settings_).document, settings_.texts);
  EXPECT_EQ(answer.body, ComparisonDocumentJson(expected));
  const nlohmann::json json = nlohmann::json::parse(answer.body);
  EXPECT_EQ(json.at("persons").at(1).at("input").at("forecast_year"), "2031");
  EXPECT_EQ(json.at("persons").at(1).at("input").at("name"), "Eva Mrazova");
  EXPECT_EQ(json.at("comparison").at("forecast").at(0).at("year"), 2031);

  EXPECT_NE(std::ranges::find(answer.headers, std::pair<std::string, std::string>(
                                                  "Content-Disposition",
                                                  "attachment; filename=\"porovnanie.json\"")),
            answer.headers.end());
}

// Two persons with the same fields: every row the same, every difference 0.
TEST_F(SiteTest, TwoPersonsWithTheSameFieldsCompareCleanly) {
  const std::string same =
      "partner_day=7&partner_month=3&partner_year=1968&partner_name=jan+novak"
      "&partner_birth_surname=kral";
  const Answer answer = Chart(std::string(kWorkedExample) + "&" + same + "&format=json");
  ASSERT_EQ(answer.status, 200) << answer.body;
  const nlohmann::json json = nlohmann::json::parse(answer.body);
  EXPECT_EQ(json.at("persons").at(0).at("values"), json.at("persons").at(1).at("values"));
  int differences = 0;
  for (const auto& row : json.at("comparison").at("rows")) {
    EXPECT_TRUE(row.at("same").get<bool>()) << row;
    if (row.at("difference").is_null()) continue;
    EXPECT_EQ(row.at("difference"), "0") << row;
    ++differences;
  }
  EXPECT_GT(differences, 10);
  EXPECT_EQ(Chart(std::string(kWorkedExample) + "&" + same).status, 200);
}

// The comparison page: both titles, the combined grid inline, the values as a table, the pair
// texts; its downloads are the comparison's.
TEST_F(SiteTest, TheComparisonPageAndItsDownloads) {
  const Answer page = Chart(std::string(kWorkedExample) + "&" + kPartner);
  ASSERT_EQ(page.status, 200) << page.body;
  for (const char* shown :
       {"<dd>7.3.1968 - JAN NOVAK (KRAL)</dd>", "<dd>29.2.1984 - EVA MRAZOVA</dd>",
        "<svg role=\"img\"", "<caption>Čísla oboch osôb, ich súčty a rozdiely</caption>",
        "<th scope=\"row\">Osobnostné číslo</th><td>7-Skusenost</td>",
        "<caption>Spoločná mriežka</caption>", "Prognóza na 9 rokov (osoba / partner)",
        "<h3>Výklad dvojíc</h3>", "<dt>Partneri – Osobnostné číslo: ",
        "name=\"format\" value=\"pdf\"", ">Spoločná mriežka</text>"}) {
    EXPECT_NE(page.body.find(shown), std::string::npos) << shown << "\n" << page.body;
  }
  // The combined grid is the page's own drawing, titled as the page names it ("Spolocna" nowhere).
  for (const char* absent : {"<?xml", "<img", "<style", "<script", "<title>x", "Spolocna"}) {
    EXPECT_EQ(page.body.find(absent), std::string::npos) << absent;
  }
  const std::string posted = HiddenForm(page.body);
  const struct {
    const char* format;
    const char* mediaType;
    std::string signature;
    const char* fileName;
  } files[] = {{"pdf", "application/pdf", "%PDF-", "porovnanie.pdf"},
               {"report", "application/pdf", "%PDF-", "porovnanie-sprava.pdf"},
               {"png", "image/png", "\x89PNG", "porovnanie.png"},
               {"svg", "image/svg+xml", "<?xml", "porovnanie.svg"},
               {"json", "application/json", "{\n  \"persons\": [", "porovnanie.json"}};
  for (const auto& file : files) {
    const Answer answer = Chart(posted + "&format=" + file.format);
    EXPECT_EQ(answer.status, 200) << file.format;
    EXPECT_EQ(answer.mediaType, file.mediaType);
    EXPECT_TRUE(answer.body.starts_with(file.signature)) << file.format;
    EXPECT_NE(std::ranges::find(answer.headers,
                                std::pair<std::string, std::string>(
                                    "Content-Disposition",
                                    std::string("attachment; filename=\"") + file.fileName + "\"")),
              answer.headers.end())
        << file.format;
  }
}

// The page without its inline chart, which writes as the chart does.
std::string OutsideTheChart(std::string page) {
  const std::size_t svg = page.find("<svg");
  if (svg != std::string::npos) page.erase(svg, page.find("</svg>", svg) + 6 - svg);
  return page;
}

struct WordingCase {
  const char* what;
  Answer answer;
  std::vector<std::string> shown;  // texts the page must hold, as written on it
};

// Every page the site serves reads in written Slovak: its own sentences, headings, buttons and
// labels, and the names of the values, while the values stay as the chart shows them. No page
// holds the chart's or the window's wording of any of it outside the chart itself.
TEST_F(SiteTest, EveryPageReadsInWrittenSlovak) {
  const std::string pinned = std::string(kWorkedExample) + "&today=2025-03-07";
  const WordingCase cases[] = {
      {"the form",
       AnswerWithoutChart("GET", "/", "", settings_),
       {"<title>Numerologický horoskop</title>", "<legend>Dátum narodenia:</legend>",
        "<label for=\"Input1\">deň</label>", "<label for=\"I_Rodne\">Rodné priezvisko:</label>",
        "<label for=\"I_Rok\">Rok prognózy:</label>",
        "<label for=\"Partner-I_Rodne\">Rodné priezvisko:</label>",
        "<p class=\"hint\">Nepovinné: s druhou osobou je výsledkom ich porovnanie.</p>",
        "type=\"submit\">Prepočítaj</button>"}},
      {"the result page",
       Chart(pinned),
       {"<h1>Numerologický horoskop</h1>", "Horoskop; jeho hodnoty sú nižšie ako text.",
        "<dt>Údaje narodenia:</dt><dd>7.3.1968 - JAN NOVAK (KRAL)</dd>",
        "<dt>Osobnostné číslo:</dt><dd>7-Skusenost</dd>", "<h3>Deväťročné životné cykly</h3>",
        "<h3>Vrcholy</h3>", "<dt>Úskalia:</dt><dd>4,1,3,3</dd>", "<h3>Mriežky</h3>",
        "<caption>3. mriežka za slobodna</caption>", "<caption>Prognóza na 9 rokov</caption>",
        "<th scope=\"col\">Ročná vibrácia</th>", "<h3>Výklad prognózy</h3>",
        "<dt>Prognóza – ročná vibrácia (2025): ", "aria-label=\"Stiahnuť\"",
        "value=\"pdf\">PDF na tlač</button>", "value=\"form\">Nový výpočet</button>"}},
      {"the comparison page",
       Chart(pinned + "&" + kPartner),
       {"<title>Porovnanie dvoch osôb</title>", "<h1>Porovnanie dvoch osôb</h1>",
        "<p id=\"Popis\">Spoločná mriežka oboch osôb; jej čísla sú nižšie ako text.</p>",
        "<h2 id=\"Hodnoty\">Hodnoty oboch osôb</h2>", "<th scope=\"col\">Súčet</th>",
        "<th scope=\"row\">Karmický súčet</th>", "<caption>Spoločná mriežka</caption>",
        "<th scope=\"col\">Ročná vibrácia</th>", "<h3>Výklad dvojíc</h3>",
        "<dt>Partneri – Osobnostné číslo: ", "value=\"form\">Nový výpočet</button>"}},
      {"an unknown page",
       AnswerWithoutChart("GET", "/nic", "", settings_),
       {"<h1>Nenájdené</h1>", "<p>Taká stránka tu nie je.</p>",
        "<a href=\"/\">Späť na formulár</a>"}},
      {"a method not allowed",
       AnswerWithoutChart("PUT", "/chart", "", settings_),
       {"<h1>Nepovolená metóda</h1>", "<p>Táto adresa túto metódu neberie.</p>"}},
      {"a request not understood",
       Chart("name=a+b&today=2025-13-01"),
       {"<h1>Chybná požiadavka</h1>", "<p>Dátum today má tvar YYYY-MM-DD!</p>"}},
  };
  const std::vector<std::string> chartWording{
      "Numerologicky",  "Prepocitaj", "Datum narodenia", "Rodne priezvisko:",
      "Rok prognozy:",  "Nepovinne",  "Udaje",           "Osobnostne cislo",
      "Karmicky sucet", "Mriezky",    "mriezka",         "cervene",
      "Prognoza",       "Vyklad",     "Sucet",           "osob<",
      "osob;",          "Spolocna",   "Novy vypocet",    "Stiahnut\"",
      "Nenajdene",      "Spat na",    "metoda",          "poziadavka"};
  for (const WordingCase& c : cases) {
    const std::string page = OutsideTheChart(c.answer.body);
    for (const std::string& shown : c.shown) {
      EXPECT_NE(page.find(shown), std::string::npos) << c.what << ": " << shown << "\n" << page;
    }
    for (const std::string& word : chartWording) {
      EXPECT_EQ(page.find(word), std::string::npos) << c.what << ": " << word;
    }
  }
}

TEST(SiteRoutesTest, PagesMethodsAndUnknownPaths) {
  const struct {
    const char* method;
    const char* path;
    int status;
  } routes[] = {
      {"GET", "/", 200},          {"HEAD", "/", 200},        {"GET", "/healthz", 200},
      {"GET", "/style.css", 200}, {"POST", "/", 405},        {"DELETE", "/healthz", 405},
      {"GET", "/nic", 404},       {"GET", "/chart/", 404},   {"GET", "//", 404},
      {"GET", "/offline", 404},   {"POST", "/offline", 405},
  };
  for (const auto& route : routes) {
    EXPECT_EQ(AnswerWithoutChart(route.method, route.path, "", SiteSettings()).status, route.status)
        << route.method << " " << route.path;
  }
  EXPECT_TRUE(AsksForChart("POST", "/chart"));
  EXPECT_TRUE(AsksForChart("GET", "/chart"));
  EXPECT_FALSE(AsksForChart("PUT", "/chart"));
  const Answer notAllowed = AnswerWithoutChart("PUT", "/chart", "", SiteSettings());
  EXPECT_EQ(notAllowed.status, 405);
  ASSERT_EQ(notAllowed.headers.size(), 1u);
  EXPECT_EQ(notAllowed.headers[0].second, "GET, HEAD, POST");
}

// With the offline page the form links it (and without one, as every route test shows, neither
// the link nor the page is there), and /offline answers it as a file to keep.
TEST(SiteRoutesTest, TheOfflinePageIsADownloadTheFormsLink) {
  SiteSettings settings;
  constexpr std::string_view kLink =
      "<a href=\"/offline\" download=\"numchart.html\">Horoskop bez servera</a>";
  EXPECT_EQ(AnswerWithoutChart("GET", "/", "", settings).body.find("/offline"), std::string::npos);
  settings.offlinePage = "<!DOCTYPE html>\n<title>bez servera</title>\n";
  EXPECT_NE(AnswerWithoutChart("GET", "/", "", settings).body.find(kLink), std::string::npos);
  EXPECT_NE(AnswerChart("name=jan", settings).body.find(kLink), std::string::npos)
      << "the refused form";
  const Answer page = AnswerWithoutChart("GET", "/offline", "", settings);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body, settings.offlinePage);
  EXPECT_EQ(page.headers, (std::vector<std::pair<std::string, std::string>>{
                              {"Content-Disposition", "attachment; filename=\"numchart.html\""}}));
}

}  // namespace
}  // namespace numchart
