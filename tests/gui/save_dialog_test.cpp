#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <memory>

#include "window/PicturePreview.h"
#include "window/SavePictureDialog.h"

namespace numchart {
namespace {

QImage Filled(QSize size, Qt::GlobalColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// The colour in the middle of what the preview shows, or an invalid colour when it is empty.
QColor ShownColour(const PicturePreview& preview) {
  const QImage shown = preview.pixmap().toImage();
  if (shown.isNull()) return {};
  return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

// JPEG moves colours a little.
bool Near(const QColor& shown, Qt::GlobalColor expected) {
  const QColor wanted(expected);
  return shown.isValid() && std::abs(shown.red() - wanted.red()) < 16 &&
         std::abs(shown.green() - wanted.green()) < 16 &&
         std::abs(shown.blue() - wanted.blue()) < 16;
}

TEST(ReadPreviewPictureTest, PicturesFitTheBoxAndOtherFilesGiveNothing) {
  QDir directory(QDir::current().filePath("read"));
  directory.removeRecursively();
  ASSERT_TRUE(directory.mkpath("folder"));
  ASSERT_TRUE(Filled({640, 480}, Qt::red).save(directory.filePath("chart.jpg")));
  ASSERT_TRUE(Filled({100, 400}, Qt::blue).save(directory.filePath("tall.png")));
  ASSERT_TRUE(Filled({50, 20}, Qt::green).save(directory.filePath("small.png")));
  QFile text(directory.filePath("notes.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no picture here\n");
  text.close();

  struct Case {
    const char* name;
    QSize shown;  // 0 x 0: no picture
  };
  const std::array<Case, 6> kCases{{
      {"chart.jpg", {194, 146}},
      {"tall.png", {36, 146}},
      {"small.png", {50, 20}},  // never enlarged
      {"notes.jpg", {0, 0}},
      {"folder", {0, 0}},
      {"missing.jpg", {0, 0}},
  }};
  for (const Case& file : kCases) {
    const QImage picture = ReadPreviewPicture(directory.filePath(file.name), {196, 146});
    EXPECT_EQ(picture.size(), file.shown) << file.name;
  }
}

// The real dialog over a folder with a picture in the filter (red), one outside it that can
// only be typed (blue), a file that only looks like a picture, and a subfolder.
class SaveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_.setPath(QDir::current().filePath(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    directory_.removeRecursively();
    ASSERT_TRUE(directory_.mkpath("a-folder"));
    ASSERT_TRUE(Filled({640, 480}, Qt::red).save(directory_.filePath("red.jpg")));
    ASSERT_TRUE(Filled({320, 240}, Qt::blue).save(directory_.filePath("blue.png")));
    QFile fake(directory_.filePath("fake.jpg"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a picture\n");
    fake.close();

    dialog_.reset(MakeSavePictureDialog(nullptr));
    dialog_->setDirectory(directory_);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    preview_ = dialog_->findChild<PicturePreview*>();
    ASSERT_NE(preview_, nullptr);
    // The list shows in detail or in list mode: the one that is visible.
    for (const char* name : {"treeView", "listView"}) {
      auto* view = dialog_->findChild<QAbstractItemView*>(QString::fromLatin1(name));
      if (view != nullptr && view->isVisible()) view_ = view;
    }
    ASSERT_NE(view_, nullptr);
    // The file system model fills the list from a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([this] { return IndexOf("red.jpg").isValid(); }));
  }

  QModelIndex IndexOf(const QString& name) const {
    const QAbstractItemModel* model = view_->model();
    for (int row = 0; row < model->rowCount(view_->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, 0, view_->rootIndex());
      if (index.data().toString() == name) return index;
    }
    return {};
  }

  // As Ctrl with the arrow keys moves the current entry without selecting it.
  void MakeCurrent(const QString& name) const {
    const QModelIndex index = IndexOf(name);
    ASSERT_TRUE(index.isValid()) << name.toStdString();
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }

  void Click(const QString& name) const {
    const QModelIndex index = IndexOf(name);
    ASSERT_TRUE(index.isValid()) << name.toStdString();
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->visualRect(index).center());
  }

  void TypeName(const QString& name) const {
    auto* edit = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
  }

  QDir directory_;
  std::unique_ptr<QFileDialog> dialog_;
  PicturePreview* preview_ = nullptr;
  QAbstractItemView* view_ = nullptr;
};

TEST_F(SaveDialogTest, TheDialogOffersItsFiltersAndAsksNothingBeforeReplacing) {
  EXPECT_EQ(dialog_->nameFilters(),
            (QStringList{"JPEG Image File (*.jpg)", "PDF (*.pdf)", "SVG (*.svg)"}));
  EXPECT_EQ(dialog_->selectedNameFilter(), "JPEG Image File (*.jpg)");
  EXPECT_EQ(dialog_->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog_->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_TRUE(dialog_->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(dialog_->defaultSuffix().isEmpty());
  // The preview is big enough to tell a chart and sits right of the list.
  EXPECT_GE(preview_->width(), 160);
  EXPECT_GE(preview_->height(), 120);
  EXPECT_TRUE(preview_->isVisible());
  const QPoint listRight = view_->mapTo(dialog_.get(), QPoint(view_->width(), 0));
  EXPECT_GE(preview_->mapTo(dialog_.get(), QPoint(0, 0)).x(), listRight.x());
}

TEST_F(SaveDialogTest, TheCurrentFileOfTheListIsShownAndAFolderShowsNothing) {
  EXPECT_FALSE(ShownColour(*preview_).isValid());
  MakeCurrent("red.jpg");
  EXPECT_TRUE(Near(ShownColour(*preview_), Qt::red));
  MakeCurrent("a-folder");
  EXPECT_FALSE(ShownColour(*preview_).isValid());
  MakeCurrent("fake.jpg");
  EXPECT_FALSE(ShownColour(*preview_).isValid());
}

TEST_F(SaveDialogTest, AFileSelectedByAClickIsShown) {
  Click("red.jpg");
  EXPECT_TRUE(Near(ShownColour(*preview_), Qt::red));
  Click("a-folder");
  EXPECT_FALSE(ShownColour(*preview_).isValid());
}

// The window hands the dialog the last name before it opens again.
TEST_F(SaveDialogTest, TheNameOfferedOnOpeningIsShown) {
  dialog_->hide();
  dialog_->selectFile(directory_.filePath("blue.png"));
  dialog_->show();
  EXPECT_TRUE(Near(ShownColour(*preview_), Qt::blue));
}

TEST_F(SaveDialogTest, AFileNamedByTypingIsShownWhateverTheFilter) {
  struct Case {
    const char* typed;
    Qt::GlobalColor shown;  // Qt::transparent: nothing
  };
  const std::array<Case, 5> kCases{{
      {"blue.png", Qt::blue},
      {"fake.jpg", Qt::transparent},
      {"red.jpg", Qt::red},
      {"a-folder", Qt::transparent},
      {"new-chart", Qt::transparent},
  }};
  for (const Case& typing : kCases) {
    SCOPED_TRACE(typing.typed);
    TypeName(QString::fromLatin1(typing.typed));
    if (typing.shown == Qt::transparent) {
      EXPECT_FALSE(ShownColour(*preview_).isValid());
    } else {
      EXPECT_TRUE(Near(ShownColour(*preview_), typing.shown));
    }
  }
}

}  // namespace
}  // namespace numchart
