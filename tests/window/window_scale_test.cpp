// The table window on a scaled screen (QT_SCALE_FACTOR set by the test's registration): the
// same logical geometry as unscaled, device pixels that are it times the scale, and cards
// drawn from the sheet with the detail that fits, never from an enlarged 1x card.
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "assets/asset_paths.h"
#include "tests/window/board_pixels.h"
#include "tests/window/main_window_fixture.h"
#include "window/dialogs/frm_version.h"

namespace {

// The scale the test is registered with, read independently of the program.
qreal Expected_Scale() {
  const QByteArray set = qgetenv("QT_SCALE_FACTOR");
  return set.isEmpty() ? 1.0 : set.toDouble();
}

int Device(int logical) { return static_cast<int>(std::lround(logical * Expected_Scale())); }

QSize Device(QSize logical) { return {Device(logical.width()), Device(logical.height())}; }

QRect Device_Cell(int x, int y) {
  const int left = Device((x - 1) * 51);
  const int top = Device((y - 1) * 76);
  return {left, top, Device(x * 51) - left, Device(y * 76) - top};
}

class ScaledWindowTest : public MainWindowTest {
 protected:
  PictureSurface& Surface(const char* name) { return Child<PictureSurface>(name); }
  const QImage& Board_Image() { return Surface("Pic_DispCards").Image(); }
};

TEST_F(ScaledWindowTest, LogicalGeometryIsUnscaledAndDevicePixelsAreItTimesTheScale) {
  ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), Expected_Scale());
  EXPECT_EQ(window.size(), QSize(678, 527));
  EXPECT_EQ(Board().geometry(), QRect(4, 36, 663, 304));
  struct Surface_Case {
    const char* name;
    QSize logical;
  };
  for (Surface_Case c :
       {Surface_Case{"Pic_DispCards", {663, 304}}, Surface_Case{"Pic_PutCards(0)", {529, 76}},
        Surface_Case{"Pic_PutCards(1)", {529, 76}}}) {
    EXPECT_EQ(Surface(c.name).size(), c.logical) << c.name;
    EXPECT_EQ(Surface(c.name).Image().size(), Device(c.logical)) << c.name;
  }
  EXPECT_EQ(window.grab().size(), Device(QSize(678, 527)));
}

TEST_F(ScaledWindowTest, ScreenShowsTheStoredImagePixelForPixel) {
  window.Set_Facecard_One(2, 1, 12, 2);
  window.Set_Facecard_One(13, 4, 10, 4);
  window.Set_Backcard_Erase(7, 3);
  window.Set_Putcard_One(0, 3, 2, 1);
  for (const char* name : {"Pic_DispCards", "Pic_PutCards(0)"}) {
    // The surface painted as for the screen (the offscreen platform's screen grab does not
    // scale its rectangle, so the widget renders itself here).
    QImage shown = Surface(name).grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    EXPECT_EQ(shown, Surface(name).Image()) << name;
  }
}

// Cells meet without a gap at every scale: the backs cover the board, the last pile card ends
// where 52 cards end.
TEST_F(ScaledWindowTest, BacksCoverTheBoardAndPileCardsStepByNineLogicalPixels) {
  window.Set_Backcard_All();
  EXPECT_EQ(Count_Of(Board_Image(), Board_Image().rect(), Green), 0);
  for (std::int16_t count = 1; count <= 52; ++count) window.Set_Putcard_One(1, count, 3, 2);
  const QImage& pile = Surface("Pic_PutCards(1)").Image();
  const int end = Device(51 * 9) + Device_Cell(3, 2).width();
  EXPECT_EQ(Count_Of(pile, QRect(0, 0, end, pile.height()), Green), 0);
  EXPECT_TRUE(All_Of(pile, QRect(end, 0, pile.width() - end, pile.height()), Green));
}

struct Lines {
  int drawn = 0;     // lines that cross the drawing (hold more than one colour)
  int repeated = 0;  // of those, the ones that repeat the line before them exactly
  int blended = 0;   // pixels on them that are neither the paper nor the ink
};

constexpr QRgb Ink_Red = 0xffcc0000;

