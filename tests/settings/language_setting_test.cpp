// Which language the program speaks: the system's first interface language, the saved setting
// over it, a bad setting ignored; and what saving a choice writes to the settings file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/language_setting.h"
#include "settings/settings_keys.h"
#include "tests/support/temp_folder.h"

namespace {

struct SystemCase {
  const char* name;
  std::vector<std::string> ui_languages;  // as QLocale::uiLanguages lists them
  Language expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failing case shows its name instead of a dump of the struct's bytes.
void PrintTo(const SystemCase& c, std::ostream* out) { *out << c.name; }

// The rows pin two rules. Only the first entry counts, so {"de-DE", "en-US"} gives Japanese
// although English comes second. Its language part must be exactly "en", ended by "-", "_" or the
// end of the name, so "en_AU" is English and "eng" is not. An empty list and an empty name must
// both give Japanese.
const SystemCase System_Cases[] = {
    {"Japanese", {"ja-JP", "ja"}, Language::Japanese},
    {"AmericanEnglish", {"en-US", "en"}, Language::English},
    {"BritishEnglish", {"en-GB", "en"}, Language::English},
    {"EnglishAlone", {"en"}, Language::English},
    {"EnglishWithAScript", {"en-Latn-US"}, Language::English},
    {"EnglishUnderscored", {"en_AU"}, Language::English},
    {"CLocale", {"C"}, Language::Japanese},
    {"Posix", {"POSIX"}, Language::Japanese},
    {"German", {"de-DE", "de"}, Language::Japanese},
    {"GermanThenEnglish", {"de-DE", "en-US"}, Language::Japanese},
    {"JapaneseThenEnglish", {"ja-JP", "en-US"}, Language::Japanese},
    {"None", {}, Language::Japanese},
    {"EmptyName", {""}, Language::Japanese},
    {"NotEnglishButStartsWithEn", {"eng"}, Language::Japanese},
};

class SystemLanguage : public testing::TestWithParam<SystemCase> {};

TEST_P(SystemLanguage, IsEnglishOnlyWhenTheFirstLanguageIs) {
  EXPECT_EQ(System_Language(GetParam().ui_languages), GetParam().expected);
}

// The generator's result becomes part of the test's name, so each row's name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Systems, SystemLanguage, testing::ValuesIn(System_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

struct StoredCase {
  const char* name;
  const char* stored;  // the setting's text in the file, "" for none
  Language system;
  Language running;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

// In the rows with a bad setting, the system language is picked so that a wrong result shows. "EN"
// and " en" stand over a Japanese system, so accepting them loosely would give English; "de" and
// "1" stand over an English one, so falling back to a fixed Japanese would fail.
const StoredCase Stored_Cases[] = {
    {"NoneFollowsJapaneseSystem", "", Language::Japanese, Language::Japanese},
    {"NoneFollowsEnglishSystem", "", Language::English, Language::English},
    {"EnglishOverJapaneseSystem", "en", Language::Japanese, Language::English},
    {"JapaneseOverEnglishSystem", "ja", Language::English, Language::Japanese},
    {"UnknownLanguageFollowsSystem", "de", Language::English, Language::English},
    {"CapitalsAreNoSetting", "EN", Language::Japanese, Language::Japanese},
    {"BlanksAreNoSetting", " en", Language::Japanese, Language::Japanese},
    {"NumberIsNoSetting", "1", Language::English, Language::English},
};

class StoredLanguage : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredLanguage, TheSettingOverridesTheSystemAndABadOneIsIgnored) {
  const StoredCase& c = GetParam();
  const LanguageSetting setting(c.stored, c.system);
  EXPECT_EQ(setting.Running(), c.running);
  // Nothing has been saved yet, so the next start is expected to speak the same language as this
  // one.
  EXPECT_EQ(setting.Next(), c.running);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredLanguage, testing::ValuesIn(Stored_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LanguageSetting, NamesAreTheTwoSettingsTexts) {
  EXPECT_EQ(Language_Named("ja"), Language::Japanese);
  EXPECT_EQ(Language_Named("en"), Language::English);
  EXPECT_EQ(Language_Named(""), std::nullopt);
  EXPECT_EQ(Language_Named("english"), std::nullopt);
  // The text comes back as a C string; EXPECT_EQ would compare the pointers, not the characters.
  EXPECT_STREQ(Language_Setting_Text(Language::Japanese), "ja");
  EXPECT_STREQ(Language_Setting_Text(Language::English), "en");
}

// A player who never chooses another language than the system's keeps the first run's file.
TEST(LanguageSetting, SavingTheSystemsLanguageWritesNothingUntilAChoiceIsStored) {
  LanguageSetting setting("", Language::Japanese);
  // An empty optional tells the caller that there is nothing to write.
  EXPECT_EQ(setting.Save(Language::Japanese), std::nullopt);
  EXPECT_EQ(setting.Save(Language::English), "en");
  EXPECT_EQ(setting.Next(), Language::English);
  EXPECT_EQ(setting.Running(), Language::Japanese) << "the change waits for the next start";
  // Once the file holds a choice, going back to the system's language must be written too.
  EXPECT_EQ(setting.Save(Language::Japanese), "ja");
  EXPECT_EQ(setting.Next(), Language::Japanese);
}

TEST(LanguageSetting, AStoredOrBadSettingIsAlwaysRewritten) {
  LanguageSetting stored("en", Language::English);
  EXPECT_EQ(stored.Save(Language::English), "en");
  // "xx" runs as Japanese just as an empty setting would, but saving Japanese must still return
  // "ja" so that the bad text gets replaced; with an empty setting the same call returns nothing.
  LanguageSetting bad("xx", Language::Japanese);
  EXPECT_EQ(bad.Running(), Language::Japanese);
  EXPECT_EQ(bad.Save(Language::Japanese), "ja");
}

// The section of its own comes after the two that the first run writes, which stay as they were.
TEST(LanguageSetting, AChoiceSavedGoesInASectionAfterTheFirstRunsTwo) {
  TempFolder folder;
  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);
  LanguageSetting setting(Get_Ini(path, Language_Section, Language_Key), Language::Japanese);
  const std::optional<std::string> text = setting.Save(Language::English);
  // This must stop the test on failure, because the optional is dereferenced below.
  ASSERT_TRUE(text.has_value());
  // Save only hands back the text, as the setting was given no path; writing it to the file is the
  // caller's step.
  Put_Ini(path, Language_Section, Language_Key, *text);
  // Comparing the whole file's bytes checks the order of the sections and the CR LF line ends as
  // well as the new value.
  EXPECT_EQ(Read_Bytes(path),
            "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n[LANGUAGE]\r\nLANGUAGE=en\r\n");
  EXPECT_EQ(Get_Ini(path, Level_Section, Level_Key), "3");
  EXPECT_EQ(Get_Ini(path, Side_Section, Side_Key), "0");
  // A second object built from the file plays the next start. The system language passed is
  // Japanese, so English can only come from the saved setting.
  EXPECT_EQ(
      LanguageSetting(Get_Ini(path, Language_Section, Language_Key), Language::Japanese).Running(),
      Language::English);
}

}  // namespace
