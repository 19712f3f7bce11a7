// Asks the single-instance question once and prints the answer; with "hold", keeps the lock
// until its input ends, a line "end" comes, or it is killed.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/qt_platform.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  QtPlatform platform(1.0, QString::fromLocal8Bit(argv[1]));
  std::cout << (platform.Previous_Instance() ? "previous" : "first") << std::endl;
  if (argc > 2 && std::string(argv[2]) == "hold") {
    std::string line;
    // After "end" the input stays open for a test that stops the lock's release (flock_gate).
    while (std::getline(std::cin, line) && line != "end") {
    }
  }
  return 0;
}
