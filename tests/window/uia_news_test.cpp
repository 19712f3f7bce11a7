// What a Windows screen reader finds and hears through UI Automation, read inside the program on
// Qt's Windows platform: the tree Qt serves, matched with the accessible tree the Linux bridge
// reads; a turn of the player's and one of the computer's, played by invoking the cells; the
// replies to the board's own keys (T, and G with a place); and every notification raised
// meanwhile, in order, none naming a card under a back.
#include <QAccessible>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt_translation.h"
#include "tests/window/board_keys_fixture.h"
#include "tests/window/face_down_names.h"
#include "tests/window/qt_uia_hook.h"
#include "tests/window/spoken_patterns.h"
#include "tests/window/uia_reading.h"
#include "window/news/card_names.h"
#include "window/news/table_news.h"
#include "window/uia/uia_calls.h"
#include "window/uia/uia_news.h"

namespace {

using Said = std::vector<std::string>;

std::string Utf8(const std::wstring& text) {
  return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// UI Automation's control type for a role, as Qt 6.4 maps them (a role it does not list is custom).
int Control_Type(QAccessible::Role role) {
  struct Pair {
    QAccessible::Role role;
    int type;
  };
  constexpr Pair types[] = {
      {QAccessible::TitleBar, 50037},       {QAccessible::MenuBar, 50010},
      {QAccessible::ScrollBar, 50014},      {QAccessible::Grip, 50027},
      {QAccessible::AlertMessage, 50032},   {QAccessible::Window, 50032},
      {QAccessible::Client, 50026},         {QAccessible::PopupMenu, 50009},
      {QAccessible::MenuItem, 50011},       {QAccessible::ToolTip, 50022},
      {QAccessible::Document, 50030},       {QAccessible::Pane, 50033},
      {QAccessible::Dialog, 50032},         {QAccessible::Grouping, 50026},
      {QAccessible::Separator, 50038},      {QAccessible::ToolBar, 50021},
      {QAccessible::StatusBar, 50017},      {QAccessible::Table, 50036},
      {QAccessible::ColumnHeader, 50034},   {QAccessible::RowHeader, 50034},
      {QAccessible::Column, 50035},         {QAccessible::Row, 50035},
      {QAccessible::Cell, 50029},           {QAccessible::Link, 50005},
      {QAccessible::HelpBalloon, 50022},    {QAccessible::List, 50008},
      {QAccessible::ListItem, 50007},       {QAccessible::Tree, 50023},
      {QAccessible::TreeItem, 50024},       {QAccessible::PageTab, 50019},
      {QAccessible::Graphic, 50006},        {QAccessible::StaticText, 50020},
      {QAccessible::EditableText, 50004},   {QAccessible::Button, 50000},
      {QAccessible::CheckBox, 50002},       {QAccessible::RadioButton, 50013},
      {QAccessible::ComboBox, 50003},       {QAccessible::ProgressBar, 50012},
      {QAccessible::Slider, 50015},         {QAccessible::SpinBox, 50016},
      {QAccessible::ButtonDropDown, 50000}, {QAccessible::ButtonMenu, 50000},
      {QAccessible::ButtonDropGrid, 50000}, {QAccessible::PageTabList, 50018}};
  for (const Pair& pair : types) {
    if (pair.role == role) return pair.type;
  }
  return 50025;
}

// One element of a tree as a screen reader reads it.
struct Node {
  int depth;
  int type;
  std::string name;
  QRect place;
  std::string key;

  bool operator==(const Node&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Node& node) {
  return out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << node.type << " '"
             << node.name << "' " << node.place.x() << "," << node.place.y() << " "
             << node.place.width() << "x" << node.place.height() << " '" << node.key << "'";
}

// The tree the Linux bridge reads, less what is not shown (UI Automation leaves that out).
void Accessible_Tree(QAccessibleInterface* iface, int depth, std::vector<Node>& nodes) {
  const bool top = depth == 0;
  nodes.push_back({depth, top ? 50032 : Control_Type(iface->role()),
                   iface->text(QAccessible::Name).toStdString(), iface->rect(),
                   iface->text(QAccessible::Accelerator).toStdString()});
  for (int i = 0; i < iface->childCount() && nodes.size() < 1000; ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child != nullptr && child->isValid() && !child->state().invisible)
      Accessible_Tree(child, depth + 1, nodes);
  }
}

void Uia_Tree(IRawElementProviderSimple* element, int depth, std::vector<Node>& nodes) {
  nodes.push_back({depth, Uia_Number(element, Uia::Control_Type), Utf8(Uia_Name(element)),
                   Uia_Rect(element), Utf8(Uia_Text(element, Uia::Access_Key))});
  for (const UiaElement& child : Uia_Children(element)) {
    if (nodes.size() >= 1000) return;
    Uia_Tree(child.get(), depth + 1, nodes);
  }
}

// A notification as a screen reader's user hears it: the words, and the kind of news they are.
struct Heard {
  std::string text;
  Uia_Notification_Kind kind;
  std::string activity;

  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
  constexpr const char* kinds[] = {"ItemAdded", "ItemRemoved", "ActionCompleted", "ActionAborted",
                                   "Other"};
  const auto kind = static_cast<std::size_t>(heard.kind);
  *out << "'" << heard.text << "' " << (kind < std::size(kinds) ? kinds[kind] : "?") << " "
       << heard.activity;
}

// What the Linux bridge shows Orca while this lives: each notification as it is shown. Qt's own
// UI Automation events (the focus changes) are not raised meanwhile, since the handler stands in
// for Qt's.
class LinuxBridgeNews {
 public:
  LinuxBridgeNews() {
    current_ = this;
    QAccessible::installUpdateHandler(&Record);
  }
  ~LinuxBridgeNews() {
    QAccessible::installUpdateHandler(nullptr);
    current_ = nullptr;
  }
  LinuxBridgeNews(const LinuxBridgeNews&) = delete;
  LinuxBridgeNews& operator=(const LinuxBridgeNews&) = delete;

  // What was shown since the last call.
  Said Told() {
    Said said;
    said.swap(told_);
    return said;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface != nullptr &&
        iface->role() == QAccessible::Notification)
      current_->told_.push_back(iface->text(QAccessible::Name).toStdString());
  }

  static inline LinuxBridgeNews* current_ = nullptr;
  Said told_;
};

class UiaNewsTest : public BoardKeysTest {
 protected:
  // The full form's texts; the brief form is carried the same way (TableNews picks the text).
  std::string Speech() const override { return "full"; }
  void SetUp() override {
    ASSERT_EQ(hook_.Fault(), "");
    current_ = this;
    BoardKeysTest::SetUp();
    if (HasFatalFailure()) return;
    face_down_.emplace(Surface("Pic_DispCards"), tables);
    hwnd_ = reinterpret_cast<HWND>(window.winId());
    root_ = UiaElement(hook_.Root_Provider(hwnd_));
    ASSERT_TRUE(root_) << "Qt served no root provider for the table window";
    // The opening prompt is told once the table window has the focus, on a later turn of the
    // event loop: every test starts after it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !raised.empty(); }, 5000))
        << "the opening prompt was not raised";
    // What Qt raises of itself (the focus) is read as a screen reader reads it.
    hook_.on_event = [this](const QtUiaHook::Event& event) { Check_Name(Utf8(event.name)); };
    platform.on_pause = [this] {
      raised.emplace_back(Pause_Mark);
      Check_Tree_Names();
    };
  }
  void TearDown() override {
    BoardKeysTest::TearDown();
    current_ = nullptr;
  }

