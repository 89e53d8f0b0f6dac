#pragma once
// The saves in progress, held for the whole run (by the shell), so that a save started on a dish
// screen finishes and lands in the gallery after the screen is gone. The pictures are encoded one
// at a time, so that the frames while saving stay within one encoder's budget.
#include <memory>
#include <vector>

#include "platform/codec/png_encoder.h"
#include "platform/runtime/life_token.h"

namespace pf {
class Runtime;
}

namespace app {

class SaveJob;

struct RunningSavesDef {
  pf::Runtime* runtime = nullptr;  // must outlive the saves
  pf::AsyncPngEncoderDef encoder;  // how every save's encoder is made
};

class RunningSaves {
 public:
  explicit RunningSaves(RunningSavesDef def);
  // Saves still running are dropped: their pictures are not saved.
  ~RunningSaves();
  RunningSaves(const RunningSaves&) = delete;
  RunningSaves& operator=(const RunningSaves&) = delete;

  // A new encoder for one save.
  std::unique_ptr<pf::AsyncPngEncoder> makeEncoder() const;
  pf::Runtime& runtime() const { return *def_.runtime; }
  // Keeps `job` until it has finished. Its encoding starts now, or once the saves before it have
  // finished encoding.
  void add(std::shared_ptr<SaveJob> job);

  // Saves not finished yet; transient.
  int count() const { return static_cast<int>(jobs_.size()); }
  const std::vector<std::shared_ptr<SaveJob>>& jobs() const { return jobs_; }
  // Replaces how encoders are made from now on (tests script the encoder's work clock).
  void setEncoderDef(pf::AsyncPngEncoderDef def) { def_.encoder = std::move(def); }

 private:
  void startNextEncoding();
  void dropFinished();

  RunningSavesDef def_;
  std::vector<std::shared_ptr<SaveJob>> jobs_;
  bool isDropPosted_ = false;
  pf::Connections jobEvents_;
  // Posted work checks it, so it does nothing once this object is gone.
  pf::LifeToken life_;
};

}  // namespace app
