#pragma once

#include <string>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "run/Run.h"

namespace numchart::testing {

// A front end that records what a run asks of it: the drawing, the messages, the end.
struct RecordingFrontEnd : RunFrontEnd {
  Canvas& BeginChart() override {
    canvas = RecordingCanvas();
    ++chartsBegun;
    return canvas;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void RequestQuit() override { ++quitRequests; }

  RecordingCanvas canvas;
  std::vector<std::string> messages;
  int chartsBegun = 0;
  int quitRequests = 0;
};

// Born 7.3.1968, "JAN NOVAK", birth surname "KRAL", no hour, no place.
inline RunFields WorkedExampleFields() {
  RunFields fields;
  fields.day = "7";
  fields.month = "3";
  fields.year = "1968";
  fields.fullName = "JAN NOVAK";
  fields.birthSurname = "KRAL";
  return fields;
}

}  // namespace numchart::testing
