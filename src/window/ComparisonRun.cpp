/*
 * Makes each of two persons' texts into a chart document with an offscreen run, then compares the
 * two documents. ComparePersons fixes one day and one forecast year for both persons, then calls
 * DocumentOfPerson for the first person and then the second. Each run collects its messages in a
 * vector, passes them to the sink with a prefix and also keeps them in the document. The first
 * refusal ends the comparison, so the second person is not run when the first is refused.
 */
#include "window/ComparisonRun.h"

#include <utility>
#include <vector>

#include "document/DocumentOfRun.h"
#include "offscreen/LocaleToday.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "run/FieldErrors.h"
#include "run/Today.h"

namespace numchart {
namespace {

using MessageSink = std::function<void(const QString&)>;

// One person's chart document, or nothing when the texts are refused; the run's messages are
// shown, after the prefix, before it returns.
std::optional<ChartDocument> DocumentOfPerson(const FieldTexts& texts, const Today& today,
                                              const QImage& background, const TextLibrary& library,
                                              const QString& prefix,
                                              const MessageSink& showMessage) {
  std::vector<std::string> messages;
  try {
    const RunFields fields = ToRunFields(texts, FieldNaming::kCaption);
    OffscreenFrontEnd frontEnd(
        background, [&messages](const std::string& message) { messages.push_back(message); }, true);
    const RunResult result = RunOffscreen(fields, today, frontEnd);
    // These are shown before the refusal check, so a refused run's messages still reach the sink.
    for (const std::string& message : messages) {
      showMessage(prefix + QString::fromStdString(message));
    }
    if (result.refused) return std::nullopt;
    const ChartCalls calls = frontEnd.Calls();
    // The messages are moved into the document only after the loop above has shown them.
    return DocumentOfRun(texts, result, calls, std::move(messages), library);
  } catch (const FieldRefusal& refusal) {
    showMessage(prefix + QString::fromStdString(refusal.what()));
    return std::nullopt;
  }
}

}  // namespace

std::optional<ComparedCharts> ComparePersons(const ComparisonInput& input, const QImage& background,
                                             const TextLibrary& library,
                                             const MessageSink& showMessage) {
  const Today today = TodayInLocale(input.day);
  std::array<std::optional<ChartDocument>, 2> documents;
  for (std::size_t person = 0; person < documents.size(); ++person) {
    FieldTexts texts = input.persons[person];
    // The shared year of the chart replaces whatever year each person's texts held.
    texts.forecastYear = input.yearOfChart;
    documents[person] = DocumentOfPerson(
        texts, today, background, library,
        person == 0 ? QString() : QString::fromUtf8(kPartnerMessageOpening), showMessage);
    if (!documents[person]) return std::nullopt;
  }
  return CompareCharts(std::move(*documents[0]), std::move(*documents[1]), library);
}

}  // namespace numchart
