// The two pages on the headless window system: what they show from
// Editor.ini, what each choice writes at once, and how each way out leaves
// the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "setup/setup_language.h"
#include "setup/setup_templates.h"
#include "setup/setup_texts.h"
#include "setup/wizard_pages.h"
#include "tests/setup/wizard_fixture.h"

namespace setup_test {
namespace {

using namespace orvex::setup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::readFile;
using testing_support::writeFile;

constexpr std::int32_t kEnter = 0x0D;
constexpr std::int32_t kEscape = 0x1B;
constexpr char kQuestion[] = "Setup: Do you really want to exit program ?";

std::string iniValue(const char* section, const char* key) {
  char value[300];
  platform::readProfileString(section, key, "(missing)", value, sizeof value, "Editor.ini");
  return value;
}

// A folder with the profiles the pages offer.
void writeProfiles(std::initializer_list<const char*> names) {
  for (const char* name : names) writeFile(std::string(name) + ".ini", "[Display]\nName=x\n");
}

struct WizardTest : ::testing::Test, WizardFixture {
  std::string selected(platform::WindowId page, std::int32_t id) const {
    const platform::HeadlessControl& c = control(page, id);
    return c.selected >= 0 ? c.items[static_cast<std::size_t>(c.selected)].text : "(none)";
  }
};

TEST_F(WizardTest, ThePagesHaveTheirTitlesControlsAndOneMnemonicPerLetter) {
  EXPECT_STREQ(kPortPage.title, "Messaging Software Configuration Utility V 1.1.b.2");
  EXPECT_STREQ(kDisplayPage.title, "    Messaging Software Configuration Utility V 1.1.b.2");
  EXPECT_STREQ(kPortPage.name, "102");
  EXPECT_STREQ(kDisplayPage.name, "129");
  const auto texts = [](const platform::DialogTemplate& page) {
    std::vector<std::string> all;
    for (const platform::ControlTemplate& c : page.controls)
      all.push_back(std::to_string(c.id) + " " + c.text);
    return all;
  };
  EXPECT_THAT(texts(kPortPage), ElementsAre("-1 Com Port", "1000 ", "-1 Device", "1010 ", "1011 ",
                                            "-1 Display", "1004 ", "1001 &Next", "1009 &Cancel"));
  EXPECT_THAT(texts(kDisplayPage),
              ElementsAre("-1 Com Port", "1004 ", "-1 Display", "1003 ", "1008 &Detect",
                          "1006 &Back", "1007 &OK", "1009 &Cancel"));
  // Two controls of a page on one letter: Alt and the letter reaches only one.
  for (const platform::DialogTemplate* page : {&kPortPage, &kDisplayPage}) {
    std::string letters;
    for (const platform::ControlTemplate& c : page->controls)
      if (const char* amp = std::strchr(c.text, '&')) {
        const char letter = static_cast<char>(std::toupper(amp[1]));
        EXPECT_EQ(letters.find(letter), std::string::npos) << page->name << " &" << letter;
        letters += letter;
      }
  }
}

TEST_F(WizardTest, Page1ShowsTheComPortAndDisplayOfEditorIniAndWritesNothingByItself) {
  struct Row {
    const char* fault;
    const char* ini;  // nullptr: no Editor.ini
    const char* com;
    const char* display;
  };
  const Row rows[] = {
      {"COM 3 not selected", "[RoravoZe]\nDisplay=OV2416\nCOM=3\n", "COM3", "OV2416"},
      {"no COM key taken for a port", "[RoravoZe]\nDisplay=OV2416\n", "No COM", "OV2416"},
      {"COM 7 taken for a port", "[RoravoZe]\nDisplay=OV2416\nCOM=7\n", "No COM", "OV2416"},
      {"no Display shown as a name", "[RoravoZe]\nCOM=1\n", "COM1", "Not defined"},
      {"an empty Display shown as a name", "[RoravoZe]\nDisplay=\nCOM=1\n", "COM1", "Not defined"},
      {"no Editor.ini", nullptr, "No COM", "Not defined"},
  };
  for (const Row& row : rows) {
    std::filesystem::remove("Editor.ini");
    if (row.ini != nullptr) writeFile("Editor.ini", row.ini);
    run([&] { pressKey(page1, kEscape); });
    EXPECT_EQ(selected(page1, kComList), row.com) << row.fault;
    EXPECT_EQ(text(page1, kShownText), row.display) << row.fault;
    EXPECT_THAT(items(page1, kComList), ElementsAre("COM1", "COM2", "COM3", "COM4", "No COM"));
    EXPECT_FALSE(control(page1, kShownText).enabled);
    EXPECT_EQ(readFile("Editor.ini"), row.ini != nullptr ? row.ini : "") << row.fault;
  }
  EXPECT_THAT(shownBoxes(), IsEmpty());
}

TEST_F(WizardTest, AComChoiceIsWrittenAtOnceWithItsDeviceShownAndNoComDetectsNothing) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\n[Ports]\nCOM2=/dev/ttyUSB7\n");
  writeProfiles({"OV2416"});
  struct Row {
    const char* fault;
    const char* choice;
    const char* com;     // in Editor.ini at once
    const char* device;  // in the path field at once
  };
  const Row rows[] = {
      {"COM2 not written or its device not shown", "COM2", "2", "/dev/ttyUSB7"},
      {"COM3 without its default device", "COM3", "3", "/dev/ttyS2"},
      {"COM4 written as no port", "COM4", "4", "/dev/ttyS3"},
  };
  std::vector<std::string> written, shown;
  const bool saved = run(
      [&] {
        for (const Row& row : rows) {
          choose(page1, kComList, row.choice);
          windows.runMessageLoop({});
          written.push_back(iniValue("RoravoZe", "COM"));
          shown.push_back(text(page1, kDevicePath));
        }
        choose(page1, kComList, "No COM");
        click(page1, kNextButton);
      },
      {[&] {
        click(page2, kDetectButton);
        pressKey(page2, kEscape);
      }});
  ASSERT_EQ(written.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(written[i], rows[i].com) << rows[i].fault;
    EXPECT_EQ(shown[i], rows[i].device) << rows[i].fault;
  }
  EXPECT_TRUE(saved);
  EXPECT_EQ(iniValue("RoravoZe", "COM"), "0");
  EXPECT_FALSE(control(page1, kDevicePath).enabled);
  EXPECT_FALSE(control(page1, kDeviceList).enabled);
  EXPECT_EQ(text(page2, kShownText), "No COM");
  EXPECT_THAT(shownBoxes(), IsEmpty());
  EXPECT_EQ(windows.busyCursorShows(), 0);  // no port was asked
}

TEST_F(WizardTest, SerialDevicesAreOfferedStableNamesFirstAndAChosenOrTypedOneGoesToPorts) {
  for (const char* node : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "console"})
    writeFile(std::string("dev/") + node, "");
  std::filesystem::create_directories("dev/serial/by-id");
  std::filesystem::create_symlink("../../ttyUSB0", "dev/serial/by-id/usb-Orvex_Adapter-port0");
  writeFile("Editor.ini", "[RoravoZe]\nCOM=1\n");
  std::string afterChoice, listAfterTyping;
  run([&] {
    choose(page1, kDeviceList, "usb-Orvex_Adapter-port0 (ttyUSB0)");
    windows.runMessageLoop({});
    afterChoice = iniValue("Ports", "COM1");
    EXPECT_EQ(text(page1, kDevicePath), afterChoice);
    EXPECT_TRUE(windows.userEditsText(page1, kDevicePath, "dev/ttyACM1"));
    windows.runMessageLoop({});
    listAfterTyping = selected(page1, kDeviceList);
    EXPECT_TRUE(windows.userEditsText(page1, kDevicePath, "/tmp/orvex-sign"));
    pressKey(page1, kEscape);
  });
  EXPECT_THAT(items(page1, kDeviceList),
              ElementsAre("usb-Orvex_Adapter-port0 (ttyUSB0)", "dev/ttyUSB0", "dev/ttyACM1",
                          "dev/ttyS2", "dev/ttyS10"));
  EXPECT_EQ(afterChoice, "dev/serial/by-id/usb-Orvex_Adapter-port0");
  EXPECT_EQ(listAfterTyping, "dev/ttyACM1");  // a typed path that was found shows as found
  EXPECT_EQ(iniValue("Ports", "COM1"), "/tmp/orvex-sign");
  EXPECT_EQ(selected(page1, kDeviceList), "(none)");
}