  // What was raised since the last call, pauses marked.
  Said Raised() {
    Said said;
    said.swap(raised);
    return said;
  }
  std::vector<Node> Tree() {
    std::vector<Node> nodes;
    Uia_Tree(root_.get(), 0, nodes);
    return nodes;
  }
  // The element of the tree at the path of child indices from the root.
  UiaElement Element_At(std::initializer_list<std::wstring> names) {
    UiaElement element;
    IRawElementProviderSimple* at = root_.get();
    for (const std::wstring& name : names) {
      UiaElement found;
      for (UiaElement& child : Uia_Children(at)) {
        if (Uia_Name(child.get()) == name) found = std::move(child);
      }
      if (!found) return {};
      element = std::move(found);
      at = element.get();
    }
    return element;
  }
  UiaElement Cell(QPoint c) {
    UiaElement board = Element_At({L"場のカード"});
    std::vector<UiaElement> cells = Uia_Children(board.get());
    const std::size_t index = static_cast<std::size_t>(Cell_Index(c.x(), c.y()));
    if (index >= cells.size()) return {};
    return std::move(cells[index]);
  }
  // Invokes the element as a screen reader does, then lets the event loop run until the news
  // of it is raised (the press on a cell follows from the event loop).
  void Invoke(const UiaElement& element, std::size_t news) {
    ASSERT_TRUE(element);
    ASSERT_TRUE(Uia_Invoke(element.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.size() >= news; }, 5000))
        << "raised only " << raised.size() << " of " << news;
    QCoreApplication::processEvents();
    Check_Tree_Names();
  }

