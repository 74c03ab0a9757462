#pragma once

#include <QWidget>

#include "chart/ChartValues.h"

namespace numchart {

// One grid with its sums, drawn as the chart draws it and scaled to the widget's size.
class GridView : public QWidget {
 public:
  GridView(GridValues grid, QWidget* parent);

  const GridValues& Grid() const { return grid_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GridValues grid_;
};

}  // namespace numchart
