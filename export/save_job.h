#pragma once
// One save of a captured picture: owns the picture and its encoder from the capture to the file in
// the gallery, so it finishes whatever the screen does meanwhile. Its progress and completion show
// on the overlay of the visit that started it while that visit lasts, and never on another.
#include <memory>

#include "platform/codec/png_encoder.h"
#include "platform/display/bitmap.h"
#include "platform/display/signal.h"
#include "platform/runtime/life_token.h"

namespace pf {
class AudioService;
class CameraRoll;
class NativeAlert;
class Runtime;
}  // namespace pf

namespace app {

class SavingOverlay;

inline constexpr const char* kImageSavedMessage = "Image saved in gallery";
inline constexpr const char* kImageNotSavedMessage = "Image could not be saved";
// The encoder's share of each frame while saving (ms).
inline constexpr double kSaveFrameBudgetMs = 20;

struct SaveJobDef {
  pf::Runtime* runtime = nullptr;        // must outlive the job
  pf::CameraRoll* cameraRoll = nullptr;  // may be null; must outlive the job
  pf::NativeAlert* alert = nullptr;      // may be null; must outlive the job
  pf::AudioService* audio = nullptr;     // may be null; must outlive the job (the chime)
  std::unique_ptr<pf::AsyncPngEncoder> encoder;
  std::shared_ptr<const pf::BitmapData> picture;  // the capture, which no one changes any more
  std::weak_ptr<SavingOverlay> overlay;           // the visit's; may expire at any time
};

class SaveJob {
 public:
  explicit SaveJob(SaveJobDef def);
  ~SaveJob();
  SaveJob(const SaveJob&) = delete;
  SaveJob& operator=(const SaveJob&) = delete;

  // Starts the encoding with the frame budget: the encoder takes its copy of the picture at the end
  // of this frame and slices from the next one on. A refused start ends the save as a failure.
  void start();
  bool isStarted() const { return isStarted_; }
  bool isEncoding() const { return isStarted_ && !isEncoded_; }
  bool isFinished() const { return isFinished_; }
  // The save's own encoder, for watching its progress.
  pf::AsyncPngEncoder& encoder() { return *encoder_; }

  // The encoder's events.
  void encodeProgressHandler(const pf::PngEncodeProgress& progress);
  void encodeCompleteHandler(const pf::PngEncodeProgress& progress);

  // The encoding is over (done or failed): another save may encode now.
  pf::Signal<> onEncoded;
  // Nothing more will happen: the picture is in the gallery, or has been given up. Emitted from
  // the encoder's or the camera roll's event: do not destroy the job inside it.
  pf::Signal<> onFinished;

 private:
  void beginEncoding();
  void hideOverlay();
  void fail();
  void finish();

  pf::Runtime* runtime_;
  pf::CameraRoll* cameraRoll_;
  pf::NativeAlert* alert_;
  pf::AudioService* audio_;
  std::unique_ptr<pf::AsyncPngEncoder> encoder_;
  std::shared_ptr<const pf::BitmapData> picture_;
  std::weak_ptr<SavingOverlay> overlay_;
  bool isStarted_ = false;
  bool isEncoded_ = false;
  bool isFinished_ = false;
  pf::Connection frameEnd_;        // the capture's frame, until the encoding begins
  pf::Connections encoderEvents_;  // until the encoding has ended
  // The gallery's answer comes after the job may have gone (the app closing): it checks this.
  pf::LifeToken life_;
};

}  // namespace app