// Ports on a serial device server are listed after the adapters, saying so,
// and a URL typed into the device field is kept for the port.
TEST_F(WizardTest, PortsOnTheNetworkAreListedAsSuchAndATypedUrlGoesToPorts) {
  writeFile("dev/ttyS0", "");
  writeFile("Editor.ini",
            "[RoravoZe]\nCOM=2\n[Ports]\nCOM1=dev/ttyS0\nCOM2=rfc2217://10.1.2.3:4001\n"
            "COM3=socket://[fe80::1]:7000\nCOM4=rfc2217://10.1.2.3:4001\n");
  std::string shownForCom2;
  run([&] {
    shownForCom2 = selected(page1, kDeviceList);
    choose(page1, kComList, "COM1");
    windows.runMessageLoop({});
    EXPECT_TRUE(windows.userEditsText(page1, kDevicePath, "socket://sign-server.local:4001"));
    windows.runMessageLoop({});
    pressKey(page1, kEscape);
  });
  EXPECT_THAT(items(page1, kDeviceList),
              ElementsAre("dev/ttyS0", "rfc2217://10.1.2.3:4001 (on the network, COM2)",
                          "socket://[fe80::1]:7000 (on the network, COM3)"));
  EXPECT_EQ(shownForCom2, "rfc2217://10.1.2.3:4001 (on the network, COM2)");
  EXPECT_EQ(iniValue("Ports", "COM1"), "socket://sign-server.local:4001");
}