  // Keys typed at the window, and what was raised of them as it is heard; each raise queued.
  std::vector<Heard> Keys_Heard(const std::vector<Qt::Key>& keys) {
    Raised();
    const std::size_t from = raises.size();
    for (Qt::Key key : keys) Key(key);
    const Said texts = Raised();
    EXPECT_EQ(raises.size() - from, texts.size()) << "a pause among the replies";
    std::vector<Heard> heard;
    for (std::size_t i = 0; i < texts.size() && from + i < raises.size(); ++i) {
      const Raise& raise = raises[from + i];
      EXPECT_EQ(raise.processing, Uia_Notification_Processing::All) << texts[i];
      heard.push_back({texts[i], raise.kind, raise.activity});
    }
    return heard;
  }
  // Texts as a reply to a key is heard.
  static std::vector<Heard> Replies(const Said& texts) {
    std::vector<Heard> heard;
    for (const std::string& text : texts)
      heard.push_back({text, Uia_Notification_Kind::Action_Completed, "Pairmind.Reply"});
    return heard;
  }
  // Plays two face-down cells by invoking them, a pair or a miss, through to its news.
  void Invoke_Two(bool pair) {
    const auto [a, b] = Two_Face_Down(pair);
    ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), raised.size() + 2));
    // A pair: its face, the pause, the standing, the prompt; a miss: its face, the look.
    ASSERT_NO_FATAL_FAILURE(Invoke(Cell(b), raised.size() + (pair ? 4 : 2)));
  }

  struct Raise {
    Uia_Notification_Kind kind;
    Uia_Notification_Processing processing;
    std::string activity;
  };
  Said raised;
  std::vector<Raise> raises;
  std::vector<HWND> hosts;  // the window whose host provider each raise's element asked for
  // The window of each element let go (UiaDisconnectProvider), as its raises' host provider was.
  std::vector<HWND> disconnected;
  std::map<IRawElementProviderSimple*, HWND> element_hosts;
  Said leaks;  // every text that named a card under a back

 private:
  static HRESULT WINAPI Stand_In_Raise(IRawElementProviderSimple* element,
                                       Uia_Notification_Kind kind,
                                       Uia_Notification_Processing processing, BSTR text,
                                       BSTR activity) {
    return current_->On_Raise(element, kind, processing, text, activity);
  }
  static HRESULT WINAPI Stand_In_Host(HWND window, IRawElementProviderSimple** host) {
    current_->hosts.push_back(window);
    *host = nullptr;
    return S_OK;
  }
  static BOOL WINAPI Stand_In_Listening() { return TRUE; }
  static HRESULT WINAPI Stand_In_Disconnect(IRawElementProviderSimple* element) {
    const auto raised_on = current_->element_hosts.find(element);
    current_->disconnected.push_back(
        raised_on == current_->element_hosts.end() ? nullptr : raised_on->second);
    return S_OK;
  }

  HRESULT On_Raise(IRawElementProviderSimple* element, Uia_Notification_Kind kind,
                   Uia_Notification_Processing processing, BSTR text, BSTR activity) {
    const QString told = QString::fromWCharArray(text, SysStringLen(text));
    raised.push_back(told.toStdString());
    raises.push_back({kind, processing,
                      QString::fromWCharArray(activity, SysStringLen(activity)).toStdString()});
    // The element is the window's: hosted by it, adding no name of its own.
    IRawElementProviderSimple* host = nullptr;
    EXPECT_EQ(element->get_HostRawElementProvider(&host), S_OK);
    if (!hosts.empty()) element_hosts[element] = hosts.back();
    EXPECT_EQ(Uia_Name(element), L"");
    // A screen reader's calls reach it through COM on the window's thread, as Qt's own providers
    // take them: without UseComThreading they would come on a thread of UI Automation's own.
    ProviderOptions options{};
    EXPECT_EQ(element->get_ProviderOptions(&options), S_OK);
    EXPECT_TRUE(options & ProviderOptions_ServerSideProvider) << options;
    EXPECT_TRUE(options & ProviderOptions_UseComThreading) << options;
    Check_Name(told.toStdString());
    return S_OK;
  }
  // Every name the tree serves now: a card it names lies face up or is taken.
  void Check_Tree_Names() {
    for (const Node& node : Tree()) Check_Name(node.name);
  }
  // A card may be named only while the board shows its face or a pile holds it: no text names a
  // card that lies under a back, nor any card at a place that shows one. What is raised while the
  // window loads, before the check is made, names no card: the board shows backs only.
  void Check_Name(const std::string& name) {
    if (face_down_ && face_down_->Names_A_Face_Down_Card(QString::fromStdString(name))) {
      leaks.push_back(name);
    }
  }

  std::optional<FaceDownNames> face_down_;
  static UiaNewsTest* current_;
  QtUiaHook hook_;
  UiaCallsStandIn stand_in_{
      {&Stand_In_Host, &Stand_In_Raise, &Stand_In_Listening, &Stand_In_Disconnect}};
  HWND hwnd_ = nullptr;
  UiaElement root_;
};

