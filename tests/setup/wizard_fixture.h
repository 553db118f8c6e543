#pragma once
// The configuration utility on the headless window system, in a fresh
// working folder: a test plays the user on each page through a script that
// runs once the page is open, answers the boxes in advance, and reads the
// pages and Editor.ini back afterwards. The pages' records stay readable
// after they have closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_message_boxes.h"
#include "platform/headless/headless_windows.h"
#include "setup/setup_templates.h"
#include "setup/wizard.h"
#include "tests/support/test_folder.h"

namespace setup_test {

// Time that moves only when the program sleeps, so that the twenty seconds
// of a silent sign pass at once.
class SleepClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return now; }
  void sleepMilliseconds(int milliseconds) override { now += milliseconds; }
  std::tm localTime() override { return {}; }
  std::int64_t now = 0;
};

struct WizardFixture {
  testing_support::TestFolder folder;
  platform::HeadlessWindows windows;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  SleepClock sleepClock;
  platform::Clock* clock = &sleepClock;
  const orvex::SerialLibrary serial = orvex::setup::linkedSerialLibrary();
  platform::WindowId page1 = platform::kNoWindow;
  platform::WindowId page2 = platform::kNoWindow;

  WizardFixture() { std::filesystem::create_directory("dev"); }
  WizardFixture(const WizardFixture&) = delete;
  WizardFixture& operator=(const WizardFixture&) = delete;
  ~WizardFixture() {
    for (const std::string& refusal : windows.refusals()) ADD_FAILURE() << "refused: " << refusal;
  }

  // Runs the utility; `onPage1` plays the user once page 1 is open, and
  // the scripts of `onPage2` one each time page 2 opens. Serial devices are
  // looked for in the folder's "dev". False when a choice could not be saved.
  bool run(std::function<void()> onPage1, std::vector<std::function<void()>> onPage2 = {}) {
    windows.onNextModalDialog([this, onPage1](platform::WindowId dialog) {
      page1 = dialog;
      if (onPage1) onPage1();
    });
    for (std::function<void()>& script : onPage2)
      windows.onNextModalDialog([this, script](platform::WindowId dialog) {
        page2 = dialog;
        script();
      });
    return orvex::setup::runSetupWizard({windows, boxes, process, *clock, serial, "dev"});
  }

  // The user's acts on page 1 and page 2.
  void click(platform::WindowId page, std::int32_t id) {
    EXPECT_TRUE(windows.userClicks(page, id)) << "control " << id;
  }
  // Chooses the entry that shows `text`.
  void choose(platform::WindowId page, std::int32_t id, const std::string& text) {
    const std::vector<std::string> shown = items(page, id);
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i] == text) {
        EXPECT_TRUE(windows.userChoosesItem(page, id, static_cast<std::int32_t>(i)));
        return;
      }
    ADD_FAILURE() << "no entry " << text << " in control " << id;
  }
  void pressKey(platform::WindowId page, std::int32_t key) {
    windows.setFocus(page);
    windows.userPressesKey(key);
  }

  const platform::HeadlessControl& control(platform::WindowId page, std::int32_t id) const {
    const platform::HeadlessControl* c = windows.window(page).control(id);
    EXPECT_NE(c, nullptr) << "no control " << id;
    static const platform::HeadlessControl none;
    return c != nullptr ? *c : none;
  }
  const std::string& text(platform::WindowId page, std::int32_t id) const {
    return control(page, id).text;
  }
  std::vector<std::string> items(platform::WindowId page, std::int32_t id) const {
    std::vector<std::string> texts;
    for (const platform::ComboItem& item : control(page, id).items) texts.push_back(item.text);
    return texts;
  }
  // Every box as "caption: text".
  std::vector<std::string> shownBoxes() const {
    std::vector<std::string> all;
    for (const platform::LoggedBox& box : boxes.log()) all.push_back(box.caption + ": " + box.text);
    return all;
  }
};

}  // namespace setup_test
