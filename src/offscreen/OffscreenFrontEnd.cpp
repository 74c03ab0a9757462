#include "offscreen/OffscreenFrontEnd.h"

#include <utility>

#include "records/Windows1250.h"

namespace numchart {

OffscreenFrontEnd::OffscreenFrontEnd(const QImage& background, MessageSink messages,
                                     bool recordDrawing)
    : background_(background), messages_(std::move(messages)), recordDrawing_(recordDrawing) {}

Canvas& OffscreenFrontEnd::BeginChart() {
  // A deep copy here, so that runs in other threads never share pixels with this one.
  image_ = background_.copy();
  painter_ = std::make_unique<QImageCanvas>(image_);
  if (!recordDrawing_) return *painter_;
  recorder_ = std::make_unique<RecordingCanvas>(painter_.get());
  return *recorder_;
}

void OffscreenFrontEnd::ShowMessage(const std::string& text) { messages_(Windows1250ToUtf8(text)); }

}  // namespace numchart
