// The answers of the site to chart requests, without HTTP: statuses, refusals shown in the
// form, and no input reflected without escaping.
#include "server/Site.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "painting/Background.h"

namespace numchart {
namespace {

class SiteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "site_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
  }
  void SetUp() override {
    directory_ = std::filesystem::current_path() / "short-lived";
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    settings_ = {MakeBackground(), directory_};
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

TEST_F(SiteTest, InputIsEscapedWhereverItIsShown) {
  const std::string hostile = "%3Cscript%3Ealert(1)%3C%2Fscript%3E%22%3E%3Cimg";
  for (const std::string& form :
       {"name=" + hostile, "name=a+b&place=" + hostile, "name=a+b&hour=" + hostile}) {
    const Answer answer = Chart(form);
    EXPECT_EQ(answer.body.find("<script"), std::string::npos) << answer.body;
    EXPECT_EQ(answer.body.find("\"><img"), std::string::npos) << answer.body;
  }
  const Answer form = AnswerWithoutChart("GET", "/", "name=" + hostile);
  EXPECT_EQ(form.body.find("<script"), std::string::npos);
  EXPECT_NE(form.body.find("&lt;script&gt;"), std::string::npos);
}

TEST_F(SiteTest, ResultPageLinksShowOneChartOfOneDay) {
  const Answer page = Chart(kWorkedExample);
  ASSERT_EQ(page.status, 200);
  for (const char* link : {"format=png", "format=pdf", "format=jpg"}) {
    EXPECT_NE(page.body.find(link), std::string::npos) << link;
  }
  // The date the page was made on goes into every link, so that all show the same chart.
  EXPECT_NE(page.body.find("today=20"), std::string::npos);
  EXPECT_NE(page.body.find("width=\"640\" height=\"480\""), std::string::npos);
}

TEST_F(SiteTest, FilesHaveTheirMediaTypesAndSignatures) {
  const struct {
    const char* format;
    const char* mediaType;
    std::string signature;
  } files[] = {{"png", "image/png", "\x89PNG"},
               {"jpg", "image/jpeg", "\xFF\xD8\xFF"},
               {"pdf", "application/pdf", "%PDF-"}};
  for (const auto& file : files) {
    const Answer answer = Chart(std::string(kWorkedExample) + "&format=" + file.format);
    EXPECT_EQ(answer.status, 200) << file.format;
    EXPECT_EQ(answer.mediaType, file.mediaType);
    EXPECT_TRUE(answer.body.starts_with(file.signature)) << file.format;
  }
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