// The rows (or columns) of block r. A card enlarged from 1x by whole pixels repeats every other
// line at 2x and every third at 1.5x; one drawn at the screen's own scale has its slanted and
// curved edges move from each line to the next.
Lines Count_Lines(const QImage& image, QRect r, bool columns) {
  const QImage b = Block(image, r);
  const QImage t = columns ? b.transformed(QTransform(0, 1, 1, 0, 0, 0)) : b;
  Lines lines;
  for (int y = 1; y < t.height(); ++y) {
    bool same = true;
    bool plain = true;
    for (int x = 0; x < t.width(); ++x) {
      same = same && t.pixel(x, y) == t.pixel(x, y - 1);
      plain = plain && t.pixel(x, y) == t.pixel(0, y);
    }
    if (plain) continue;
    ++lines.drawn;
    for (int x = 0; x < t.width(); ++x) {
      lines.blended += t.pixel(x, y) != White && t.pixel(x, y) != Ink_Red ? 1 : 0;
    }
    lines.repeated += same ? 1 : 0;
  }
  return lines;
}

struct DetailCase {
  const char* name;
  std::int16_t rank, suit;  // 0, 0 for the back
  QRect part;               // logical pixels of the cell where the drawing changes line by line
  // Fewer blended pixels than this a line, for a drawing in one ink on paper: a 1x card enlarged
  // smoothly has about 11 on the ace's pip at 1.5 and 15 at 2, one drawn there 7 and 4.
  int blends_a_line;
};

void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }

class DetailTest : public ScaledWindowTest, public testing::WithParamInterface<DetailCase> {};

TEST_P(DetailTest, CardHasItsOwnDetailAtTheScreensScale) {
  if (Expected_Scale() == 1.0) GTEST_SKIP() << "1x is the sheet's own detail";
  const DetailCase& c = GetParam();
  if (c.rank == 0) {
    window.Set_Backcard_One(5, 2);
  } else {
    window.Set_Facecard_One(5, 2, c.rank, c.suit);
  }
  const QRect cell = Device_Cell(5, 2);
  const QRect part(cell.left() + Device(c.part.left()), cell.top() + Device(c.part.top()),
                   Device(c.part.width()), Device(c.part.height()));
  for (bool columns : {true, false}) {
    const Lines lines = Count_Lines(Board_Image(), part, columns);
    EXPECT_GT(lines.drawn, part.height() / 2) << "the part must cross the drawing";
    EXPECT_LT(lines.repeated * 10, lines.drawn)
        << lines.repeated << " of " << lines.drawn << (columns ? " columns" : " rows");
    if (c.blends_a_line > 0) {
      EXPECT_LT(lines.blended, c.blends_a_line * lines.drawn)
          << "soft edges: " << lines.blended << " blended pixels on " << lines.drawn << " lines";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, DetailTest,
    testing::Values(DetailCase{"ace_of_diamonds_pip", 1, 3, {13, 24, 25, 28}, 9},
                    DetailCase{"back_lattice", 0, 0, {6, 6, 39, 64}, 0}),
    [](const testing::TestParamInfo<DetailCase>& case_info) {
      return std::string(case_info.param.name);
    });

// At a whole-number scale with a sheet of its own the face is that sheet's block shrunk by
// nearest neighbour, as at 1x: no pixel is made up.
TEST_F(ScaledWindowTest, AtAWholeScaleTheFaceIsItsOwnSheetsBlockShrunk) {
  const qreal scale = Expected_Scale();
  if (scale != std::floor(scale)) GTEST_SKIP() << "no sheet of this scale";
  const int n = static_cast<int>(scale);
  const QString path = n == 1 ? QStringLiteral(":/assets/cards.bmp")
                              : QStringLiteral(":/assets/cards@%1x.bmp").arg(n);
  const QImage sheet = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(sheet.size(), QSize(994, 384) * n);
  window.Set_Facecard_One(1, 1, 13, 4);
  EXPECT_EQ(Block(Board_Image(), Device_Cell(1, 1)),
            Nearest_Shrink(sheet, QRect(852 * n, 288 * n, 71 * n, 96 * n), QSize(51, 76) * n));
}

}  // namespace

// A scaled screen shows the icons from the drawing with twice the pixels, not enlarged; an
// unscaled one keeps exactly the two icons of the window.
TEST_F(ScaledWindowTest, IconsComeFromTheDrawingWithTheScreensPixels) {
  const bool scaled = Expected_Scale() > 1.0;
  const QList<QSize> sizes = window.windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_EQ(sizes.size(), scaled ? 3 : 2);

  const frm_Version box(&window);
  const auto* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(image, nullptr);
  const QPixmap icon = image->pixmap();
  EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(32, 32));
  const QImage drawn(QString::fromLatin1(scaled ? Asset_Paths::Icon64 : Asset_Paths::Icon32));
  EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_ARGB32),
            drawn.convertToFormat(QImage::Format_ARGB32));
}

