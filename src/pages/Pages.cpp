#include "pages/Pages.h"

#include <span>

#include "pages/HtmlPage.h"
#include "pages/PartnerFields.h"
#include "run/FieldTable.h"

namespace numchart {
namespace {

std::string Input(const char* id, const char* name, const std::string& value, const char* extra) {
  return std::string("<input id=\"") + id + "\" name=\"" + name + "\" value=\"" +
         HtmlEscaped(value) + "\" " + extra + ">";
}

constexpr const char* kDigits = "inputmode=\"numeric\" pattern=\"[0-9]*\" autocomplete=\"off\"";

std::string Attributes(const FieldRow& field) {
  if (!TakesDigitsOnly(field)) return "autocomplete=\"off\"";
  const std::string length = std::to_string(field.maxLength);
  return std::string(kDigits) + " maxlength=\"" + length + "\" size=\"" + length + "\"";
}

// How a person's inputs are named: the first person's by the field table, the second's after
// an opening of their own.
struct Naming {
  std::string_view idOpening;
  std::string_view keyOpening;
};

constexpr Naming kFirstPerson{"", ""};
constexpr Naming kPartner{"Partner-", kPartnerKeyOpening};

std::string LabelledInput(const FieldTexts& texts, const FieldRow& field, const Naming& naming) {
  const std::string id = std::string(naming.idOpening) + std::string(field.objectName);
  const std::string name = std::string(naming.keyOpening) + std::string(field.key);
  return "<label for=\"" + id + "\">" + std::string(field.labelHeading) + "</label>" +
         Input(id.c_str(), name.c_str(), TextOf(texts, field), Attributes(field).c_str());
}

// The date of birth as one group of three parts, then the other fields, each on its line.
std::string FieldInputs(const FieldTexts& texts, std::span<const FieldRow> fields,
                        const Naming& naming) {
  std::string html = "<fieldset class=\"date\">\n<legend>Dátum narodenia:</legend>\n";
  for (const FieldRow& field : fields) {
    if (field.kind == FieldKind::kDate) {
      html += "<span class=\"part\">" + LabelledInput(texts, field, naming) + "</span>\n";
    }
  }
  html += "</fieldset>\n";
  for (const FieldRow& field : fields) {
    if (field.kind != FieldKind::kDate) {
      html += "<p class=\"field\">" + LabelledInput(texts, field, naming) + "</p>\n";
    }
  }
  return html;
}

// The second person, whom nothing needs: with one, the answer is the comparison of the two.
std::string PartnerInputs(const std::optional<FieldTexts>& partner) {
  return "<fieldset class=\"partner\">\n<legend><h2>Partner</h2></legend>\n"
         "<p class=\"hint\">Nepovinné: s druhou osobou je výsledkom ich porovnanie.</p>\n" +
         FieldInputs(partner.value_or(FieldTexts()), kPartnerFields, kPartner) + "</fieldset>\n";
}

// The chart without a server, offered as a file to keep: nothing typed there leaves the device.
constexpr std::string_view kOfflineLink =
    "<p class=\"offline\"><a href=\"/offline\" download=\"numchart.html\">Horoskop bez "
    "servera</a>: jeden súbor, ktorý horoskop vypočíta v prehliadači na vašom zariadení, aj bez "
    "siete; nič z toho, čo doň napíšete, neodchádza inam.</p>\n";

}  // namespace

std::string FormPage(const FieldTexts& texts, const std::optional<FieldTexts>& partner,
                     const std::vector<std::string>& messages, bool linksOfflinePage) {
  return HtmlPage(kChartPageTitle,
                  "<h1>" + std::string(kChartPageTitle) + "</h1>\n" + MessagesHtml(messages) +
                      "<form method=\"post\" action=\"/chart\" accept-charset=\"UTF-8\">\n" +
                      FieldInputs(texts, kFields, kFirstPerson) + PartnerInputs(partner) +
                      "<input type=\"hidden\" name=\"format\" value=\"html\">\n"
                      "<p class=\"run\"><button id=\"Spust\" type=\"submit\">Prepočítaj</button>"
                      "</p>\n</form>\n" +
                      std::string(linksOfflinePage ? kOfflineLink : ""));
}

std::string MessagePage(std::string_view title, std::string_view text) {
  return HtmlPage(title, "<h1>" + HtmlEscaped(title) + "</h1>\n<p>" + HtmlEscaped(text) +
                             "</p>\n<p><a href=\"/\">Späť na formulár</a></p>\n");
}

}  // namespace numchart
