// A view that draws nothing and a platform that never waits, for timing and fuzzing the rules.
#include "tests/support/headless.h"

void NullView::Set_Caption(Element e, const std::string& text) {
  if (e == Element::Cmd_Restart) restart_ = text;
  if (e == Element::Lbl_ComName) com_name_ = text;
}

std::string NullView::Get_Caption(Element e) {
  return e == Element::Cmd_Restart ? restart_ : com_name_;
}

// The program's end leaves the rules by an exception, so that a caller can start afresh.
void HeadlessPlatform::End_Program() { throw 0; }

double HeadlessPlatform::Random_Fraction() {
  return std::uniform_real_distribution<double>(0, 1)(rng_);
}
