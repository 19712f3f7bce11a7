// Keeps the user's input away from the program during a pause and hands it over afterwards.
//
// Why there is a hold at all. The rules keep the game's routines step for step, and the trace
// tests hold them to it: the computer's whole turn runs inside the handler of the press that
// hands it the turn, and pauses of 1000 ms and event pumps sit inside those handlers. On Qt a
// pause is a nested event loop (the window must keep painting, and the About box may open at a
// pump), so every handler could otherwise run in the middle of a rule.
//
// Why leaving user input out of the pause's loop is not enough. Qt's ExcludeUserInputEvents only
// defers the window system's input to the next loop that takes it: a click on the board while
// it is disabled would arrive after the pause, on the board enabled again, and turn a card in
// the player's turn. Other clicks come as no input event at all: a button's animated click (a
// screen reader's press) ends on a timer tick, and an access key as a shortcut event.
//
// What the hold does. It lets through painting, window-system events other than input, timers
// not aimed at a button, queued calls and pointer motion, so the window keeps its look. It keeps
// clicks, keys, access keys and a button's animation tick, in order, for the next pump or the
// return to the event loop, and drops those whose target lies below a modal window opened
// meanwhile; a target disabled meanwhile refuses them itself. It drops pointer input aimed at a
// disabled widget at once, as Qt would have then. Presses that come as calls rather than input
// (a screen reader's, through Qt's accessibility bridge) pass the hold; the board's press entry
// and the program's push buttons refuse them by the same rules (disabled, or below another
// window's modal window).
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>

class QEvent;

// While a hold is on, no handler of the program can run from input: every click, key press,
// access key and button press that reaches any object is taken out of its way and kept, in
// the order it came, for Replay. Pointer input aimed at a disabled widget is dropped there
// and then, so a press on the board made while the board is disabled is never delivered,
// whatever the board's state when the kept input is replayed. Painting and window-system
// events other than input run as usual, so the window keeps its look.
class InputHold : public QObject {
  Q_OBJECT

 public:
  explicit InputHold(QObject* parent = nullptr);
  ~InputHold() override;

  // Holds nest; input is released only once the outermost hold has ended.
  void Begin();
  void End();
  bool Holding() const { return depth_ > 0; }

  // Delivers the kept input, oldest first, to the objects it was aimed at, unless such an
  // object lies below a modal dialog opened meanwhile. Runs only outside
  // a hold. Whenever input is kept outside a hold, a replay is posted to the event loop, so the
  // next pump or the return to the loop replays it; a handler that opens a modal dialog replays
  // the rest from the dialog's own loop.
  void Replay();
  bool Has_Kept_Input() const { return !kept_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Kept {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };

  void Replay_Later();

  int depth_ = 0;
  bool replay_posted_ = false;
  std::deque<Kept> kept_;
};
