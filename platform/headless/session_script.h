#pragma once
// Session scripts: one command per line, '#' starts a comment.
//
//   tap PATH | tap X Y            press and release at the centre of PATH's visible part, or a stage point;
//                                 PATH is the first match that shows on the screen (node_path.h)
//   doubletap PATH | doubletap X Y
//   drag X1 Y1 X2 Y2 [SECONDS]    one finger, then release
//   pinch X Y FACTOR [SECONDS]    two fingers centred on (X, Y), spreading by FACTOR
//   key back | key NAME           a key press
//   deactivate | activate         the app goes to the background / comes back
//   answer allow|deny             answers a pending gallery-permission question
//   wait SECONDS | frames N       advance the clock frame by frame
//   waitfor PATH [SECONDS]        advance it until PATH shows on the screen (at most SECONDS, default 60)
//   screenshot FILE               the stage as a PNG, under the output folder
//   dump FILE                     the display tree as JSON, under the output folder
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/display/geometry.h"

namespace pf {

// A named object (dot-separated instance names) or a stage point.
struct TapTarget {
  std::vector<std::string> path;  // empty: use `point`
  Point point;
  std::string describe() const;
};

struct TapCommand {
  TapTarget target;
  int taps = 1;  // 2 for doubletap
};
struct DragCommand {
  Point from, to;
  double seconds = 0.5;
};
struct PinchCommand {
  Point centre;
  double factor = 1;
  double seconds = 0.5;
};
struct KeyCommand {
  int keyCode = 0;
  std::string name;
};
struct ActivationCommand {
  bool isActive = true;  // activate, or deactivate
};
struct AnswerCommand {
  bool isAllowed = true;
};
struct FramesCommand {
  int frames = 0;
};
// For what a slower machine takes more frames to finish (a picture's encoding spends a budget of
// real time each frame).
struct WaitForCommand {
  std::vector<std::string> path;
  int mostFrames = 0;
};
struct ScreenshotCommand {
  std::string file;  // relative, inside the output folder
};
struct DumpCommand {
  std::string file;
};

using ScriptAction =
    std::variant<TapCommand, DragCommand, PinchCommand, KeyCommand, ActivationCommand, AnswerCommand,
                 FramesCommand, WaitForCommand, ScreenshotCommand, DumpCommand>;

struct ScriptCommand {
  int line = 0;      // 1-based
  std::string text;  // the line as written, without its comment
  ScriptAction action;
};

struct SessionScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." for the first malformed line; empty when all are good
  bool isOk() const { return error.empty(); }
};

// Frames per second of every session: waits are whole frames of 1000/60 ms.
inline constexpr double kSessionFrameRate = 60;

// Parses the whole script before anything runs, so a malformed line stops the session up front.
SessionScript parseSessionScript(std::string_view text);

// Whether an output file name stays inside the output folder by its text: relative, no "..", and
// naming a file (not empty, not "." or ending in "/"). The host also resolves links before writing.
bool isContainedRelativePath(std::string_view file);

}  // namespace pf