TEST_F(WizardTest, TheDisplayListOffersEveryProfileUnderTheNameTheEditorOpensItBy) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=Q12\nCOM=1\n");
  writeProfiles({"DispList", "EDITOR", "displist", "3370v", "Q12", "Big Sign", "a-b",
                 "name_of_16_chars", " padded"});
  writeFile("notes.txt", "");
  writeFile("OV8M.INI", "");
  std::filesystem::create_directory("folder.ini");
  run([&] { click(page1, kNextButton); }, {[&] {
        choose(page2, kDisplayList, "Big Sign");
        pressKey(page2, kEscape);
      }});
  // Editor.ini and DispList.ini in any letter case are no profiles; a name
  // longer than the editor keeps, with a blank at its end or an extension
  // in capitals opens nothing.
  EXPECT_THAT(items(page2, kDisplayList), ElementsAre("3370v", "a-b", "Big Sign", "Q12"));
  EXPECT_EQ(iniValue("RoravoZe", "Display"), "Big Sign");
  EXPECT_EQ(text(page2, kShownText), "COM1");
}

TEST_F(WizardTest, WithoutDisplayNotDefinedIsOfferedButNeverWritten) {
  writeFile("Editor.ini", "[RoravoZe]\nCOM=1\n");
  writeProfiles({"OV2416", "OV364"});
  std::string selectedAtOpen;
  run([&] { click(page1, kNextButton); }, {[&] {
        selectedAtOpen = selected(page2, kDisplayList);
        click(page2, kOkButton);
      }});
  EXPECT_EQ(selectedAtOpen, "Not defined");
  EXPECT_THAT(items(page2, kDisplayList), ElementsAre("Not defined", "OV2416", "OV364"));
  EXPECT_EQ(readFile("Editor.ini"), "[RoravoZe]\nCOM=1\n");
}

