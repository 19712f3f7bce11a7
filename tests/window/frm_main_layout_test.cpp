// The table window's layout and look: places and sizes, title bar, colours, fonts, first look.
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QWindow>

#include "tests/window/main_window_fixture.h"

namespace {

// Checks the table window's static look by comparing the live window with tables of expected
// values. Rows of Place, Colour_At and Font_Of are looped over by tests that name the failing row,
// while Count_Colour measures areas of a drawn image where single pixels would depend on glyph
// shapes. These tests share the fixture's window; the last two build their own frm_Main, because
// they look at it before the start-up or in the middle of it.
struct Place {
  const char* name;
  QRect rect;
};

// The sizes follow from the cards: the board holds 13 columns of 51 pixels (663) and 4 rows of 76
// (304), and a pile is one card high. The tests that count colours repeat these rectangles as
// image areas, so a moved control must be changed there too.
const Place Places[] = {
    {"Lbl_Msg", {4, 4, 353, 29}},
    {"Cmd_Restart", {360, 4, 89, 25}},
    {"Cmd_Setup", {452, 4, 89, 25}},
    {"Cmd_Quit", {544, 4, 89, 25}},
    {"Cmd_Ver", {636, 4, 37, 25}},
    {"Pic_DispCards", {4, 36, 663, 304}},
    {"Lbl_PlayerName", {8, 356, 113, 25}},
    {"Lbl_Point(0)", {12, 388, 105, 37}},
    {"Pic_PutCards(0)", {132, 356, 529, 76}},
    {"Lbl_ComName", {8, 436, 113, 25}},
    {"Lbl_Point(1)", {12, 468, 105, 37}},
    {"Pic_PutCards(1)", {132, 436, 529, 76}},
};

TEST_F(MainWindowTest, EveryElementLiesAtItsPlace) {
  for (const Place& p : Places) {
    EXPECT_EQ(Child<QWidget>(p.name).geometry(), p.rect) << p.name;
  }
}

TEST_F(MainWindowTest, WindowIsAFixedCentredPairmindWindowWithoutMinimiseOrMaximise) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pairmind"));
  EXPECT_EQ(window.size(), QSize(678, 527));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  const QRect screen = window.screen()->availableGeometry();
  // Allows for the rounding of an integer centre. The distance adds both axes, so one pixel off in
  // x alone passes, but one pixel off in both x and y gives 2 and fails.
  EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 1);
  const QList<QSize> icon_sizes = window.windowIcon().availableSizes();
  EXPECT_TRUE(icon_sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(icon_sizes.contains(QSize(32, 32)));
}

struct Colour_At {
  const char* what;
  QPoint at;
  QColor colour;
};

// The points sit in narrow gaps between the rectangles in Places. The board ends at x 666 and y
// 339, so 670 and 342 fall on its shadow; x 126 lies between the name label's end at 120 and the
// pile's start at 132. The point {14, 390} is inside Lbl_Point(0), so it also shows that the
// counter's own ground is blue.
const Colour_At Colours[] = {
    {"ground at the top left", {1, 1}, QColor(255, 255, 192)},
    {"ground right of the shadows", {676, 200}, QColor(255, 255, 192)},
    {"ground between board and panel", {300, 346}, QColor(255, 255, 192)},
    {"board shadow, right band", {670, 200}, QColor(0, 0, 0)},
    {"board shadow, bottom band", {300, 342}, QColor(0, 0, 0)},
    {"panel shadow, right band", {671, 450}, QColor(0, 0, 0)},
    {"panel shadow, bottom band", {300, 519}, QColor(0, 0, 0)},
    {"panel left of the piles", {126, 420}, QColor(0, 0, 255)},
    {"panel under the computer's pile", {300, 514}, QColor(0, 0, 255)},
    {"panel around the player's count", {14, 390}, QColor(0, 0, 255)},
    {"player's pile", {300, 390}, QColor(0, 255, 0)},
    {"computer's pile", {650, 470}, QColor(0, 255, 0)},
    {"prompt ground", {340, 10}, QColor(224, 224, 224)},
};

TEST_F(MainWindowTest, GroundShadowsPanelAndPilesHaveTheirColours) {
  const QImage drawn = Drawn();
  for (const Colour_At& c : Colours) {
    EXPECT_EQ(drawn.pixelColor(c.at), c.colour) << c.what;
  }
}

// Counts exact matches only, so blended pixels at the edges of smoothed glyphs don't add to the
// result. QRect's bottom() and right() are the last pixels inside, hence <=: {12, 388, 105, 37}
// covers x 12 to 116 and y 388 to 424. The area must lie within the image.
int Count_Colour(const QImage& image, QRect area, QColor colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

TEST_F(MainWindowTest, CountersShowYellowDigitsAndNamesTheirColours) {
  const QImage drawn = Drawn();
  // More than 20 pixels shows that text is drawn in the colour without fixing the glyphs' exact
  // shape.
  EXPECT_GT(Count_Colour(drawn, {12, 388, 105, 37}, QColor(255, 255, 0)), 20);
  EXPECT_GT(Count_Colour(drawn, {8, 356, 113, 25}, QColor(255, 0, 0)), 20);
  // No red at all in the computer's name keeps the two names' colours from being swapped or
  // shared.
  EXPECT_EQ(Count_Colour(drawn, {8, 436, 113, 25}, QColor(255, 0, 0)), 0);
  EXPECT_GT(Count_Colour(drawn, {8, 436, 113, 25}, QColor(0, 0, 0)), 20);
}

struct Font_Of {
  const char* name;
  const char* family;
  double points;
  bool bold, italic;
};

const Font_Of Fonts[] = {
    {"Lbl_Msg", "IPAPGothic", 15.75, false, false},
    {"Lbl_PlayerName", "IPAGothic", 18, true, false},
    {"Lbl_ComName", "IPAGothic", 18, true, false},
    {"Lbl_Point(0)", "IPAGothic", 27.75, false, true},
    {"Lbl_Point(1)", "IPAGothic", 27.75, false, true},
};

TEST_F(MainWindowTest, LabelsUseTheJapaneseFaces) {
  for (const Font_Of& f : Fonts) {
    const QFont font = Child<QLabel>(f.name).font();
    // QFontInfo tells the face actually found, whereas font.family() would only repeat the one
    // asked for and hide a substitution. Size, bold and italic are checked as requested.
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(f.family)) << f.name;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points) << f.name;
    EXPECT_EQ(font.bold(), f.bold) << f.name;
    EXPECT_EQ(font.italic(), f.italic) << f.name;
  }
}

