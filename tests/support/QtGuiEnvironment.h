#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace numchart::testing {

// The application object that fonts and painting need, for the whole test program.
class QtGuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = new QGuiApplication(argc_, argv_); }
  void TearDown() override { delete app_; }

 private:
  static inline int argc_ = 1;
  static inline char arg0_[] = "numchart_test";
  static inline char* argv_[] = {arg0_, nullptr};
  QGuiApplication* app_ = nullptr;
};

}  // namespace numchart::testing
