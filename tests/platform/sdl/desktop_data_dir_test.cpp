// Where the window keeps the app's data when no --data-dir is given: the XDG base directory rule,
// under which a relative XDG_DATA_HOME is not a folder to use.
#include "platform/sdl/desktop_data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, for nullopt, unsets) an environment variable for the scope.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~EnvironmentVariable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// The working folder for the scope, where a relative path would land.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(before_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path before_;
};

TEST(DesktopDataDir, FollowsAnAbsoluteXdgDataHomeAndIgnoresARelativeOne) {
  test_support::TempFolder folder("desktop-data-dir");
  const fs::path home = folder / "home", absolute = folder / "xdg";
  fs::create_directories(home);
  fs::create_directories(folder / "cwd");
  struct Case {
    const char* what;
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  };
  const Case cases[] = {
      {"absolute", absolute.string(), absolute / "cooking"},
      {"relative", std::string("relative/share"), home / ".local" / "share" / "cooking"},
      {"empty", std::string(), home / ".local" / "share" / "cooking"},
      {"unset", std::nullopt, home / ".local" / "share" / "cooking"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentVariable homeVariable("HOME", home.string());
    WorkingFolder working(folder / "cwd");
    std::string error;
    const fs::path dir = pf::defaultDesktopDataDir(error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(fs::weakly_canonical(dir), fs::weakly_canonical(c.expected));
    EXPECT_TRUE(fs::is_directory(c.expected));
    EXPECT_TRUE(fs::is_empty(folder / "cwd")) << "nothing made relative to the working folder";
  }
}

}  // namespace
