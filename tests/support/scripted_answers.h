// The next answer of a test's script of answers to questions; a question past its end fails.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/platform.h"

inline Answer Next_Scripted_Answer(std::deque<Answer>& answers, const std::string& prompt) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << prompt;
    return Answer::No;
  }
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}