UiaNewsTest* UiaNewsTest::current_ = nullptr;

// The tree a Windows screen reader walks is the one Orca walks on Linux: the same elements in the
// same order, with the same names, places and access keys, and roles mapped to control types.
TEST_F(UiaNewsTest, TreeIsTheLinuxTree) {
  std::vector<Node> linux_tree;
  Accessible_Tree(QAccessible::queryAccessibleInterface(&window), 0, linux_tree);
  const std::vector<Node> tree = Tree();
  EXPECT_EQ(tree, linux_tree);
  ASSERT_FALSE(tree.empty());
  EXPECT_EQ(tree[0].name, "Pairmind");
  EXPECT_EQ(tree[0].type, 50032);

  // The parts a player reaches, by name.
  const auto names = [&] {
    std::set<std::string> all;
    for (const Node& node : tree) all.insert(node.name + " [" + node.key + "]");
    return all;
  }();
  for (const char* part :
       {"場のカード []", "あなたの取り札 0枚 []", "COM-LV3 の取り札 0枚 []", "あなたの得点 0点 []",
        "COM-LV3 の得点 0点 []", "ゲーム開始 [Alt+S]", "設定 [Alt+O]", "終了 [Alt+Q]", "Ver []",
        "[ゲーム開始]ボタンでスタートします。 []"}) {
    EXPECT_EQ(names.count(part), 1U) << part;
  }
  // The prompt line is a status bar.
  const UiaElement prompt = Element_At({L"[ゲーム開始]ボタンでスタートします。"});
  EXPECT_EQ(Uia_Number(prompt.get(), Uia::Control_Type), 50017);

  // The 52 cells in reading order, each on its own place on the screen.
  const UiaElement board = Element_At({L"場のカード"});
  const std::vector<UiaElement> cells = Uia_Children(board.get());
  ASSERT_EQ(cells.size(), 52U);
  const QPoint origin = Board().mapToGlobal(QPoint(0, 0));
  for (int i = 0; i < Cell_Count; ++i) {
    const int x = Index_Column(i), y = Index_Row(i);
    IRawElementProviderSimple* cell = cells[static_cast<std::size_t>(i)].get();
    EXPECT_EQ(Utf8(Uia_Name(cell)), "裏向きのカード " + Cell_Place(x, y));
    EXPECT_EQ(Uia_Rect(cell),
              QRect(origin + QPoint(Cell_Left(x), Cell_Top(y)), QSize(Cell_Width, Cell_Height)));
  }
}

// A whole turn of the player's, invoked through UI Automation, and the computer's turn after it:
// every prompt as it changes, every face as it is drawn with its place, the standing after each
// pair, raised in order on the window's element and queued, a pause before each of the
// computer's cards; no text raised, and no name the tree serves meanwhile, names a card under a
// back.
TEST_F(UiaNewsTest, TurnsRaiseEveryPieceOfNewsInOrder) {
  EXPECT_EQ(Raised(), Said{"[ゲーム開始]ボタンでスタートします。"});
  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"ゲーム開始"}), 1));
  EXPECT_EQ(Raised(), Said{"１枚目を選択してね"});

  const auto [a, b] = Two_Face_Down(false);
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), 2));
  EXPECT_EQ(Raised(), (Said{Face_At(a), "２枚目を選択してね"}));
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(b), 2));
  EXPECT_EQ(Raised(), (Said{Face_At(b), Look_Spoken}));

  // The look ends; the computer's whole turn runs inside that press.
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tables.Turn_Step == 0 && Board().isEnabled(); }, 5000));
  const Said turn = Raised();
  ASSERT_GE(turn.size(), 4U);
  Said news;  // without the pauses
  Said faces;
  bool paused = false;
  for (const std::string& line : turn) {
    if (line == Pause_Mark) {
      paused = true;
      continue;
    }
    news.push_back(line);
    const auto face = Short_Card.match(QString::fromStdString(line));
    if (!face.hasMatch()) continue;
    EXPECT_EQ(line, Short_At({face.captured(2).toInt(), face.captured(3).toInt()}));
    EXPECT_TRUE(paused) << "no pause before " << line;
    paused = false;
    faces.push_back(line);
  }
  // Its pairs' cards and its miss, left face up, one after the other as they are drawn; then,
  // where they hold back no card, each pair's standing; and the prompt.
  ASSERT_EQ(faces.size() % 2, 0U);
  const int taken = tables.Point(1);
  ASSERT_EQ(faces.size(), static_cast<std::size_t>(2 * (taken + 1)));
  Said expected{"COM-LV3の番です"};
  expected.insert(expected.end(), faces.begin(), faces.end());
  for (int pair = 0; pair < taken; ++pair) {
    expected.push_back("ペア COM-LV3 の得点 " + std::to_string(pair + 1) + "点 残り " +
                       std::to_string(25 - pair) + "組");
  }
  expected.push_back(Look_Spoken);
  EXPECT_EQ(news, expected);
  EXPECT_EQ(turn.front(), "COM-LV3の番です");
  int face_up = 0;
  for (int i = 0; i < Cell_Count; ++i)
    face_up += tables.Card_State(Index_Column(i), Index_Row(i)) == 1;
  EXPECT_EQ(face_up, 2) << "the computer's miss lies face up";

  // The computer's look ends on the player's press: the player's turn begins.
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), 1));
  EXPECT_EQ(Raised(), Said{"１枚目を選択してね"});

  // Every raise went to the table window's element, queued behind the one before.
  ASSERT_EQ(hosts.size(), raises.size());
  for (HWND host : hosts) EXPECT_EQ(host, reinterpret_cast<HWND>(window.winId()));
  for (const Raise& raise : raises) {
    EXPECT_EQ(raise.processing, Uia_Notification_Processing::All);
    EXPECT_TRUE(raise.activity.starts_with("Pairmind.")) << raise.activity;
  }
  EXPECT_EQ(leaks, Said{});
}

