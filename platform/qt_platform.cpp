// The platform services on Qt: pauses, the event pump, questions, the end, random numbers, files.
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "platform/event_wait.h"
#include "platform/game_texts.h"
#include "platform/question_box.h"
#ifndef Q_OS_WIN
#include "platform/users_home.h"
#endif

namespace {

// The window the question belongs to: the active one, else the first visible one.
QWidget* Question_Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->isWindow()) return top;
  }
  return nullptr;
}

}  // namespace

QtPlatform::QtPlatform(double pause_scale, const QString& lock_folder)
    : pause_scale_(pause_scale), lock_(lock_folder.isEmpty() ? Lock_Folder() : lock_folder) {}

// Everything but input runs meanwhile, so the window stays painted and repaints when uncovered;
// input is held back and handed over at the next pump (see InputHold). The wait sleeps in the
// event loop until the deadline's timer or some event wakes it.
void QtPlatform::Pause(int ms) {
  const QDeadlineTimer deadline(std::chrono::milliseconds(std::llround(ms * pause_scale_)),
                                Qt::PreciseTimer);
  hold_.Begin();
  Wait_In_Event_Loop(deadline, QEventLoop::AllEvents);
  hold_.End();
}

// Input kept during the last pause is replayed by the replay that the pause's end posted, so
// it runs here among the posted events, before any input that came after it.
void QtPlatform::Pump_Events() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The rules ask in their own texts; the box shows them in the language the program speaks.
Answer QtPlatform::Ask(const std::string& prompt, const std::string& title, Buttons buttons) {
  return Ask_Question(Game_Lines(prompt), Game_Text(title), buttons, Question_Owner());
}

// The end can come deep inside the computer's turn, from a handler run by a pump or a pause.
// Leaving by _Exit instead of returning or unwinding guarantees that none of that code runs
// again, and skips destructors of objects that Qt may still be using. Nothing is lost: the
// settings file is complete on disk when each write returns, buffered output is flushed here,
// and every window closes at once when the process's connection to the display ends with it.
// Only the single-instance lock is given up by hand, so the next start finds no lock at all.
void QtPlatform::End_Program() {
  lock_.Release();
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

bool QtPlatform::Previous_Instance() { return lock_.Held_Elsewhere(); }

std::string QtPlatform::Program_Folder() {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

// Through QString, so the UTF-8 path reaches Windows as UTF-16 and not in the ANSI code page.
// Plain files only: on Windows a hidden or system file is not found, as the settings' first run
// expects.
bool QtPlatform::File_Test(const std::string& path) {
#ifdef Q_OS_WIN
  const QString native = QDir::toNativeSeparators(QString::fromStdString(path));
  if (native.isEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(native.toStdWString().c_str());
  constexpr DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & not_plain) == 0;
#else
  return QFileInfo(QString::fromStdString(path)).isFile();
#endif
}

// Qt's per-user folder for the program's settings, named by the application name: on Linux
// "$XDG_CONFIG_HOME/<name>" (~/.config/<name>); on Windows the roaming application data folder
// "AppData/Roaming/<name>", which follows the player to other machines (Qt's configuration
// location there is the local one).
QString QtPlatform::Settings_Location() {
#ifdef Q_OS_WIN
  constexpr auto location = QStandardPaths::AppDataLocation;
#else
  constexpr auto location = QStandardPaths::AppConfigLocation;
  // Qt takes the home from HOME alone, and without it from "/", where no Save can go (env -i, a
  // service): the home is then the user database's, where the single-instance lock lives too.
  if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
    const QString home = Users_Home();
    if (home.isEmpty()) return QString();
    return QDir(home).filePath(QStringLiteral(".config/") + QCoreApplication::applicationName());
  }
#endif
  return QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
}

std::string QtPlatform::User_Settings_Folder() { return Settings_Location().toStdString(); }

void QtPlatform::Seed_Random() {
  std::random_device device;
  const auto clock = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{device(), device(), static_cast<unsigned>(clock),
                     static_cast<unsigned>(clock >> 32)};
  random_.seed(seed);
}

// The top 53 bits of a draw scaled by 2^-53: every double from 0 up to the last one below 1 is
// possible and 1 itself is not, which a floating-point distribution does not promise.
double QtPlatform::Random_Fraction() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
