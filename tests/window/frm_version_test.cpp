// The About box: its layout and colours, its one way to close, its focus and placement.
#include "window/dialogs/frm_version.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/window/dialog_test_tools.h"

namespace {

struct LabelCase {
  const char* name;
  QRect place;
  const char* text;
  double points;  // or, where negative, the size in pixels
  bool bold;
  QColor colour;
  Qt::Alignment horizontal;
};

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Panel(192, 255, 255);
const QColor Outline(255, 255, 192);

// At 96 dots per inch 15.75 points make 15.75 * 96 / 72 = 21 pixels, the full height of the boxes
// of Label1 and Label7.
const LabelCase Version_Labels[] = {
    {"Label2", {96, 12, 117, 13}, "Pairmindゲーム", 9, false, Blue, Qt::AlignLeft},
    {"Label1", {96, 24, 209, 21}, "Pairmind", 15.75, true, Black, Qt::AlignLeft},
    {"Label7", {124, 44, 209, 21}, "Ver 1.01", 15.75, true, Red, Qt::AlignRight},
    {"Label3",
     {8, 84, 217, 13},
     "Copyright (C) 2026 Pairmind project",
     9,
     false,
     Black,
     Qt::AlignLeft},
    {"Label4",
     {8, 104, 333, 9},
     "このプログラムは MIT ライセンスのフリーソフトウェアです。",
     -9,  // the box's own height: glyphs of 8.25 points do not fit it
     false,
     Black,
     Qt::AlignLeft},
    {"Label5", {36, 132, 73, 17}, "Pairmind", 12, false, Blue, Qt::AlignLeft},
    {"Label6", {108, 136, 121, 13}, "Pairmind bug tracker", 9, false, Blue, Qt::AlignLeft},
};

class VersionBoxTest : public testing::Test {
 protected:
  VersionBoxTest() { owner.setGeometry(150, 100, 678, 527); }
  QWidget owner;
};

// The limits also take in the blended edges of the letters: halfway between Red and Panel lies
// about 223, 127, 127, which still counts, while Panel itself fails on green and blue.
bool Is_Red_Ink(QColor c) { return c.red() > 160 && c.green() < 130 && c.blue() < 130; }

}  // namespace

TEST_F(VersionBoxTest, EveryElementHasItsPlaceTextFontAndColour) {
  frm_Version box(&owner);
  EXPECT_EQ(box.minimumSize(), QSize(345, 165));
  EXPECT_EQ(box.maximumSize(), QSize(345, 165));
  EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
  for (const LabelCase& c : Version_Labels) {
    SCOPED_TRACE(c.name);
    const auto& label = Child<QLabel>(box, c.name);
    EXPECT_EQ(label.geometry(), c.place);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("IPAPGothic"));
    // A font set in pixels has no point size and pointSizeF() gives -1, so a negative entry is
    // compared with pixelSize() instead: -9 stands for 9 pixels.
    if (c.points > 0) {
      EXPECT_DOUBLE_EQ(label.font().pointSizeF(), c.points);
    } else {
      EXPECT_EQ(label.font().pixelSize(), -c.points);
    }
    EXPECT_EQ(label.font().bold(), c.bold);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), c.colour);
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
  }
  EXPECT_EQ(Child<QLabel>(box, "Image1").geometry(), QRect(32, 24, 32, 32));
  const auto& close = Child<QPushButton>(box, "cmd_Close");
  EXPECT_EQ(close.geometry(), QRect(288, 128, 49, 25));
  EXPECT_EQ(close.text(), QStringLiteral("閉じる"));
}

