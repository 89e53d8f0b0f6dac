/*
 * Reads the command line into HostOptions and prints the help, both from one table of option
 * definitions. For each argument the parser finds the definition, takes a value from after '=' or
 * from the next argument, and lets the definition's `apply` store it or return a complaint. The
 * first complaint ends the parse. Rules that involve two options are checked after the loop, so
 * the order of the arguments does not matter.
 */
#include "platform/host/host_options.h"

#include <charconv>
#include <functional>
#include <vector>

#include "platform/device/device_profile.h"

namespace pf {

namespace {

// One row of the table. Whether `valueName` is empty decides if the parser takes a value at all,
// so a row that needs one must name it.
struct OptionDefinition {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  // A string that owns its text, unlike the views above, because some help is put together at run
  // time from the profile names.
  std::string help;
  // Applies the value; returns an error message, empty when the value is good.
  std::function<std::string(HostOptions&, std::string_view)> apply;
};

std::optional<int> positiveInt(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number above zero: "0", "-5", "720px" and anything too large for an
  // int are refused.
  if (ec != std::errc() || end != s.data() + s.size() || v <= 0) return std::nullopt;
  return v;
}

// Matches `value` exactly, case included, against a fixed set of words. `out` is written only on a
// match, so a bad word leaves the option as it was; the error lists the words in table order, as
// in "must be one of ok|fail|off".
template <class T>
std::string choose(std::string_view value, std::initializer_list<std::pair<std::string_view, T>> choices,
                   T& out) {
  std::string names;
  for (auto& [name, v] : choices) {
    if (value == name) {
      out = v;
      return {};
    }
    names += (names.empty() ? "" : "|") + std::string(name);
  }
  return "must be one of " + names;
}

const std::vector<OptionDefinition>& optionDefinitions() {
  // Built on the first call and shared by the parser and the help, which lists the options in this
  // order. A new row is therefore both accepted and documented.
  static const std::vector<OptionDefinition> definitions = {
      {"--headless", "", "run a scripted session without a window (needs --script)",
       [](HostOptions& o, std::string_view) {
         o.isHeadless = true;
         return std::string();
       }},
      {"--script", "FILE", "the session script of a headless run",
       [](HostOptions& o, std::string_view v) {
         // An empty name is not refused here, but the check after the loop treats it as no script
         // given.
         o.scriptPath = v;
         return std::string();
       }},
      {"--device", "PROFILE", "the device played: " + deviceProfileNames() + " (default android-phone)",
       [](HostOptions& o, std::string_view v) {
         // Refused here, since HostFrontEnd would quietly play the default profile for a name it
         // does not know.
         if (!findDeviceProfile(v)) return "unknown device profile; known: " + deviceProfileNames();
         o.deviceProfile = v;
         return std::string();
       }},
      {"--lang", "CODE", "the device language, passed through as given (e.g. pt-BR; '' for none)",
       [](HostOptions& o, std::string_view v) {
         // A device may report no language at all; the app then falls back to English.
         o.language = std::string(v);
         // Any code given sets the option, even an empty one, so HostFrontEnd no longer takes the
         // language from the profile.
         return std::string();
       }},
      {"--arch", "NAME",
       "the processor the device reports (e.g. aarch64, armv7l, x86_64; machine: this machine's own)",
       [](HostOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a processor name");
         // Stored as typed: the word "machine" is not replaced by a processor name at this point.
         o.architecture = std::string(v);
         return std::string();
       }},
      {"--size", "WxH", "the screen size in pixels instead of the profile's (e.g. 720x1280)",
       [](HostOptions& o, std::string_view v) {
         size_t x = v.find('x');
         // "720x1280" splits at the first 'x' into 720 and 1280. "720" has no 'x', "x1280" has an
         // empty width and "720x1280x2" leaves "1280x2" as the height, so all three fail. A side
         // may be at most 16384.
         auto w = x == std::string_view::npos ? std::nullopt : positiveInt(v.substr(0, x));
         auto h = x == std::string_view::npos ? std::nullopt : positiveInt(v.substr(x + 1));
         if (!w || !h || *w > 16384 || *h > 16384)
           return std::string("must be WIDTHxHEIGHT in pixels, e.g. 720x1280");
         // Both sides are stored together, as HostFrontEnd uses the size only when it has both.
         o.stageWidthPx = *w;
         o.stageHeightPx = *h;
         return std::string();
       }},
      {"--data-dir", "DIR", "where the stores and the gallery are kept between runs",
       [](HostOptions& o, std::string_view v) {
         // An empty value can arrive as "--data-dir=" or as an empty argument.
         if (v.empty()) return std::string("needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--assets-archive", "FILE",
       "the app's files from this zip archive, as a phone holds them in its package, instead of the "
       "folder beside the program",
       [](HostOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a file");
         o.assetsArchive = v;
         return std::string();
       }},
      {"--out", "DIR", "where a headless run writes screenshots, dumps and logs (default out)",
       [](HostOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a folder");
         o.outDir = v;
         return std::string();
       }},
      {"--gallery-permission", "granted|denied|prompt", "the gallery permission at start (default prompt)",
       [](HostOptions& o, std::string_view v) {
         return choose<GalleryPermissionMode>(v,
                                              {{"granted", GalleryPermissionMode::Granted},
                                               {"denied", GalleryPermissionMode::Denied},
                                               {"prompt", GalleryPermissionMode::Prompt}},
                                              o.galleryPermission);
       }},
      {"--ads", "ok|fail|off", "adverts load, fail to load, or are not there (default ok)",
       [](HostOptions& o, std::string_view v) {
         return choose<AdsMode>(v, {{"ok", AdsMode::Ok}, {"fail", AdsMode::Fail}, {"off", AdsMode::Off}},
                                o.ads);
       }},
      {"--analytics", "on|off", "whether analytics events are recorded (default on)",
       [](HostOptions& o, std::string_view v) {
         return choose<bool>(v, {{"on", true}, {"off", false}}, o.isAnalyticsOn);
       }},
      {"--sound", "on|off|effects",
       "sound and music, none, or effects without music (default on; headless runs record what "
       "would play in sounds.jsonl)",
       [](HostOptions& o, std::string_view v) {
         return choose<SoundMode>(
             v, {{"on", SoundMode::On}, {"off", SoundMode::Off}, {"effects", SoundMode::Effects}}, o.sound);
       }},
      {"--grown-ups-gate", "on|off",
       "whether links out of the app wait for a grown-up's answer, for this run (default: on iOS "
       "devices, elsewhere as the build says)",
       [](HostOptions& o, std::string_view v) {
         bool isOn = false;
         // The word is read into a local first, and the option is set only when the word was good.
         std::string problem = choose<bool>(v, {{"on", true}, {"off", false}}, isOn);
         if (problem.empty()) o.grownUpsGate = isOn;
         return problem;
       }},
      {"--help", "", "show this help and exit",
       [](HostOptions& o, std::string_view) {
         // Parsing goes on after this flag, so a bad argument later in the line is still reported.
         o.isHelpRequested = true;
         return std::string();
       }},
  };
  return definitions;
}

}  // namespace

// On failure `error` is set and the options hold what was applied before the bad argument, so
// callers should look at `error` first.
HostOptionsParse parseHostOptions(std::span<const std::string_view> args) {
  HostOptionsParse result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits: "--out=a=b" is the option "--out" with the value "a=b".
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    const OptionDefinition* definition = nullptr;
    // Names must match in full; a shortened option is unknown.
    for (auto& s : optionDefinitions())
      if (s.name == name) definition = &s;
    if (!definition) {
      result.error = "unknown option '" + std::string(arg) + "' (see --help)";
      return result;
    }
    std::string_view value;
    if (!definition->valueName.empty()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, even if it starts with "--", and the
        // increment keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        result.error = std::string(name) + " needs a value: " + std::string(definition->valueName);
        return result;
      }
    } else if (inlineValue) {
      // A flag refuses even an empty inline value, so "--headless=" is an error.
      result.error = std::string(name) + " takes no value";
      return result;
    }
    // An option given twice is applied twice, and the later value replaces the earlier.
    if (std::string problem = definition->apply(result.options, value); !problem.empty()) {
      result.error = std::string(name) + " '" + std::string(value) + "': " + problem;
      return result;
    }
  }
  // Someone asking for help need not have a complete command line, so the pair checks are skipped.
  if (result.options.isHelpRequested) return result;
  if (result.options.isHeadless && result.options.scriptPath.empty()) {
    result.error = "--headless needs --script FILE";
  } else if (!result.options.isHeadless && !result.options.scriptPath.empty()) {
    result.error = "--script is for headless runs: add --headless";
  }
  return result;
}

HostOptionsParse parseHostOptions(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  // Starts at 1 because argv[0] is the program's name. The views point into argv and copy nothing.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseHostOptions(args);
}

std::string hostOptionsHelp(std::string_view programName) {
  std::string p(programName);
  std::string out = "Usage:\n  " + p + " [options]                   the app in a window\n  " + p +
                    " --headless --script FILE    a scripted session without a window\n\nOptions:\n";
  for (auto& s : optionDefinitions()) {
    std::string left =
        "  " + std::string(s.name) + (s.valueName.empty() ? "" : " " + std::string(s.valueName));
    // Pads the left column to 32 characters: "  --help" has 8 and gains 24 spaces. A longer entry,
    // such as the 44 characters of the gallery permission, is not cut; its help just starts
    // further right.
    if (left.size() < 32) left.resize(32, ' ');
    out += left + " " + std::string(s.help) + "\n";
  }
  return out;
}

}  // namespace pf