// The program in English, its translation installed before the table window is made, as the
// program's start installs it.
struct EnglishInstalled {
  QtTranslation english{Language::English};
};

class EnglishUiaNewsTest : public EnglishInstalled, public UiaNewsTest {
 protected:
  UiaElement English_Cell(QPoint c) {
    UiaElement board = Element_At({L"Cards on the table"});
    if (!board) return {};
    std::vector<UiaElement> cells = Uia_Children(board.get());
    const std::size_t index = static_cast<std::size_t>(Cell_Index(c.x(), c.y()));
    if (index >= cells.size()) return {};
    return std::move(cells[index]);
  }
};

// What a Windows screen reader is told is the English the Linux bridge tells: the cells' names,
// each card with its place, the prompts, the computer's turn.
TEST_F(EnglishUiaNewsTest, NewsAndNamesAreInEnglish) {
  EXPECT_EQ(Raised(), Said{"Press [Start Game] to begin."});
  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"Start Game"}), 1));
  EXPECT_EQ(Raised(), Said{"Pick your first card"});
  const auto [a, b] = Two_Face_Down(false);
  const auto place = [](QPoint c) {
    return "column " + std::to_string(c.x()) + ", row " + std::to_string(c.y());
  };
  ASSERT_TRUE(English_Cell(a));
  EXPECT_EQ(Utf8(Uia_Name(English_Cell(a).get())), "face-down card, " + place(a));
  static const QRegularExpression face(
      QStringLiteral("^(ace|10|[2-9]|jack|queen|king) of (spades|hearts|diamonds|clubs), "));
  ASSERT_NO_FATAL_FAILURE(Invoke(English_Cell(a), 2));
  Said said = Raised();
  ASSERT_EQ(said.size(), 2U);
  EXPECT_TRUE(face.match(QString::fromStdString(said[0])).hasMatch()) << said[0];
  EXPECT_TRUE(said[0].ends_with(", " + place(a))) << said[0];
  EXPECT_EQ(said[1], "Pick your second card");
  ASSERT_NO_FATAL_FAILURE(Invoke(English_Cell(b), 2));
  said = Raised();
  ASSERT_EQ(said.size(), 2U);
  EXPECT_TRUE(said[0].ends_with(", " + place(b))) << said[0];
  EXPECT_EQ(said[1], "Got them? Click the board. Or press Space or Enter.");
  ASSERT_NO_FATAL_FAILURE(Invoke(English_Cell(a), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tables.Turn_Step == 0 && Board().isEnabled(); }, 5000));
  said = Raised();
  said.erase(std::remove(said.begin(), said.end(), Pause_Mark), said.end());
  ASSERT_GE(said.size(), 4U);
  EXPECT_EQ(said.front(), "COM-LV3's turn");
  EXPECT_EQ(said.back(), "Got them? Click the board. Or press Space or Enter.");
}

// Each kind of news is raised as what it is, so that a screen reader's user can set apart how
// each is read.
TEST_F(UiaNewsTest, EachKindIsRaisedWithItsOwnKindAndActivity) {
  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"ゲーム開始"}), 2));
  const auto [a, b] = Two_Face_Down(true);
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), 4));
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(b), 8));
  EXPECT_EQ(Raised(), (Said{"[ゲーム開始]ボタンでスタートします。", "１枚目を選択してね",
                            Face_At(a), "２枚目を選択してね", Face_At(b), Pause_Mark,
                            "ペア あなたの得点 1点 残り 25組", "１枚目を選択してね"}));
  struct Expected {
    Uia_Notification_Kind kind;
    const char* activity;
  };
  const Expected prompt{Uia_Notification_Kind::Other, "Pairmind.Prompt"};
  const Expected face{Uia_Notification_Kind::Action_Completed, "Pairmind.Face"};
  const Expected pile{Uia_Notification_Kind::Action_Completed, "Pairmind.Pile"};
  const Expected order[] = {prompt, prompt, face, prompt, face, pile, prompt};
  ASSERT_EQ(raises.size(), std::size(order));
  for (std::size_t i = 0; i < raises.size(); ++i) {
    EXPECT_EQ(raises[i].kind, order[i].kind) << i;
    EXPECT_EQ(raises[i].activity, order[i].activity) << i;
  }
  EXPECT_EQ(leaks, Said{});
}

