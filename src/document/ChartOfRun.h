#pragma once

#include <exception>
#include <string>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "document/ChartDocument.h"
#include "run/FieldErrors.h"

namespace numchart {

// A chart one run made for a page: whether it was drawn, the run's messages, the label under
// it, its drawing recorded (all its SVG and PDF are made of) and its document.
struct ChartOfRun {
  enum class State { kChart, kRefused, kFailed } state = State::kFailed;
  std::vector<std::string> messages;  // UTF-8, in the order the run gave them
  std::string label;                  // "Uskalia: 4,1,3,3", UTF-8
  std::vector<RecordingCanvas::Call> calls;
  ChartDocument document;
};

// The chart the drawing makes; a field the run refuses, or any failure, leaves a fresh chart
// whose one message says why. Never throws.
template <typename Chart, typename Drawing>
Chart ChartOrWhyNot(Drawing draw) {
  Chart chart;
  try {
    draw(chart);
  } catch (const FieldRefusal& error) {
    chart = Chart();
    chart.state = Chart::State::kRefused;
    chart.messages.push_back(error.what());
  } catch (const std::exception& error) {
    chart = Chart();
    chart.messages.push_back(error.what());
  }
  return chart;
}

}  // namespace numchart
