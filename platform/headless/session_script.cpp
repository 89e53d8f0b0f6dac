/*
 * Turns script text into typed commands, or into one error message for the first bad line.
 * parseSessionScript strips each line and splits it into words, and parseAction picks the command
 * by the first word and checks its arguments. Helpers report trouble through the LineParser they
 * share and return an empty optional, so the message travels apart from the result. Nothing here
 * touches the stage or the disk: paths are only split and file names are only judged by their
 * text.
 */
#include "platform/headless/session_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/device/key_codes.h"

namespace pf {

namespace {

// Also keeps frame counts small: 3600 s at 60 frames per second is 216000, well within an int.
constexpr double kMaxSeconds = 3600;

// The one definition of white space in a line, for trimming and for splitting alike.
bool isBlank(char c) {
  // Counting '\r' as blank lets scripts with Windows line ends parse the same.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    // Trailing blanks leave an empty last word, which is dropped; a blank line gives no words at
    // all.
    if (i > start) out.emplace_back(line.substr(start, i - start));
  }
  return out;
}

std::optional<double> number(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up, so "12px" is no number. from_chars accepts "inf" and "nan",
  // which is why the finite check is needed.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The words of one line and the first complaint about them. It only refers to the words, so they
// must outlive it, and there must be at least one, the verb, because count() subtracts it from an
// unsigned size.
struct LineParser {
  const std::vector<std::string>& w;
  std::string error;

  bool fail(std::string message) {
    // The first message wins, so callers may read several arguments before testing them and still
    // report the leftmost bad one.
    if (error.empty()) error = std::move(message);
    return false;
  }
  bool count(size_t least, size_t most, const char* usage) {
    if (w.size() - 1 < least || w.size() - 1 > most) return fail(std::string("expected: ") + usage);
    return true;
  }
  std::optional<double> real(size_t i, const char* what) {
    // No bounds check here: count() has to pass before an argument is read by index.
    auto v = number(w[i]);
    if (!v) fail(std::string(what) + " '" + w[i] + "' is not a number");
    return v;
  }
  std::optional<double> seconds(size_t i) {
    // A left-out duration is half a second, the same as the default in DragCommand and
    // PinchCommand.
    if (i >= w.size()) return 0.5;
    auto v = real(i, "SECONDS");
    if (v && (*v < 0 || *v > kMaxSeconds)) {
      fail("SECONDS must be between 0 and 3600");
      return std::nullopt;
    }
    return v;
  }
};

// The dot-separated names of w[i].
std::optional<std::vector<std::string>> parsePath(LineParser& p, size_t i) {
  std::vector<std::string> names;
  std::string_view path = p.w[i];
  size_t start = 0;
  for (;;) {
    size_t dot = path.find('.', start);
    // With no further dot the rest of the text is the last name. "menu.play" gives "menu" and
    // "play"; "menu." and "menu..play" fail on the empty name.
    std::string_view name = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (name.empty()) {
      p.fail("PATH '" + p.w[i] + "' has an empty name");
      return std::nullopt;
    }
    names.emplace_back(name);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return names;
}

std::optional<ScriptAction> parseTap(LineParser& p, int taps, const char* usage) {
  const auto& w = p.w;
  // The number of words alone decides the form: "tap 100" looks for an object named "100", while
  // "tap 100 200" is a stage point.
  if (w.size() == 2) {
    auto path = parsePath(p, 1);
    if (!path) return std::nullopt;
    return TapCommand{TapTarget{*path, {}}, taps};
  }
  if (!p.count(2, 2, usage)) return std::nullopt;
  auto x = p.real(1, "X"), y = p.real(2, "Y");
  if (!x || !y) return std::nullopt;
  return TapCommand{TapTarget{{}, {*x, *y}}, taps};
}

std::optional<ScriptAction> parseFile(LineParser& p, bool isScreenshot) {
  if (!p.count(1, 1, isScreenshot ? "screenshot FILE" : "dump FILE")) return std::nullopt;
  if (!isContainedRelativePath(p.w[1])) {
    p.fail("FILE '" + p.w[1] + "' must be a relative path to a file inside the output folder (no '..')");
    return std::nullopt;
  }
  if (isScreenshot) return ScreenshotCommand{p.w[1]};
  return DumpCommand{p.w[1]};
}

// Every branch checks the argument count before it reads w[1] and beyond, and every empty result
// leaves a message in the parser, which parseSessionScript then quotes.
std::optional<ScriptAction> parseAction(LineParser& p) {
  const auto& w = p.w;
  const std::string& verb = w[0];
  if (verb == "tap") return parseTap(p, 1, "tap PATH | tap X Y");
  if (verb == "doubletap") return parseTap(p, 2, "doubletap PATH | doubletap X Y");
  if (verb == "drag") {
    if (!p.count(4, 5, "drag X1 Y1 X2 Y2 [SECONDS]")) return std::nullopt;
    auto x1 = p.real(1, "X1"), y1 = p.real(2, "Y1"), x2 = p.real(3, "X2"), y2 = p.real(4, "Y2");
    auto s = p.seconds(5);
    if (!x1 || !y1 || !x2 || !y2 || !s) return std::nullopt;
    return DragCommand{.from = {*x1, *y1}, .to = {*x2, *y2}, .seconds = *s};
  }
  if (verb == "pinch") {
    if (!p.count(3, 4, "pinch X Y FACTOR [SECONDS]")) return std::nullopt;
    auto x = p.real(1, "X"), y = p.real(2, "Y"), f = p.real(3, "FACTOR");
    auto s = p.seconds(4);
    if (!x || !y || !f || !s) return std::nullopt;
    if (*f <= 0 || *f > 100) {
      p.fail("FACTOR must be above 0 and at most 100");
      return std::nullopt;
    }
    return PinchCommand{.centre = {*x, *y}, .factor = *f, .seconds = *s};
  }
  if (verb == "key") {
    if (!p.count(1, 1, "key back | key NAME")) return std::nullopt;
    auto code = keyCodeByName(w[1]);
    if (!code) {
      p.fail("unknown key '" + w[1] + "'");
      return std::nullopt;
    }
    return KeyCommand{*code, w[1]};
  }
  if (verb == "deactivate" || verb == "activate") {
    if (!p.count(0, 0, verb == "activate" ? "activate" : "deactivate")) return std::nullopt;
    return ActivationCommand{verb == "activate"};
  }
  if (verb == "answer") {
    if (!p.count(1, 1, "answer allow|deny")) return std::nullopt;
    if (w[1] != "allow" && w[1] != "deny") {
      p.fail("expected: answer allow|deny");
      return std::nullopt;
    }
    return AnswerCommand{w[1] == "allow"};
  }
  if (verb == "wait") {
    if (!p.count(1, 1, "wait SECONDS")) return std::nullopt;
    auto s = p.seconds(1);
    if (!s) return std::nullopt;
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is 1, and
    // 0.005 s (0.3) is none.
    return FramesCommand{static_cast<int>(std::lround(*s * kSessionFrameRate))};
  }
  if (verb == "waitfor") {
    if (!p.count(1, 2, "waitfor PATH [SECONDS]")) return std::nullopt;
    auto path = parsePath(p, 1);
    // The length is tested here because seconds() would fill in 0.5 for a missing word; the
    // default of 60 s becomes 3600 frames.
    auto s = w.size() > 2 ? p.seconds(2) : std::optional<double>(60);
    if (!path || !s) return std::nullopt;
    return WaitForCommand{*path, static_cast<int>(std::lround(*s * kSessionFrameRate))};
  }
  if (verb == "frames") {
    if (!p.count(1, 1, "frames N")) return std::nullopt;
    int n = -1;
    auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
    // A number too large for an int sets `ec`, and "2.5" leaves ".5" unread, so both are refused
    // along with negative counts.
    if (ec != std::errc() || end != w[1].data() + w[1].size() || n < 0 ||
        n > kMaxSeconds * kSessionFrameRate) {
      p.fail("N must be a whole number of frames from 0 to 216000");
      return std::nullopt;
    }
    return FramesCommand{n};
  }
  if (verb == "screenshot") return parseFile(p, true);
  if (verb == "dump") return parseFile(p, false);
  p.fail("unknown command '" + verb + "'");
  return std::nullopt;
}

}  // namespace

std::string TapTarget::describe() const {
  // An empty path marks a point, as parseTap leaves it; otherwise the names are joined again with
  // dots.
  if (path.empty()) {
    std::ostringstream s;
    s << "(" << point.x << ", " << point.y << ")";
    return s.str();
  }
  std::string out;
  for (auto& n : path) out += (out.empty() ? "" : ".") + n;
  return out;
}

bool isContainedRelativePath(std::string_view file) {
  if (file.empty()) return false;
  std::filesystem::path p{std::string(file)};
  // The root parts are tested separately because on Windows "C:a" and "\a" are not absolute, yet
  // do not start from the output folder.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  // "shots/" ends in an empty file name and "shots/." in ".", so neither names a file.
  return p.has_filename() && p.filename() != ".";
}

SessionScript parseSessionScript(std::string_view text) {
  SessionScript script;
  int lineNumber = 0;
  size_t start = 0;
  // `start` may equal the size, which gives text ending in a newline one last empty line; only
  // size + 1, set below when no newline is left, ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++lineNumber;
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Cuts at the first '#' wherever it stands, so no name or file in a script can contain one.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    auto w = words(line);
    // Blank and comment lines are skipped after they were counted, so line numbers match the
    // script as written.
    if (w.empty()) continue;
    LineParser parser{w, {}};
    auto action = parseAction(parser);
    if (!action) {
      script.error =
          "line " + std::to_string(lineNumber) + ": " + parser.error + ": \"" + std::string(line) + "\"";
      // Commands parsed before the bad line are dropped, so a failed script never holds a part
      // that could be run.
      script.commands.clear();
      return script;
    }
    script.commands.push_back(
        ScriptCommand{.line = lineNumber, .text = std::string(line), .action = std::move(*action)});
  }
  return script;
}

}  // namespace pf