// Ways the table window's native handle is made anew while the program runs, each then shown
// again: the widget's native window ended, the QWindow's platform window ended, and the window
// made a child of another and a window again.
struct Remake {
  const char* name;
  void (*remake)(QWidget& window);
};

void PrintTo(const Remake& remake, std::ostream* out) { *out << remake.name; }

// QWidget::destroy is protected: reached through a pointer to it, as a subclass may.
struct WidgetAccess : QWidget {
  static void Destroy(QWidget& widget) { (widget.*&WidgetAccess::destroy)(true, true); }
};

class UiaNewHandleTest : public UiaNewsTest, public testing::WithParamInterface<Remake> {};

// News told once the window has a new handle is raised on an element of that handle (a screen
// reader finds no element of the old one, which is gone), and the old handle's element is let go,
// once.
TEST_P(UiaNewHandleTest, NewsIsRaisedOnAnElementOfTheNewHandle) {
  EXPECT_EQ(Raised(), Said{"[ゲーム開始]ボタンでスタートします。"});
  const auto old = reinterpret_cast<HWND>(window.winId());
  ASSERT_EQ(hosts, std::vector<HWND>{old});
  GetParam().remake(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto now = reinterpret_cast<HWND>(window.winId());
  ASSERT_NE(now, old) << "the window kept its handle";
  ASSERT_TRUE(IsWindow(now));
  hosts.clear();

  Start_Game();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !raised.empty(); }, 5000));
  EXPECT_EQ(Raised(), Said{"１枚目を選択してね"});
  EXPECT_EQ(hosts, std::vector<HWND>{now});
  EXPECT_EQ(disconnected, std::vector<HWND>{old});
}

INSTANTIATE_TEST_SUITE_P(Remakes, UiaNewHandleTest,
                         testing::Values(Remake{"WidgetEndedAndShownAgain",
                                                [](QWidget& window) {
                                                  window.hide();
                                                  WidgetAccess::Destroy(window);
                                                }},
                                         Remake{"ItsWindowEndedAndShownAgain",
                                                [](QWidget& window) {
                                                  window.hide();
                                                  window.windowHandle()->destroy();
                                                }},
                                         Remake{"MadeAChildAndAWindowAgain",
                                                [](QWidget& window) {
                                                  QWidget other;
                                                  const Qt::WindowFlags flags =
                                                      window.windowFlags();
                                                  window.setParent(&other);
                                                  window.setParent(nullptr, flags);
                                                }}),
                         [](const auto& test) { return std::string(test.param.name); });

// A whole game through UI Automation, both sides turning every card: the news raised is the news
// the Linux bridge shows Orca, piece for piece and in the same order, and none of it, nor any name
// served meanwhile, names a card under a back.
TEST_F(UiaNewsTest, WholeGameRaisesWhatTheLinuxBridgeTells) {
  auto orca = std::make_unique<LinuxBridgeNews>();
  platform.answers.push_back(Answer::Yes);  // play again
  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"ゲーム開始"}), raised.size() + 1));
  int tries = 0;
  for (int steps = 0; steps < 3000 && window.Get_Caption(Element::Cmd_Restart) != Caption_Start;
       ++steps) {
    if (tables.Turn_Step == 0) {
      ASSERT_NO_FATAL_FAILURE(Invoke(Cell({1, 1}), raised.size() + 1));
      continue;
    }
    // Two misses, then a pair, so that both sides turn many cards and the game ends.
    const std::optional<std::pair<QPoint, QPoint>> cells = Face_Down_Pair(++tries % 3 != 0);
    ASSERT_TRUE(cells.has_value());
    ASSERT_NO_FATAL_FAILURE(Invoke(Cell(cells->first), raised.size() + 1));
    if (tables.Turn_Step == 2) {
      ASSERT_NO_FATAL_FAILURE(Invoke(Cell(cells->second), raised.size() + 1));
    }
  }
  const Said told_to_orca = orca->Told();
  orca.reset();
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start) << "the game did not end";
  Said news;
  int faces = 0;
  for (const std::string& line : Raised()) {
    if (line == Pause_Mark) continue;
    news.push_back(line);
    faces += Placed_Card.match(QString::fromStdString(line)).hasMatch() ||
             Short_Card.match(QString::fromStdString(line)).hasMatch();
  }
  // The first prompt was told before the handler listened.
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(Said(news.begin() + 1, news.end()), told_to_orca);
  EXPECT_GE(faces, 52) << "every card was turned at least once";
  EXPECT_EQ(leaks, Said{});
}

