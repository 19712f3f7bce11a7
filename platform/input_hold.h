// Keeps the user's input away from the program during a pause and hands it over afterwards.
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