TEST_F(WizardTest, CancelThenNoShowsTheChoiceThePageStartedWithAndMakesItTheChoiceAgain) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\nCOM=1\n");
  writeProfiles({"OV2416", "OV3224"});
  std::string comWhileAsked, page2Port, displayWhileAsked;
  run(
      [&] {
        choose(page1, kComList, "COM3");
        click(page1, kCancelButton);  // answered No
        windows.runMessageLoop({});
        comWhileAsked = iniValue("RoravoZe", "COM");
        click(page1, kNextButton);
      },
      {[&] {
        page2Port = text(page2, kShownText);
        choose(page2, kDisplayList, "OV3224");
        click(page2, kCancelButton);  // answered No
        windows.runMessageLoop({});
        displayWhileAsked = selected(page2, kDisplayList);
        pressKey(page2, kEscape);
      }});
  EXPECT_THAT(shownBoxes(), ElementsAre(kQuestion, kQuestion));
  EXPECT_EQ(selected(page1, kComList), "COM1");
  EXPECT_EQ(comWhileAsked, "1");
  EXPECT_EQ(page2Port, "COM1");
  EXPECT_EQ(displayWhileAsked, "OV2416");
  EXPECT_EQ(iniValue("RoravoZe", "Display"), "OV2416");
}

TEST_F(WizardTest, CancelThenNoWithNothingChangedWritesNothing) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\n");
  writeProfiles({"OV2416"});
  run(
      [&] {
        click(page1, kCancelButton);
        click(page1, kNextButton);
      },
      {[&] {
        click(page2, kCancelButton);
        pressKey(page2, kEscape);
      }});
  EXPECT_THAT(shownBoxes(), ElementsAre(kQuestion, kQuestion));
  EXPECT_EQ(readFile("Editor.ini"), "[RoravoZe]\nDisplay=OV2416\n");
}

// Each way out of a page, in rows named after the fault they catch. A probe
// queued behind it tells whether page 1 still runs: its Cancel asks the exit
// question only then.
TEST_F(WizardTest, EachWayOutOfAPageEndsTheProgramOrReturnsToPage1) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\nCOM=1\n");
  writeProfiles({"OV2416"});
  struct Row {
    const char* fault;
    bool onPage2;
    std::function<void(WizardTest&)> leave;
    bool yes;       // the answer to the first question
    int questions;  // exit questions, the probe's included
  };
  const Row rows[] = {
      {"Escape on page 1 asks", false, [](WizardTest& t) { t.pressKey(t.page1, kEscape); }, false,
       0},
      {"Enter on page 1 asks", false, [](WizardTest& t) { t.pressKey(t.page1, kEnter); }, false, 0},
      {"the close box of page 1 asks", false,
       [](WizardTest& t) { t.windows.userClosesWindow(t.page1); }, false, 0},
      {"Cancel and Yes on page 1 stay", false,
       [](WizardTest& t) { t.click(t.page1, kCancelButton); }, true, 1},
      {"Escape on page 2 returns to page 1", true,
       [](WizardTest& t) { t.pressKey(t.page2, kEscape); }, false, 0},
      {"Escape after a declined Cancel on page 2 returns to page 1", true,
       [](WizardTest& t) {
         t.click(t.page2, kCancelButton);
         t.pressKey(t.page2, kEscape);
       },
       false, 1},
      {"the close box of page 2 returns to page 1", true,
       [](WizardTest& t) { t.windows.userClosesWindow(t.page2); }, false, 0},
      {"OK on page 2 returns to page 1", true, [](WizardTest& t) { t.click(t.page2, kOkButton); },
       false, 0},
      {"Cancel and Yes on page 2 return to page 1", true,
       [](WizardTest& t) { t.click(t.page2, kCancelButton); }, true, 1},
      {"Back on page 2 ends the program", true,
       [](WizardTest& t) { t.click(t.page2, kBackButton); }, false, 1},
  };
  for (const Row& row : rows) {
    boxes.clearLog();
    if (row.yes) boxes.answerNext(platform::BoxAnswer::Yes);
    const auto leaveAndProbe = [&] {
      row.leave(*this);
      windows.userClicks(page1, kCancelButton);  // the probe, answered No
    };
    if (row.onPage2)
      run([&] { click(page1, kNextButton); }, {leaveAndProbe});
    else
      run(leaveAndProbe);
    EXPECT_EQ(shownBoxes().size(), static_cast<std::size_t>(row.questions)) << row.fault;
  }
}

