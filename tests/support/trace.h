// One ordered log shared by the recording view and the scripted platform.
#pragma once

#include <string>
#include <vector>

using Trace = std::vector<std::string>;
