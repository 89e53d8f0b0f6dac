/*
 * Runs one session script and turns the outcome into an exit code. The script is parsed, the
 * device profile looked up and the output folder made before the session exists, so a failure
 * there starts no app. Commands then run in order until one fails or the app quits.
 */
#include "platform/headless/headless_host.h"

#include <optional>
#include <ostream>

#include "platform/device/device_profile.h"
#include "platform/files/regular_file.h"
#include "platform/headless/headless_session.h"
#include "platform/headless/session_script.h"

namespace pf {

namespace {

namespace fs = std::filesystem;

// Scripts are written by hand or by tools; anything larger is not a script.
constexpr std::uintmax_t kMaxScriptBytes = 16 << 20;

bool readFile(const fs::path& path, std::string& text, std::string& error) {
  FileRead read = readRegularFile(path, kMaxScriptBytes);
  // Worded here in MiB instead of the reader's bytes: 16 << 20 shifted back gives 16.
  if (read.fault == FileReadFault::TooLarge) {
    error =
        "the script " + path.string() + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return false;
  }
  if (!read.isOk()) {
    error = "cannot read the script: " + read.problem;
    return false;
  }
  text = std::move(read.bytes);
  return true;
}

}  // namespace

int runHeadlessSession(const HeadlessHostDef& def, std::ostream& log) {
  const std::string& scriptPath = def.options.scriptPath;
  std::string text, error;
  if (!readFile(scriptPath, text, error)) {
    log << "cooking: " << error << "\n";
    return kExitScriptFailed;
  }
  SessionScript script = parseSessionScript(text);
  if (!script.isOk()) {
    log << "cooking: " << scriptPath << ": " << script.error << "\n";
    return kExitScriptFailed;
  }
  // Has to be caught here: profileFor in headless_services.cpp quietly takes the default profile
  // for an unknown name.
  if (!findDeviceProfile(def.options.deviceProfile)) {
    log << "cooking: unknown device profile '" << def.options.deviceProfile << "'\n";
    return kExitScriptFailed;
  }
  std::error_code ec;
  // A folder that already exists is no error, and with `ec` a failure is reported below instead of
  // thrown outside the try.
  fs::create_directories(def.options.outDir, ec);
  if (ec) {
    log << "cooking: cannot make the output folder " << def.options.outDir << ": " << ec.message() << "\n";
    return kExitScriptFailed;
  }

  try {
    // Made inside the try, so that an exception from starting the app is logged too.
    HeadlessSession session(def, log);
    for (const ScriptCommand& command : script.commands) {
      // Asked before each command, so a quit during the last one logs nothing. Leaving early still
      // ends in kExitScriptRan.
      if (session.isQuit()) {
        log << "cooking: the app quit before line " << command.line
            << "; the rest of the script was not run\n";
        break;
      }
      ServiceStatus status = session.run(command);
      if (!status) {
        log << "cooking: " << scriptPath << ": line " << command.line << ": " << status.message << ": \""
            << command.text << "\"\n";
        return kExitScriptFailed;
      }
    }
  } catch (const std::exception& e) {
    log << "cooking: the session stopped: " << e.what() << "\n";
    return kExitScriptFailed;
  }
  return kExitScriptRan;
}

}  // namespace pf