TEST_F(VersionBoxTest, PaintsTheRedFrameThePanelItsOutlineAndTheLine) {
  frm_Version box(&owner);
  const QImage image = Drawn(box);
  ASSERT_EQ(image.size(), QSize(345, 165));
  // The red frame is 4 pixels wide: columns 0 to 3 and 341 to 344 of 345. The next loop does the
  // same for rows 0 to 3 and 161 to 164 of 165.
  for (int y : {0, 4, 72, 120, 164}) {
    for (int x : {0, 1, 2, 3, 341, 342, 343, 344}) {
      EXPECT_EQ(Pixel(image, x, y), Red) << x << "," << y;
    }
  }
  for (int x : {0, 100, 344}) {
    for (int y : {0, 3, 161, 164}) EXPECT_EQ(Pixel(image, x, y), Red) << x << "," << y;
  }
  for (const QPoint p : {QPoint(4, 4), QPoint(340, 4), QPoint(4, 160), QPoint(340, 160),
                         QPoint(170, 4), QPoint(4, 80)}) {
    EXPECT_EQ(Pixel(image, p.x(), p.y()), Outline) << p.x() << "," << p.y();
  }
  for (const QPoint p : {QPoint(5, 5), QPoint(339, 159), QPoint(250, 120), QPoint(6, 150),
                         QPoint(11, 72), QPoint(336, 72), QPoint(100, 71), QPoint(100, 73)}) {
    // The last four points hem in the black line: 11 and 336 lie just past its ends at 12 and 335,
    // and rows 71 and 73 show that it is one pixel thick.
    EXPECT_EQ(Pixel(image, p.x(), p.y()), Panel) << p.x() << "," << p.y();
  }
  for (int x : {12, 100, 335}) EXPECT_EQ(Pixel(image, x, 72), Black) << x;
}

// The version stands at the right end of its 209-pixel box.
TEST_F(VersionBoxTest, TheVersionIsRightAligned) {
  frm_Version box(&owner);
  const QImage image = Drawn(box);
  // The start values lie beyond the opposite edges, so a scan without red ink leaves rightmost at
  // -1 and fails the first check below.
  int leftmost = 345;
  int rightmost = -1;
  for (int y = 44; y < 65; ++y) {
    for (int x = 124; x < 333; ++x) {
      if (!Is_Red_Ink(Pixel(image, x, y))) continue;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  // The box ends at pixel 332, so the ink may stop up to 6 pixels short of it. Its left end must
  // lie past 124 + 104 = 228, the middle of the box, which left-aligned text would not do.
  EXPECT_GE(rightmost, 326);
  EXPECT_GT(leftmost, 124 + 209 / 2);
}

TEST_F(VersionBoxTest, ShowsTheProgramIconWhenTheResourceIsThere) {
  const QPixmap icon(QStringLiteral(":/assets/icon32.png"));
  if (icon.isNull()) GTEST_SKIP() << "the icon resource is not linked in";
  ASSERT_EQ(icon.size(), QSize(32, 32));
  QImage expected(32, 32, QImage::Format_RGB32);
  expected.fill(Panel);
  {
    // The painter has to be gone before the picture is used, hence the inner block. Drawing over
    // Panel gives transparent parts of the icon the colour they have in the box.
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, icon);
  }
  frm_Version box(&owner);
  EXPECT_EQ(Drawn(box).copy(32, 24, 32, 32), expected);
}

TEST_F(VersionBoxTest, OpensCentredOnItsOwnerWithTheFocusOnClose) {
  owner.show();
  frm_Version box(&owner);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 1);
  const auto& close = Child<QPushButton>(box, "cmd_Close");
  EXPECT_EQ(QApplication::focusWidget(), &close);
  EXPECT_FALSE(close.isDefault());
  // A window that stands for its owner keeps out of the task bar.
  ASSERT_NE(box.windowHandle(), nullptr);
  // The owner was shown at the start, so both windows have native handles to compare.
  EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
}

TEST_F(VersionBoxTest, OnlyCloseClosesIt) {
  frm_Version box(&owner);
  // These start at the failing values and are set inside the loop, because after exec() the box is
  // hidden either way.
  bool open_after_keys = false;
  bool closed_by_window_system = true;
  QTimer::singleShot(0, &box, [&] {
    auto& close = Child<QPushButton>(box, "cmd_Close");
    // The keys go to the close button itself, which must not react to them; the mouse click
    // further down is what ends exec().
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(&close, key);
    }
    open_after_keys = box.isVisible();
    closed_by_window_system = box.close();
    QTest::mouseClick(&close, Qt::LeftButton);
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_TRUE(open_after_keys);
  EXPECT_FALSE(closed_by_window_system);
  EXPECT_FALSE(box.isVisible());
}
