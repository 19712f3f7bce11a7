// The soak's build of the game: the program's own start, with every pause cut to a twentieth, so
// that whole games under real X input take seconds instead of minutes. The factor is fixed here,
// in this build only; the shipped program has no way to change it.
#include "window/table/run_program.h"

namespace {

// The input hold and the event pumps still run at every pause; only the waiting is shorter.
constexpr double Soak_Pause_Scale = 1.0 / 20.0;

}  // namespace

int main(int argc, char** argv) { return Run_Program(argc, argv, Soak_Pause_Scale); }
