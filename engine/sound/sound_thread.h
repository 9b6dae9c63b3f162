// A media control whose commands run on a thread of their own, in the order given: the
// window's thread hands a command over and goes on at once, whatever the command then costs.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "media_control.h"

namespace drill {

class SoundThread final : public MediaControl {
 public:
  // Makes the control that plays, on the sound thread; null leaves every command silent.
  using Maker = std::function<std::unique_ptr<MediaControl>()>;

  // Commands not yet run when this many wait are dropped: the thread is stuck, and holding
  // every later click's commands for it would only grow without end.
  static constexpr std::size_t kMaxWaiting = 1024;

  // `shutdownWait`: how long the destructor waits for the commands handed over before it to
  // run and for the control to go. A thread still busy then is left to the end of the process,
  // so a program never hangs on its way out.
  explicit SoundThread(Maker make, std::chrono::milliseconds shutdownWait = std::chrono::seconds(2));
  ~SoundThread() override;
  SoundThread(const SoundThread&) = delete;
  SoundThread& operator=(const SoundThread&) = delete;

  // Starts the thread, which makes the control first; the first command starts it otherwise.
  void Start();

  void SetFileName(std::u16string name) override;
  void SetCommand(std::u16string_view command) override;

 private:
  struct Shared;
  struct Order;
  void HandOver(Order order);

  std::shared_ptr<Shared> shared_;
  std::chrono::milliseconds shutdownWait_;
  bool tried_ = false;
  std::thread thread_;
};

}  // namespace drill
