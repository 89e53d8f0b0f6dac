// The program killed (kill -9) at a random moment while it saves picture after picture, run after
// run into one gallery: whatever the moment, every file there is a whole picture. The suite kills a
// handful of runs; COOKING_KILLS=50 kills that many.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "export_session.h"
#include "support/child_process.h"

extern char** environ;

using namespace testing_export;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSavesPerRun = 10;

// Past the more-apps panel (its play button, where a 360 x 640 stage puts it), open the burger,
// finish, then capture again and again.
std::string saveScript() {
  std::string s = "wait 1\ntap 180 539\nwait 2\ntap burgerThumb\nwait 1\ntap saveBtn\nwait 0.2\n";
  // The alert comes once the picture is on disk; the encoder spends real time each frame, so a
  // slower or loaded machine takes more frames to get there.
  for (int i = 0; i < kSavesPerRun; ++i) s += "tap captureButton\nwaitfor alertButton\ntap alertButton\n";
  return s;
}

class HeadlessRun {
 public:
  HeadlessRun(const fs::path& script, const fs::path& out) {
    std::vector<std::string> args =
        pf::testing::builtProgramCommand(fs::path(COOKING_BINARY_DIR) / "cooking");
    args.insert(args.end(),
                {"--headless", "--script", script.string(), "--out", out.string(), "--size", "360x640",
                 "--gallery-permission", "granted", "--ads", "off", "--analytics", "off"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string log = (out.parent_path() / "run.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  bool isStarted() const { return pid_ > 0; }
  // Exit code, or -1 when killed or not started.
  int wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void killNow() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }

 private:
  pid_t pid_ = -1;
};

// Every entry of the gallery is a whole 750 x 1000 picture; returns how many there are.
int expectOnlyWholePictures(const fs::path& gallery) {
  int pictures = 0;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(gallery, ec)) {
    auto picture = decodeFile(e.path());
    EXPECT_TRUE(picture.isDecoded) << e.path() << ": " << picture.error;
    EXPECT_EQ(picture.widthPx, 750) << e.path();
    EXPECT_EQ(picture.heightPx, 1000) << e.path();
    ++pictures;
  }
  return pictures;
}

// How often the run's alerts told the child "Image saved in gallery" (its alerts.jsonl, as far as
// the run wrote it before it ended).
int savedAlertsOf(const fs::path& out) {
  int saved = 0;
  std::ifstream in(out / "alerts.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto entry = nlohmann::json::parse(line, nullptr, false);
    saved += entry.is_object() && entry.value("event", "") == "show" &&
             entry.value("message", "") == app::kImageSavedMessage;
  }
  return saved;
}

int picturesIn(const fs::path& gallery) {
  std::error_code ec;
  int count = 0;
  for (auto it = fs::directory_iterator(gallery, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    ++count;
  return count;
}

}  // namespace

TEST(KilledSaves, EveryFileInTheGalleryIsAWholePictureWhateverTheMomentOfTheKill) {
  const fs::path folder = freshFolder("killed");
  const fs::path script = folder / "saves.session";
  std::ofstream(script) << saveScript();

  // One run to the end: when its saving starts (its first picture appears) and how long it takes.
  auto started = Clock::now();
  HeadlessRun whole(script, folder / "whole");
  ASSERT_TRUE(whole.isStarted());
  double firstPictureMs = -1;
  for (int i = 0; i < 30000 && firstPictureMs < 0; ++i) {
    std::error_code ec;
    if (fs::directory_iterator(folder / "whole" / "gallery", ec) != fs::directory_iterator())
      firstPictureMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(whole.wait(), 0) << "see " << folder / "run.log";
  const double runMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  EXPECT_EQ(expectOnlyWholePictures(folder / "whole" / "gallery"), kSavesPerRun);
  EXPECT_EQ(savedAlertsOf(folder / "whole"), kSavesPerRun);
  ASSERT_GT(firstPictureMs, 0);
  const double saveMs = (runMs - firstPictureMs) / (kSavesPerRun - 1);

  const char* wanted = std::getenv("COOKING_KILLS");
  const int kills = wanted ? std::max(1, std::atoi(wanted)) : 4;
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Any moment of the saving, the first save's encoding included.
  std::uniform_real_distribution<double> moment(std::max(0.0, firstPictureMs - saveMs), runMs);
  const fs::path out = folder / "killed";
  for (int k = 0; k < kills; ++k) {
    const int before = picturesIn(out / "gallery");
    fs::remove(out / "alerts.jsonl");  // the run's own alerts only, however early it dies
    HeadlessRun run(script, out);
    ASSERT_TRUE(run.isStarted());
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
    run.killNow();
    run.wait();
    // Every picture the child was told is saved is in the gallery (a picture saved just before the
    // kill may not have been told yet).
    EXPECT_GE(picturesIn(out / "gallery") - before, savedAlertsOf(out)) << "run " << k;
  }
  const int pictures = expectOnlyWholePictures(out / "gallery");
  EXPECT_GT(pictures, 0) << "the kills let some saves finish";
  std::printf(
      "%d runs killed while saving (seed %u; a run %.0f ms, a save %.0f ms): %d pictures, all whole\n", kills,
      seed, runMs, saveMs, pictures);
  if (!testing::Test::HasFailure()) fs::remove_all(folder);
}
