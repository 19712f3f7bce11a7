// The player's home as the user database gives it, whatever the environment says.
#pragma once

#include <QString>

// The home of the effective user in the user database (getpwuid_r); empty when it has none or
// the entry names no absolute folder. POSIX systems only.
QString Users_Home();
