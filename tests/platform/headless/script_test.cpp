// Session scripts: what each line means, and a clear message naming a malformed line.
#include <gtest/gtest.h>

#include "platform/device/key_codes.h"
#include "platform/headless/session_script.h"

namespace pf {
namespace {

// The input has sixteen lines, of which one holds only a comment and one is empty, so fourteen
// commands come out. std::get throws when a command holds another type, so each lookup below also
// checks which kind of command its line became.
TEST(SessionScript, ParsesEveryCommandAndSkipsComments) {
  auto script = parseSessionScript(
      "# a session\n"
      "tap home.playButton   # the button\n"
      "tap 10 20\n"
      "doubletap dish\n"
      "drag 1 2 3 4\n"
      "drag 1 2 3 4 1.5\n"
      "pinch 540 960 2\n"
      "key back\n"
      "deactivate\n"
      "activate\n"
      "answer deny\n"
      "\n"
      "   wait 0.5\n"
      "frames 3\n"
      "screenshot shots/a.png\n"
      "dump tree.json\r\n");
  ASSERT_TRUE(script.isOk()) << script.error;
  // This has to stop the test on failure, because the lines below index up to c[13].
  ASSERT_EQ(script.commands.size(), 14u);
  const auto& c = script.commands;
  EXPECT_EQ(c[0].line, 2);
  // The kept text ends before the blanks and the # that follow the command.
  EXPECT_EQ(c[0].text, "tap home.playButton");
  EXPECT_EQ(std::get<TapCommand>(c[0].action).target.path, (std::vector<std::string>{"home", "playButton"}));
  EXPECT_EQ(std::get<TapCommand>(c[1].action).target.point.y, 20);
  EXPECT_EQ(std::get<TapCommand>(c[2].action).taps, 2);
  EXPECT_EQ(std::get<DragCommand>(c[3].action).seconds, 0.5);
  EXPECT_EQ(std::get<DragCommand>(c[4].action).seconds, 1.5);
  EXPECT_EQ(std::get<PinchCommand>(c[5].action).factor, 2);
  EXPECT_EQ(std::get<KeyCommand>(c[6].action).keyCode, keys::kBack);
  EXPECT_FALSE(std::get<ActivationCommand>(c[7].action).isActive);
  EXPECT_TRUE(std::get<ActivationCommand>(c[8].action).isActive);
  EXPECT_FALSE(std::get<AnswerCommand>(c[9].action).isAllowed);
  // A wait is stored as a frame count at 60 frames a second: 0.5 s becomes 30 frames. It shares
  // its type with the frames command, which gives the count directly.
  EXPECT_EQ(std::get<FramesCommand>(c[10].action).frames, 30);
  EXPECT_EQ(c[10].line, 13);
  EXPECT_EQ(std::get<FramesCommand>(c[11].action).frames, 3);
  EXPECT_EQ(std::get<ScreenshotCommand>(c[12].action).file, "shots/a.png");
  // This line ends in \r\n, and the carriage return must not become part of the file name.
  EXPECT_EQ(std::get<DumpCommand>(c[13].action).file, "tree.json");
}

TEST(SessionScript, MalformedLineIsNamedWithItsNumberAndText) {
  // Each pair is a bad line and a part of the message it must cause. Numbers need more than a
  // successful conversion: nan, inf and the overflowing 1e400 are refused too.
  const std::pair<const char*, const char*> cases[] = {
      {"tapp button", "unknown command 'tapp'"},
      {"tap", "expected: tap PATH | tap X Y"},
      {"tap 1 2 3", "expected: tap PATH | tap X Y"},
      {"tap 10 ten", "Y 'ten' is not a number"},
      {"tap a..b", "empty name"},
      {"drag 1 2 3", "expected: drag X1 Y1 X2 Y2 [SECONDS]"},
      {"drag 1 2 3 4 -1", "SECONDS must be between"},
      {"pinch 1 2 0", "FACTOR must be above 0"},
      {"key frobnicate", "unknown key 'frobnicate'"},
      {"answer maybe", "expected: answer allow|deny"},
      {"wait nan", "is not a number"},
      {"frames 1.5", "whole number of frames"},
      {"waitfor", "expected: waitfor PATH [SECONDS]"},
      {"waitfor a..b", "empty name"},
      {"waitfor alert -1", "SECONDS must be between"},
      {"activate now", "expected: activate"},
      {"screenshot", "expected: screenshot FILE"},
      {"screenshot ../escape.png", "inside the output folder"},
      {"dump /etc/passwd", "inside the output folder"},
      {"dump a/../../b.json", "inside the output folder"},
      {"screenshot .", "a relative path to a file"},
      {"screenshot shots/", "a relative path to a file"},
      {"drag 1 2 1e400 3", "X2 '1e400' is not a number"},
      {"drag 1 2 inf 3", "X2 'inf' is not a number"},
      {"pinch 1 -nan 2", "Y '-nan' is not a number"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    // The bad line is third, after a good command and a comment and before another good command.
    // One bad line therefore has to empty the whole command list, including the wait parsed before
    // it.
    auto script = parseSessionScript(std::string("wait 1\n# note\n") + line + "   # trailing\nwait 1\n");
    EXPECT_FALSE(script.isOk());
    EXPECT_TRUE(script.commands.empty());
    // rfind with position 0 can only match at the start, so the message must begin with the line
    // number.
    EXPECT_EQ(script.error.rfind("line 3: ", 0), 0u) << script.error;
    EXPECT_NE(script.error.find(message), std::string::npos) << script.error;
    // The closing quote comes straight after the line's last character, which proves that the
    // trailing blanks and comment were cut from the quoted text.
    EXPECT_NE(script.error.find(std::string("\"") + line + "\""), std::string::npos) << script.error;
  }
}

TEST(SessionScript, WaitForTakesAPathAndAtMostSomeSeconds) {
  auto script = parseSessionScript("waitfor dialog.ok\nwaitfor alert 2.5\n");
  ASSERT_TRUE(script.isOk()) << script.error;
  ASSERT_EQ(script.commands.size(), 2u);
  const auto& first = std::get<WaitForCommand>(script.commands[0].action);
  EXPECT_EQ(first.path, (std::vector<std::string>{"dialog", "ok"}));
  // With no limit given, waitfor allows 3600 frames, which is 60 seconds at 60 frames a second.
  // The limit of 2.5 seconds below becomes 150.
  EXPECT_EQ(first.mostFrames, 3600);
  EXPECT_EQ(std::get<WaitForCommand>(script.commands[1].action).mostFrames, 150);
}

// Lines that once crashed the parser: its trimming and its word split disagreed on white space.
TEST(SessionScript, EveryKindOfBlankIsBlank) {
  // The number is how many commands one copy of the text holds.
  const std::pair<const char*, size_t> cases[] = {
      {"\v", 0},          {"\f", 0},          {" \t\v\f\r", 0},
      {"\v# a note", 0},  {"\vwait\f1\v", 1}, {"tap\vhomeButton\f", 1},
      {"\fframes\t2", 1},
  };
  for (const auto& [text, commands] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    // The text goes in twice, once ended by a newline and once by the end of the input, so the
    // count doubles: a text with one command must give two.
    auto script = parseSessionScript(std::string(text) + "\n" + text);
    ASSERT_TRUE(script.isOk()) << script.error;
    EXPECT_EQ(script.commands.size(), 2 * commands);
  }
  // The loop only counts commands; this checks that the blanks around a name stay out of it.
  auto tap = parseSessionScript("tap\vhomeButton\f");
  ASSERT_EQ(tap.commands.size(), 1u);
  EXPECT_EQ(std::get<TapCommand>(tap.commands[0].action).target.path, std::vector<std::string>{"homeButton"});
}

}  // namespace
}  // namespace pf
