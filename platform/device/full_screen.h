#pragma once
// Immersive full screen: the system bars hidden so the app has the whole screen. Only devices with
// the full-screen extension support it; elsewhere every request is ignored.
namespace pf {

class FullScreen {
 public:
  virtual ~FullScreen() = default;
  virtual bool isSupported() const = 0;
  // Returns false (and changes nothing) when unsupported or when the host could not switch.
  virtual bool setImmersive(bool isOn) = 0;
  virtual bool isImmersive() const = 0;
};

// Headless: records the requested state; tests read it and count the requests.
class HeadlessFullScreen : public FullScreen {
 public:
  explicit HeadlessFullScreen(bool isSupported) : isSupported_(isSupported) {}
  bool isSupported() const override { return isSupported_; }
  bool setImmersive(bool isOn) override;
  bool isImmersive() const override { return isImmersive_; }
  // Accepted requests, whether or not they changed the state.
  int requestCount() const { return requestCount_; }

 private:
  bool isSupported_;
  bool isImmersive_ = false;
  int requestCount_ = 0;
};

}  // namespace pf
