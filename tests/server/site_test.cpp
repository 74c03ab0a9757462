// The answers of the site to chart requests, without HTTP: statuses, refusals shown in the
// form, and no input reflected without escaping.
#include "server/Site.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <filesystem>
#include <string>
#include <vector>

#include "painting/Background.h"
#include "run/FieldTable.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"
#include "texts/ShippedTexts.h"

namespace numchart {
namespace {

class SiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::current_path() / "short-lived";
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    settings_ = {MakeBackground(), directory_, {{}, LoadShippedTexts().texts}};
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
      {"worked example", kWorkedExample, 200, "Uskalia: 4,1,3,3"},
      {"bad month still draws", "day=7&month=13&year=1968&name=a+b", 200, "Chybne zadany mesiac!"},
      {"no blank in the name", "day=7&month=3&year=1968&name=jan", 422,
       "Zadane vstupne udaje su chybne!"},
      {"a tag character", "name=jan+%23novak", 422, "nie je dovoleny!"},
      {"not windows-1250", "name=jan+%D0%B6", 422, "windows-1250"},
      {"over capacity", "name=jan+" + std::string(200, 'x'), 422, "najviac 100 znakov!"},
      {"date not digits", "day=7a&name=a+b", 422, "Den narodenia berie iba cislice!"},
      {"three-digit day", "day=123&name=a+b", 422, "najviac 2 cislice!"},
      {"repeated key", "name=a+b&name=c+d", 400, "viackrat"},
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
// shows the value (the result page's hidden fields, a refusal's form, "Novy vypocet", an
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
    for (const FieldSpec& field : kFields) {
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
    const Answer filledForm = AnswerWithoutChart("GET", "/", "place=" + hostile.encoded);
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
// data on (the result page's downloads and "Novy vypocet", a refusal's form, the form filled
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

// The result page offers the client report beside the chart's files; it comes as a PDF of the
// chart and the shipped texts of its values.
TEST_F(SiteTest, TheReportIsOfferedAndCarriesTheTexts) {
  const Answer page = Chart(kWorkedExample);
  EXPECT_NE(page.body.find("name=\"format\" value=\"report\">Sprava (PDF)</button>"),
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
  EXPECT_NE(pages[1].find("Osobnostne cislo: 7-Skusenost"), std::string::npos) << pages[1];
}

TEST(SiteRoutesTest, PagesMethodsAndUnknownPaths) {
  const struct {
    const char* method;
    const char* path;
    int status;
  } routes[] = {
      {"GET", "/", 200},          {"HEAD", "/", 200},      {"GET", "/healthz", 200},
      {"GET", "/style.css", 200}, {"POST", "/", 405},      {"DELETE", "/healthz", 405},
      {"GET", "/nic", 404},       {"GET", "/chart/", 404}, {"GET", "//", 404},
  };
  for (const auto& route : routes) {
    EXPECT_EQ(AnswerWithoutChart(route.method, route.path, "").status, route.status)
        << route.method << " " << route.path;
  }
  EXPECT_TRUE(AsksForChart("POST", "/chart"));
  EXPECT_TRUE(AsksForChart("GET", "/chart"));
  EXPECT_FALSE(AsksForChart("PUT", "/chart"));
  const Answer notAllowed = AnswerWithoutChart("PUT", "/chart", "");
  EXPECT_EQ(notAllowed.status, 405);
  ASSERT_EQ(notAllowed.headers.size(), 1u);
  EXPECT_EQ(notAllowed.headers[0].second, "GET, HEAD, POST");
}

}  // namespace
}  // namespace numchart
