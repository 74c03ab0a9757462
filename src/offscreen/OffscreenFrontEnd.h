#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "chart/RecordingCanvas.h"
#include "painting/QImageCanvas.h"
#include "painting/VectorChart.h"
#include "run/Run.h"

namespace numchart {

// A run's front end without a window: the chart is painted on a fresh copy of the given
// background, every drawing call is recorded when asked for, and each message the window
// would show in its box is handed on as UTF-8.
class OffscreenFrontEnd : public RunFrontEnd {
 public:
  using MessageSink = std::function<void(const std::string& utf8)>;

  OffscreenFrontEnd(const QImage& background, MessageSink messages, bool recordDrawing);

  Canvas& BeginChart() override;
  void ShowMessage(const std::string& text) override;

  const QImage& image() const { return image_; }
  std::string DrawList() const { return recorder_ ? recorder_->DrawList() : std::string(); }
  // The recorded drawing calls; none unless recording was asked for.
  ChartCalls Calls() const { return recorder_ ? ChartCalls(recorder_->Calls()) : ChartCalls(); }

 private:
  QImage background_;
  MessageSink messages_;
  bool recordDrawing_;
  QImage image_;
  std::unique_ptr<QImageCanvas> painter_;
  std::unique_ptr<RecordingCanvas> recorder_;
};

}  // namespace numchart
