/*
 * Checks MarkupEscaped and XmlCharacterData against one table of texts. Each text comes with its
 * escaped HTML form and its XML form, and the empty text must give empty results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/MarkupText.h"

namespace numchart {
namespace {

struct MarkupCase {
  std::string text;
  std::string escaped;     // as Qt's toHtmlEscaped() writes it
  std::string xmlEscaped;  // without the control characters XML cannot hold
};

// "&amp;" is escaped again, not recognised as an entity. In the control case, the XML form drops
// \x01, \n and \x1F but keeps the tab and \x7F.
const std::vector<MarkupCase> kMarkupCases{
    {"JAN NOVAK", "JAN NOVAK", "JAN NOVAK"},
    {"A&B<C>\"D\"", "A&amp;B&lt;C&gt;&quot;D&quot;", "A&amp;B&lt;C&gt;&quot;D&quot;"},
    {"o'neil", "o'neil", "o'neil"},
    {"&amp;", "&amp;amp;", "&amp;amp;"},
    {"\xC5\xA0\xC4\xBD"
     "&",
     "\xC5\xA0\xC4\xBD&amp;", "\xC5\xA0\xC4\xBD&amp;"},
    {"A\x01\tB\nC\x1F\x7F", "A\x01\tB\nC\x1F\x7F", "A\tBC\x7F"},
    {"", "", ""},
};

TEST(MarkupTextTest, EscapesMarkupAndLeavesOutWhatXmlCannotHold) {
  for (const MarkupCase& test : kMarkupCases) {
    EXPECT_EQ(MarkupEscaped(test.text), test.escaped) << test.text;
    EXPECT_EQ(XmlCharacterData(test.text), test.xmlEscaped) << test.text;
  }
}

}  // namespace
}  // namespace numchart