// Ink that a label of the About box would draw beyond its box, given room: a copy of it, as tall
// again and for a left-aligned line twice as wide, drawn in full. None when its text fits. Ink is
// what stands out from the ground; the faint edge that smoothing leaves below a descender does not.
constexpr int Ink_Contrast = 48;

int Ink_Beyond_Its_Box(const QLabel& label) {
  QLabel copy(label.text());
  copy.setFont(label.font());
  copy.setAlignment(label.alignment());
  copy.setPalette(label.palette());
  copy.setAutoFillBackground(true);
  const bool left = (label.alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
  copy.resize(label.width() * (left ? 2 : 1), label.height() * 2);
  const QImage drawn = copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ground = copy.palette().color(QPalette::Window).rgb();
  const QRect own(QPoint(0, 0), Device(label.size()));
  int beyond = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const bool ink = std::abs(qGray(drawn.pixel(x, y)) - qGray(ground)) > Ink_Contrast;
      beyond += !own.contains(x, y) && ink ? 1 : 0;
    }
  }
  return beyond;
}

TEST_F(ScaledWindowTest, EveryLineOfTheAboutBoxIsWholeInItsBox) {
  const frm_Version box(&window);
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  int lines = 0;
  for (const QLabel* label : labels) {
    if (label->text().isEmpty()) continue;  // the icon
    ++lines;
    EXPECT_EQ(Ink_Beyond_Its_Box(*label), 0) << label->objectName().toStdString() << " is cut";
  }
  EXPECT_EQ(lines, 7);
}

// The keyboard cursor over a face-up card leaves both of the card's indexes as drawn, and still
// shows round the rest of the cell; the board's stored picture never holds it.
TEST_F(ScaledWindowTest, TheCursorLeavesBothIndexesOfItsCardInView) {
  Start_Game();
  Board().setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Board().hasFocus());
  // The indexes' ink, outline excluded, in the cell's logical pixels: the rank over the suit at
  // the top left, and its half turn at the bottom right.
  const QRect top_left(1, 1, 7, 20);
  const QRect bottom_right(Cell_Width - 1 - 7, Cell_Height - 1 - 20, 7, 20);
  struct Step {
    Qt::Key key;  // none for the cell the cursor starts on
    QPoint cell;
  };
  for (const Step step :
       {Step{Qt::Key_unknown, {1, 1}}, Step{Qt::Key_Left, {13, 1}}, Step{Qt::Key_Up, {13, 4}}}) {
    if (step.key != Qt::Key_unknown) QTest::keyClick(window.windowHandle(), step.key);
    const QPoint cell = step.cell;
    SCOPED_TRACE(testing::Message() << "cell " << cell.x() << "," << cell.y());
    window.Set_Facecard_One(static_cast<std::int16_t>(cell.x()),
                            static_cast<std::int16_t>(cell.y()), 11, 2);
    QCoreApplication::processEvents();
    QImage shown = Board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    const QImage& stored = Board_Image();
    const QPoint at = Device_Cell(cell.x(), cell.y()).topLeft();
    const QRect whole = Device_Cell(cell.x(), cell.y());
    EXPECT_NE(Block(shown, whole), Block(stored, whole)) << "no cursor";
    for (const QRect index : {top_left, bottom_right}) {
      const QRect device(
          at + QPoint(Device(index.left()), Device(index.top())),
          at + QPoint(Device(index.right() + 1) - 1, Device(index.bottom() + 1) - 1));
      EXPECT_EQ(Block(shown, device), Block(stored, device))
          << "the cursor covers the index at " << index.x() << "," << index.y();
    }
  }
}
