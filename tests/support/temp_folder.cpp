// A fresh folder for one test, removed with everything in it when the test ends.
#include "tests/support/temp_folder.h"

#include <random>

TempFolder::TempFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  do {
    path_ = base / ("pairmind-test-" + std::to_string(rd()));
  } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}
