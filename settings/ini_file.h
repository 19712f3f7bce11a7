// Reads and writes one value of the settings file; every failure is swallowed.
#pragma once

#include <string>

// The value of key in section as stored, at most its first 1023 bytes; the empty text when the
// file, the section or the key is missing or reading fails.
std::string Get_Ini(const std::string& path, const std::string& section, const std::string& key);

// Stores value under key in section, creating the file, the section and the key as needed and
// keeping every other line. A write that fails leaves the file as it was.
void Put_Ini(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value);

// Put_Ini that also tells whether the file now holds the value.
bool Store_Ini(const std::string& path, const std::string& section, const std::string& key,
               const std::string& value);