TEST_F(WizardTest, BackShowsOnPage1TheDisplayTypePage2WroteAndNextOpensOnIt) {
  writeFile("Editor.ini", "[RoravoZe]\nDisplay=OV2416\nCOM=1\n");
  writeProfiles({"OV2416", "OV3224"});
  std::string selectedOnReturn;
  run([&] { click(page1, kNextButton); }, {[&] {
                                             choose(page2, kDisplayList, "OV3224");
                                             click(page2, kBackButton);
                                             click(page1, kNextButton);
                                           },
                                           [&] {
                                             selectedOnReturn = selected(page2, kDisplayList);
                                             click(page2, kOkButton);
                                           }});
  EXPECT_EQ(text(page1, kShownText), "OV3224");
  EXPECT_EQ(selectedOnReturn, "OV3224");
}

TEST_F(WizardTest, EveryOtherLineOfEditorIniIsKeptByteForByteAfterTheChoices) {
  testing_support::copyShippedData();
  const std::string before = readFile("Editor.ini") + "; the user's own remark\n";
  writeFile("Editor.ini", before);
  run(
      [&] {
        choose(page1, kComList, "COM2");
        windows.runMessageLoop({});  // the field shows the device of COM2 before it is typed over
        EXPECT_TRUE(windows.userEditsText(page1, kDevicePath, "/dev/ttyUSB3"));
        click(page1, kNextButton);
      },
      {[&] {
        choose(page2, kDisplayList, "OV3224");
        choose(page2, kDisplayList, "OV364");
        click(page2, kOkButton);
      }});
  std::string expected = before;
  const auto change = [&](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  change("COM=1\r\n", "COM=2\r\n");
  change("COM2=/dev/ttyS1\r\n", "COM2=/dev/ttyUSB3\r\n");
  change("Display=OV2416\r\n", "Display=OV364\r\n");
  EXPECT_EQ(readFile("Editor.ini"), expected);
}

TEST_F(WizardTest, AChoiceThatCannotBeSavedIsReportedWithTheReason) {
  std::filesystem::create_directory("Editor.ini");
  const bool saved = run([&] {
    choose(page1, kComList, "COM2");
    pressKey(page1, kEscape);
  });
  EXPECT_FALSE(saved);
  EXPECT_THAT(shownBoxes(), ElementsAre("Setup: COM = 2 could not be saved in ./Editor.ini: "
                                        "Is a directory."));
  EXPECT_EQ(boxes.log()[0].icon, platform::BoxIcon::Exclamation);
}

// The utility speaks the editor's language, chosen by the first letter of
// Country: its titles, labels, buttons and boxes; "france" in lower case
// is English, as in the editor.
TEST_F(WizardTest, ThePagesAndBoxesSpeakTheLanguageOfCountry) {
  const struct {
    const char* country;
    const char* title;
    const char* next;
    const char* detect;
    const char* question;
  } rows[] = {
      {"France", "Utilitaire de configuration de Messaging Software V 1.1.b.2", "&Suivant",
       "&D\xe9tecter", "Voulez-vous vraiment quitter le programme ?"},
      {"Germany", "Konfigurationsprogramm der Messaging Software V 1.1.b.2", "&Weiter", "&Erkennen",
       "Wollen Sie das Programm wirklich beenden?"},
      {"Italy", "Programma di configurazione di Messaging Software V 1.1.b.2", "&Avanti", "&Rileva",
       "Vuole davvero uscire dal programma?"},
      {"Spain", "Utilidad de configuraci\xf3n de Messaging Software V 1.1.b.2", "&Siguiente",
       "&Detectar",
       "\xbf"
       "Desea realmente salir del programa?"},
      {"france", "Messaging Software Configuration Utility V 1.1.b.2", "&Next", "&Detect",
       "Do you really want to exit program ?"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.country);
    writeFile("Editor.ini",
              std::string("[RoravoZe]\nDisplay=OV2416\nCOM=1\nCountry=") + row.country + "\n");
    writeProfiles({"OV2416"});
    boxes.clearLog();
    std::string title, next, secondTitle, detect;
    run(
        [&] {
          title = windows.window(page1).title;
          next = text(page1, kNextButton);
          click(page1, kCancelButton);  // answered No
          windows.runMessageLoop({});
          click(page1, kNextButton);
        },
        {[&] {
          secondTitle = windows.window(page2).title;
          detect = text(page2, kDetectButton);
          pressKey(page2, kEscape);
        }});
    EXPECT_EQ(title, row.title);
    EXPECT_EQ(secondTitle, std::string("    ") + row.title);
    EXPECT_EQ(next, row.next);
    EXPECT_EQ(detect, row.detect);
    EXPECT_THAT(shownBoxes(), ElementsAre(std::string("Setup: ") + row.question));
  }
}

// "No COM" and "Not defined" are shown in the language of the pages, while
// Editor.ini gets and keeps the values the editor reads.
TEST_F(WizardTest, TheValuesForNoPortAndNoDisplayTypeAreShownTranslatedButNeverWritten) {
  writeFile("Editor.ini", "[RoravoZe]\nCountry=France\n");
  writeProfiles({"OV2416"});
  std::string shownAtOpen, comAtOpen, comOnPage2, displayAtOpen;
  std::vector<std::string> comItems, displayItems;
  run(
      [&] {
        shownAtOpen = text(page1, kShownText);
        comAtOpen = selected(page1, kComList);
        comItems = items(page1, kComList);
        choose(page1, kComList, "COM2");
        choose(page1, kComList, "Aucun COM");
        click(page1, kNextButton);
      },
      {[&] {
        comOnPage2 = text(page2, kShownText);
        displayAtOpen = selected(page2, kDisplayList);
        displayItems = items(page2, kDisplayList);
        pressKey(page2, kEscape);
      }});
  EXPECT_EQ(shownAtOpen, "Non d\xe9" "fini");
  EXPECT_EQ(comAtOpen, "Aucun COM");
  EXPECT_THAT(comItems, ElementsAre("Aucun COM", "COM1", "COM2", "COM3", "COM4"));
  EXPECT_EQ(comOnPage2, "Aucun COM");  // the choice whole, not cut to the English length
  EXPECT_EQ(displayAtOpen, "Non d\xe9" "fini");
  EXPECT_THAT(displayItems, ElementsAre("Non d\xe9" "fini", "OV2416"));
  EXPECT_EQ(readFile("Editor.ini"), "[RoravoZe]\nCountry=France\nCOM=0\n");
}

// Every box text and shown value has its translation in each language, with
// the same conversions in the same order, which the boxes fill in.
TEST(SetupLanguage, EveryNewBoxTextIsTranslatedWithItsConversions) {
  const auto conversions = [](const std::string& text) {
    std::string found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
      found += text.substr(at, 2);
    return found;
  };
  for (const char* english :
       {kNotSavedFormat, kFileNotWritten, kNotDefined, kNoComEntry, kNoComText,
        kNoAccessForGroupFormat, kNoAccessFormat, kDeviceBusyFormat, kNoSuchDeviceFormat}) {
    for (const char language : {'F', 'G', 'I', 'S'}) {
      const std::string translated = localised(english, language);
      EXPECT_NE(translated, english) << language << " " << english;
      EXPECT_EQ(conversions(translated), conversions(english)) << language << " " << english;
      EXPECT_LT(translated.size(), static_cast<std::size_t>(kLocalisedBoxSize))
          << language << " " << english;
    }
  }
}

// Alt and a letter reach one control of a page in every language.
TEST(SetupLanguage, EachPageKeepsOneMnemonicPerLetterInEveryLanguage) {
  for (const char language : {'U', 'F', 'G', 'I', 'S'}) {
    for (const platform::DialogTemplate* english : {&kPortPage, &kDisplayPage}) {
      const LocalisedPage page(*english, language);
      std::string letters;
      for (const platform::ControlTemplate& c : page.page().controls)
        if (const char* amp = std::strchr(c.text, '&')) {
          const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1])));
          EXPECT_EQ(letters.find(letter), std::string::npos)
              << language << " " << english->name << " &" << letter;
          letters += letter;
        }
    }
  }
}

}  // namespace
}  // namespace setup_test