TEST_F(MainWindowTest, ButtonsUseADefaultFontThatShowsJapanese) {
  for (const char* name : {"Cmd_Restart", "Cmd_Setup", "Cmd_Quit", "Cmd_Ver"}) {
    // No family is fixed here, since the default font depends on the system; the resolved one just
    // has to cover Japanese.
    const QString family = QFontInfo(Button(name).font()).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
        << name << " uses " << family.toStdString();
  }
}

// The scores and piles follow the buttons, for a screen reader to read them; the window opens
// with the focus on the first button.
TEST_F(MainWindowTest, NoButtonIsDefaultAndTabGoesRestartSetupQuitVer) {
  for (const char* name : {"Cmd_Restart", "Cmd_Setup", "Cmd_Quit", "Cmd_Ver"}) {
    EXPECT_FALSE(Button(name).autoDefault()) << name;
    EXPECT_FALSE(Button(name).isDefault()) << name;
  }
  EXPECT_EQ(QApplication::focusWidget(), &Button("Cmd_Restart"));
  // Each Tab starts from the focus the last one left, so the order of the list is the test.
  // Pic_DispCards is absent because the board is disabled after loading and Tab skips disabled
  // controls; the final Cmd_Restart shows that the chain wraps round.
  for (const char* next : {"Cmd_Setup", "Cmd_Quit", "Cmd_Ver", "Lbl_Point(0)", "Pic_PutCards(0)",
                           "Lbl_Point(1)", "Pic_PutCards(1)", "Cmd_Restart"}) {
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Child<QWidget>(next)) << "expected " << next;
  }
}

TEST_F(MainWindowTest, AfterLoadBoardShowsBacksAndThePromptWaits) {
  const QImage board = Drawn_Board();
  // The board is solid green until it is painted, so one green pixel left over means that some
  // part of it got no card back.
  EXPECT_EQ(Count_Colour(board, board.rect(), QColor(0, 255, 0)), 0) << "green left on the board";
  EXPECT_EQ(Child<QLabel>("Lbl_Msg").text(), QString::fromUtf8(Prompt_Waiting));
  EXPECT_FALSE(Board().isEnabled());
  // Opening for reading doesn't create a file, so a good stream proves that the start-up wrote it.
  std::ifstream ini(platform.Program_Folder() + "/pmd.ini");
  EXPECT_TRUE(ini.good()) << "the settings file was not made";
}

// The look the window shows itself with, before the start-up paints anything.
TEST(MainWindowFirstLookTest, BoardAndPilesGreenCountersZeroNamesSetButtonsOnBoardOff) {
  Module1 tables;
  WindowTestPlatform platform;
  // Form_Load is not called, so what follows is the constructor's work alone.
  frm_Main window(tables, platform);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The count must equal the whole area, 663 * 304 = 201552 pixels, so even one pixel of another
  // colour fails.
  EXPECT_EQ(Count_Colour(drawn, {4, 36, 663, 304}, QColor(0, 255, 0)), 663 * 304);
  EXPECT_EQ(Count_Colour(drawn, {132, 356, 529, 76}, QColor(0, 255, 0)), 529 * 76);
  EXPECT_EQ(Count_Colour(drawn, {132, 436, 529, 76}, QColor(0, 255, 0)), 529 * 76);
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Point_0), "0");
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Point_1), "0");
  EXPECT_EQ(window.Get_Caption(Element::Lbl_ComName), "COM-LV3");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Lbl_PlayerName"))->text(), "YOU");
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), "");
  EXPECT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start);
  for (const char* name : {"Cmd_Restart", "Cmd_Setup", "Cmd_Quit", "Cmd_Ver"}) {
    EXPECT_TRUE(window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  }
  EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Pic_DispCards"))->isEnabled());
}

// Looks at the window when the start-up seeds the random numbers, its step after showing it.
class ExposureAtSeed : public WindowTestPlatform {
 public:
  // Not owned. It is set after construction because frm_Main needs the platform first, and it must
  // be set before Seed_Random runs, which dereferences it.
  QWidget* window = nullptr;
  int seeds = 0;
  bool exposed_at_seed = false;

  void Seed_Random() override {
    ++seeds;
    // windowHandle() is null until the native window exists, so that case counts as not exposed.
    exposed_at_seed = window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    WindowTestPlatform::Seed_Random();
  }
};

// The window is on the screen, exposed, before the start-up goes on to the settings file and
// the painting: showing it only asks the window system, which answers later.
TEST(MainWindowLoadTest, TheStartUpGoesOnOnlyOnceTheWindowIsExposed) {
  Module1 tables;
  ExposureAtSeed platform;
  frm_Main window(tables, platform);
  platform.window = &window;
  window.Form_Load();
  // The flag keeps only the latest seeding's result, so exactly one seeding is required before it
  // is read.
  ASSERT_EQ(platform.seeds, 1);
  EXPECT_TRUE(platform.exposed_at_seed);
}

}  // namespace
