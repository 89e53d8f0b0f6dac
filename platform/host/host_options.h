#pragma once
// The program's command line, shared by the window host and the headless host.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pf {

enum class GalleryPermissionMode { Granted, Denied, Prompt };
enum class AdsMode { Ok, Fail, Off };
// on: effects and music (headless runs record them); effects: no music; off: silent, nothing recorded.
enum class SoundMode { On, Effects, Off };

struct HostOptions {
  bool isHeadless = false;
  std::string scriptPath;                       // --script, headless only
  std::string deviceProfile = "android-phone";  // --device
  std::optional<std::string> language;          // --lang, passed through verbatim
  std::optional<std::string> architecture;      // --arch
  std::optional<int> stageWidthPx;              // --size WxH
  std::optional<int> stageHeightPx;
  std::string dataDir;         // --data-dir; empty: the host's default
  std::string outDir = "out";  // --out, where a headless run writes
  // --assets-archive: the installed files from this one zip archive instead of the folder found
  // beside the program; empty: that folder.
  std::string assetsArchive;
  GalleryPermissionMode galleryPermission = GalleryPermissionMode::Prompt;
  AdsMode ads = AdsMode::Ok;
  bool isAnalyticsOn = true;
  SoundMode sound = SoundMode::On;  // --sound
  // --grown-ups-gate: for this run, whether links out of the app wait for a grown-up's answer;
  // unset, the device and the build decide.
  std::optional<bool> grownUpsGate;
  bool isHelpRequested = false;
};

struct HostOptionsParse {
  HostOptions options;
  std::string error;  // one line naming the bad argument; empty when the command line is good
  bool isOk() const { return error.empty(); }
};

// Parses the arguments after the program name. Both "--name value" and "--name=value" work.
HostOptionsParse parseHostOptions(std::span<const std::string_view> args);
HostOptionsParse parseHostOptions(int argc, const char* const* argv);

// The usage text that --help prints: every option with its values.
std::string hostOptionsHelp(std::string_view programName);

}  // namespace pf
