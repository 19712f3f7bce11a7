// The quit button: the program ends on Yes to its question, whatever game is in progress.
#include "game/game.h"
#include "platform/game_text.h"
#include "platform/platform.h"

namespace {

constexpr char Quit_Prompt[] = GAME_TEXT("Game", "終了しますか？");
constexpr char Quit_Title[] = GAME_TEXT("Game", "終了確認");

}  // namespace

void Game::Cmd_Quit_Click() {
  if (platform_.Ask(Quit_Prompt, Quit_Title, Buttons::YesNo) == Answer::Yes) {
    platform_.End_Program();
  }
}