// T raises the standing as a reply to the key, whatever the phase: before a game, in the
// player's turn before and after a card, in the look after a miss, in the look after the
// computer's turn; the words are the Linux bridge's, and no card under a back is named.
TEST_F(UiaNewsTest, TRaisesTheStandingAsAReply) {
  LinuxBridgeNews orca;
  const auto standing = [this] {
    return "あなたの得点 " + std::to_string(tables.Point(0)) + "点 COM-LV3 の得点 " +
           std::to_string(tables.Point(1)) + "点 残り " +
           std::to_string(26 - tables.Point(0) - tables.Point(1)) + "組";
  };
  const auto t_is_the_standing = [&](const char* phase) {
    orca.Told();
    const std::string said = standing();
    EXPECT_EQ(Keys_Heard({Qt::Key_T}), Replies({said})) << phase;
    EXPECT_EQ(orca.Told(), Said{said}) << phase;
  };
  t_is_the_standing("outside a game");
  EXPECT_EQ(standing(), "あなたの得点 0点 COM-LV3 の得点 0点 残り 26組");

  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"ゲーム開始"}), raised.size() + 1));
  ASSERT_NO_FATAL_FAILURE(Invoke_Two(true));
  ASSERT_EQ(tables.Point(0), 1);
  t_is_the_standing("in a turn, after a pair");
  const auto [a, b] = Two_Face_Down(false);
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), raised.size() + 2));
  t_is_the_standing("in a turn, a card face up");
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(b), raised.size() + 2));
  ASSERT_EQ(tables.Turn_Step, 0) << "not in the look";
  t_is_the_standing("in the look after a miss");

  // The look ends; the computer's whole turn runs inside that press and ends in its look.
  ASSERT_NO_FATAL_FAILURE(Invoke(Cell(a), raised.size() + 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return tables.Turn_Step == 0 && Board().isEnabled(); }, 5000));
  ASSERT_EQ(tables.Com_Turn, 1) << "the computer did not miss";
  t_is_the_standing("in the look after the computer's turn");
  EXPECT_EQ(leaks, Said{});
}

struct PlaceHeard {
  std::vector<Qt::Key> keys;  // after G
  Said said;                  // after "移動"
  QPoint cell;                // where the cursor is then
};

// G and a place typed: each part raised as typed, as a reply, as the Linux bridge tells it; the
// cursor goes to the cell, or stays when the entry is cancelled.
TEST_F(UiaNewsTest, PlaceTypedRaisesEachPartAsAReply) {
  ASSERT_NO_FATAL_FAILURE(Invoke(Element_At({L"ゲーム開始"}), raised.size() + 1));
  ASSERT_NO_FATAL_FAILURE(Tab_To_Board());
  const PlaceHeard places[] = {
      {{Qt::Key_9, Qt::Key_4}, {"9列"}, {9, 4}},
      {{Qt::Key_1, Qt::Key_3, Qt::Key_2}, {"1", "13列"}, {13, 2}},
      {{Qt::Key_0, Qt::Key_1, Qt::Key_3}, {"0", "1列"}, {1, 3}},
      {{Qt::Key_Escape}, {"取り消し"}, {1, 3}},
      {{Qt::Key_1, Qt::Key_5}, {"1", "取り消し"}, {1, 3}},
  };
  LinuxBridgeNews orca;
  for (const PlaceHeard& c : places) {
    Said said{"移動"};
    said.insert(said.end(), c.said.begin(), c.said.end());
    std::vector<Qt::Key> keys{Qt::Key_G};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    orca.Told();
    const std::vector<Heard> heard = Keys_Heard(keys);
    EXPECT_EQ(heard, Replies(said)) << c.cell.x() << "," << c.cell.y();
    EXPECT_EQ(orca.Told(), said) << c.cell.x() << "," << c.cell.y();
    EXPECT_EQ(Cursor(), c.cell);
  }
  EXPECT_EQ(leaks, Said{});
}

