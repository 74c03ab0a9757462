#include "cli/CliRun.h"

#include <stdlib.h>

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/FieldChecks.h"
#include "app/JpegWriter.h"
#include "app/Run.h"
#include "app/Today.h"
#include "chart/Background.h"
#include "chart/QImageCanvas.h"
#include "chart/RecordingCanvas.h"
#include "cli/CliOptions.h"
#include "records/RecordFiles.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

constexpr std::string_view kVersion = "numchart-cli 0.1.0";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RefusedInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Paints the chart offscreen and records every drawing call; the messages the window would
// show in its boxes go to standard error, one line each.
class CliFrontEnd : public RunFrontEnd {
 public:
  Canvas& BeginChart() override {
    image_ = MakeBackground();
    painter_ = std::make_unique<QImageCanvas>(image_);
    recorder_ = std::make_unique<RecordingCanvas>(painter_.get());
    return *recorder_;
  }
  void ShowMessage(const std::string& text) override {
    std::cerr << Windows1250ToUtf8(text) << '\n';
  }
  const QImage& image() const { return image_; }
  std::string DrawList() const { return recorder_ ? recorder_->DrawList() : std::string(); }

 private:
  QImage image_;
  std::unique_ptr<QImageCanvas> painter_;
  std::unique_ptr<RecordingCanvas> recorder_;
};

enum class PictureFormat { kNone, kJpeg, kPng };

PictureFormat PictureFormatOf(const std::string& path) {
  if (path.empty()) return PictureFormat::kNone;
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".jpg" || extension == ".jpeg") return PictureFormat::kJpeg;
  if (extension == ".png") return PictureFormat::kPng;
  throw UsageError("Volba --output berie subor .jpg, .jpeg alebo .png!");
}

Today TodayOf(const std::string& text) {
  if (text.empty()) return TodayFrom(QDate::currentDate());
  const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
  if (!date.isValid()) throw UsageError("Volba --today berie datum v tvare YYYY-MM-DD!");
  return TodayFrom(date);
}

void WritePicture(const QImage& image, const std::string& path, PictureFormat format) {
  if (format == PictureFormat::kJpeg) SaveJpegFile(image, path);
  if (format == PictureFormat::kPng && !image.save(QString::fromStdString(path), "PNG")) {
    throw FileError("Subor " + path + " sa neda zapisat!");
  }
}

// A private directory for the short-lived files, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numchart-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw FileError("Docasny priecinok sa neda vytvorit: " + pattern + "!");
    }
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string DateField(const std::optional<std::string>& value, const char* option) {
  if (!value) return "";
  if (value->find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError("Volba " + std::string(option) + " berie iba cislice!");
  }
  return NormaliseDateText(*value);
}

std::string TextField(const std::string& utf8, const char* caption) {
  ConversionResult converted = Utf8ToWindows1250(utf8);
  if (!converted.ok) {
    throw RefusedInput("Znak \"" + converted.offending + "\" v poli " + caption +
                       " sa neda zapisat v kodovani windows-1250!");
  }
  return converted.text;
}

RunFields FieldsFrom(const CliOptions& options) {
  RunFields fields;
  fields.day = DateField(options.day, "--day");
  fields.month = DateField(options.month, "--month");
  fields.year = DateField(options.year, "--year");
  fields.fullName = TextField(options.name, "Meno a priezvisko");
  fields.birthSurname = TextField(options.birthSurname, "Rodne priezvisko");
  fields.hour = TextField(options.hour, "Hodina PCH");
  fields.place = TextField(options.place, "Miesto narodenia");
  return fields;
}

// Writes bytes unchanged to a file, or to standard output for "-"; nothing for no path.
void WriteOutput(const std::string& path, std::string_view bytes) {
  if (path.empty()) return;
  if (path == "-") {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw FileError("Subor " + path + " sa neda zapisat!");
}

// Standard error carries the program's own messages, one a line: Qt's notes about its
// environment stay out of it, its errors do not.
void QtMessagesBelowCriticalDropped(QtMsgType type, const QMessageLogContext&,
                                    const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// Qt paints offscreen unless the caller chose a platform, so no display is needed.
std::unique_ptr<QGuiApplication> StartQt(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtMessagesBelowCriticalDropped);
  return std::make_unique<QGuiApplication>(argc, argv);
}

int Run(const CliOptions& options, int& argc, char** argv) {
  const RunFields fields = FieldsFrom(options);
  const PictureFormat format = PictureFormatOf(options.outputPath);
  const Today today = TodayOf(options.today);
  const auto application = StartQt(argc, argv);
  RunContext context;
  CliFrontEnd frontEnd;
  TemporaryDirectory directory;
  const RunResult result =
      PerformRun(context, fields, {directory.path(), today.year, today.stamp}, frontEnd);
  if (result.refused) return kStatusRefused;
  WriteOutput(options.recordsPath, result.recordStream);
  WriteOutput(options.vydataPath, result.vydata);
  WriteOutput(options.bufferPath, result.finalBuffer);
  WriteOutput(options.drawListPath, frontEnd.DrawList());
  WriteOutput(options.labelPath, Windows1250ToUtf8(result.label) + "\n");
  WritePicture(frontEnd.image(), options.outputPath, format);
  return result.inputMessages ? kStatusInputMessages : kStatusDone;
}

}  // namespace

int RunCli(int argc, char** argv) {
  const CliParse parse = ParseCliArguments(argc, argv);
  try {
    if (parse.error) throw UsageError(*parse.error);
    if (parse.options.help) {
      std::cout << kCliUsage;
      return kStatusDone;
    }
    if (parse.options.version) {
      std::cout << kVersion << '\n';
      return kStatusDone;
    }
    return Run(parse.options, argc, argv);
  } catch (const UsageError& error) {
    std::cerr << error.what() << '\n' << kCliUsage;
    return kStatusUsage;
  } catch (const RefusedInput& error) {
    std::cerr << error.what() << '\n';
    return kStatusRefused;
  } catch (const FileError& error) {
    std::cerr << error.what() << '\n';
    return kStatusIoError;
  }
}

}  // namespace numchart
