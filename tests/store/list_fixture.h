#pragma once
// An editor on a two-line sign, as EditingFixture makes it, with helpers to
// lay out message files and read them back.
#include <gtest/gtest.h>

#include <string>

#include "tests/store/editing_fixture.h"

namespace testing_support {

struct ListFixture : EditingFixture {
  ListFixture() : EditingFixture(kTwoLineSign) {}

  // Message files as an earlier session left them: texts and headers.
  void saveMessage(int n, const std::string& text, const std::string& header = "") {
    orvex::clearBuffers(e, false);
    f.setText(header);
    ASSERT_TRUE(orvex::saveMessageHeader(e, n));
    orvex::clearBuffers(e, false);
    f.setText(text);
    ASSERT_TRUE(orvex::saveMessageText(e, n));
  }
  // What message n holds in its files.
  std::string textOf(int n) {
    orvex::clearBuffers(e, false);
    orvex::loadMessage(e, n);
    return text();
  }
  std::string headerOf(int n) {
    orvex::clearBuffers(e, false);
    orvex::loadMessageHeader(e, n);
    return text();
  }
  // Starts the editor on messages "M0" ... and goes to message `current`.
  void startOn(int count, int current) {
    for (int n = 0; n < count; ++n) saveMessage(n, "M" + std::to_string(n));
    orvex::startEditing(e);
    for (int n = 0; n < current; ++n) orvex::nextMessage(e);
    ASSERT_EQ(s.currentMessage, current);
  }
};

}  // namespace testing_support