// Where the system has no notifications (Windows before 10 1709, Wine) or no screen reader
// listens, nothing is raised.
TEST(UiaNewsBridge, RaisesNothingWithoutNotificationsOrAListener) {
  static int raised = 0;
  static BOOL listening = TRUE;
  const UiaCalls::Raise_Notification raise = [](IRawElementProviderSimple*, Uia_Notification_Kind,
                                                Uia_Notification_Processing, BSTR,
                                                BSTR) -> HRESULT {
    ++raised;
    return S_OK;
  };
  const UiaCalls::Host_Provider host = [](HWND, IRawElementProviderSimple** provider) -> HRESULT {
    *provider = nullptr;
    return S_OK;
  };
  struct Case {
    const char* system;
    bool notifications;
    BOOL listening;
    int raised;
  };
  const Case cases[] = {{"notifications, a screen reader listening", true, TRUE, 1},
                        {"notifications, no one listening", true, FALSE, 0},
                        {"no notifications", false, TRUE, 0}};
  for (const Case& c : cases) {
    raised = 0;
    listening = c.listening;
    UiaCallsStandIn stand_in({host, c.notifications ? raise : nullptr, [] { return listening; }});
    QWidget window;
    window.winId();  // its handle, as a shown window has
    TableNews news;
    UiaNews bridge(window, news);
    news.Tell({News::Kind::Prompt, QStringLiteral("１枚目を選択してね")});
    EXPECT_EQ(raised, c.raised) << c.system;
  }
}

// A screen reader may hold the element news was raised on: UI Automation is told to let it go
// (UiaDisconnectProvider) once it is no more the window's, when the bridge ends or the window's
// handle was made anew, and only once; an element never made is never let go.
// What befell each element a bridge made, by the number of the handle that hosts it (1 for the
// first handle the window had).
struct ElementLog {
  static inline std::vector<HWND> handles;
  static inline std::vector<std::string> lines;
  static inline HWND asked = nullptr;

  static std::string Handle_Of(IRawElementProviderSimple* element) {
    asked = nullptr;
    IRawElementProviderSimple* host = nullptr;
    element->get_HostRawElementProvider(&host);
    const auto at = std::find(handles.begin(), handles.end(), asked);
    return at == handles.end() ? "?" : std::to_string(at - handles.begin() + 1);
  }
  static HRESULT WINAPI Host(HWND window, IRawElementProviderSimple** provider) {
    asked = window;
    *provider = nullptr;
    return S_OK;
  }
  static HRESULT WINAPI Raise(IRawElementProviderSimple* element, Uia_Notification_Kind,
                              Uia_Notification_Processing, BSTR, BSTR) {
    lines.push_back("raised on " + Handle_Of(element));
    return S_OK;
  }
  static BOOL WINAPI Listening() { return TRUE; }
  static HRESULT WINAPI Disconnect(IRawElementProviderSimple* element) {
    lines.push_back("let go " + Handle_Of(element));
    return S_OK;
  }
};

TEST(UiaNewsBridge, ElementIsDisconnectedOnceWhenEndedOrReplaced) {
  enum class Step { Tell, Remake, End_Window };
  struct Case {
    const char* name;
    std::vector<Step> steps;  // then the bridge ends
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"no news", {}, {}},
      {"news, then the end", {Step::Tell, Step::Tell}, {"raised on 1", "raised on 1", "let go 1"}},
      {"a new handle, no news after it", {Step::Tell, Step::Remake}, {"raised on 1", "let go 1"}},
      {"news on a new handle",
       {Step::Tell, Step::Remake, Step::Tell},
       {"raised on 1", "let go 1", "raised on 2", "let go 2"}},
      {"two new handles",
       {Step::Tell, Step::Remake, Step::Remake, Step::Tell, Step::Tell},
       {"raised on 1", "let go 1", "raised on 3", "raised on 3", "let go 3"}},
      {"the window ended first",
       {Step::Tell, Step::End_Window, Step::Tell},
       {"raised on 1", "let go 1"}},
  };
  for (const Case& c : cases) {
    std::vector<HWND>& handles = ElementLog::handles;
    handles.clear();
    ElementLog::lines.clear();
    const UiaCallsStandIn stand_in(
        {&ElementLog::Host, &ElementLog::Raise, &ElementLog::Listening, &ElementLog::Disconnect});
    auto window = std::make_unique<QWidget>();
    handles.push_back(reinterpret_cast<HWND>(window->winId()));  // as a shown window has
    {
      TableNews news;
      UiaNews bridge(*window, news);
      for (Step step : c.steps) {
        switch (step) {
          case Step::Tell:
            news.Tell({News::Kind::Prompt, QStringLiteral("１枚目を選択してね")});
            break;
          case Step::Remake:
            WidgetAccess::Destroy(*window);
            handles.push_back(reinterpret_cast<HWND>(window->winId()));
            ASSERT_NE(handles.back(), handles.front()) << c.name;
            break;
          case Step::End_Window:
            window.reset();
            break;
        }
      }
    }
    EXPECT_EQ(ElementLog::lines, c.log) << c.name;
  }
}

}  // namespace
