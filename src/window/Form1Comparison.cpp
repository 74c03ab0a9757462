#include <QDate>
#include <QLabel>
#include <QScreen>
#include <exception>
#include <utility>

#include "window/ComparisonRun.h"
#include "window/ComparisonWindow.h"
#include "window/Form1.h"
#include "window/KartotekaDialog.h"
#include "window/ReportTexts.h"

namespace numchart {

// The chart on screen, stored or not, beside a person chosen in "Kartoteka", both for the year
// of the chart on screen.
void Form1::PorovnajSClick() {
  if (!chartTexts_ || Image->isHidden()) {
    ShowError(QStringLiteral("Na obrazovke nie je horoskop, ktory by sa dal porovnat!"));
    return;
  }
  WorkKartoteka(KartotekaUse::kChooseSecond, [this](const KartotekaDialog& dialog) {
    if (!dialog.Chosen()) return;
    ShowComparison({{*chartTexts_, dialog.Chosen()->entry.texts},
                    chartTexts_->forecastYear,
                    QDate::currentDate()});
  });
}

// Each person's messages are shown as for a chart of one; the comparison opens in a window of
// its own, which stays open beside this one until it is closed.
void Form1::ShowComparison(const ComparisonInput& input) {
  try {
    const ReportTexts texts = TextsOfReport(ShippedTextSet());
    std::optional<ComparedCharts> charts = ComparePersons(
        input, background_, texts.library, [this](const QString& message) { ShowText(message); });
    if (!charts) return;
    auto* window = new ComparisonWindow(
        std::move(*charts), [this](const QString& message) { ShowError(message); }, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // On the screen's middle rather than over this window, whose size is its own.
    window->move(screen()->availableGeometry().center() - window->rect().center());
    window->show();
    window->activateWindow();
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

}  // namespace numchart
