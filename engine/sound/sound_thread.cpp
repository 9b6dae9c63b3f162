// SoundThread: a small queue of commands and the one thread that runs them.
#include "sound_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

namespace drill {

struct SoundThread::Order {
  enum class Kind { FileName, Command };
  Kind kind = Kind::Command;
  std::u16string text;
};

// What the thread and its owner share; the thread keeps it alive should it outlive the owner.
struct SoundThread::Shared {
  std::mutex mutex;
  std::condition_variable wake;  // an order came, or the owner is going
  std::condition_variable gone;  // the thread has let its control go
  std::deque<Order> waiting;
  bool closing = false;
  bool finished = false;
  Maker make;

  void Run() {
    // The control lives and dies on this thread: every call into the sound library is made here.
    std::unique_ptr<MediaControl> control = make ? make() : nullptr;
    for (;;) {
      Order order;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return closing || !waiting.empty(); });
        if (waiting.empty()) break;  // closing, and everything handed over has run
        order = std::move(waiting.front());
        waiting.pop_front();
      }
      if (!control) continue;
      if (order.kind == Order::Kind::FileName) {
        control->SetFileName(std::move(order.text));
      } else {
        control->SetCommand(order.text);
      }
    }
    control.reset();
    {
      std::lock_guard lock(mutex);
      finished = true;
    }
    gone.notify_all();
  }
};

SoundThread::SoundThread(Maker make, std::chrono::milliseconds shutdownWait)
    : shared_(std::make_shared<Shared>()), shutdownWait_(shutdownWait) {
  shared_->make = std::move(make);
}

SoundThread::~SoundThread() {
  if (!thread_.joinable()) return;  // never started: nothing was made
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closing = true;
  }
  shared_->wake.notify_one();
  bool finished;
  {
    std::unique_lock lock(shared_->mutex);
    finished = shared_->gone.wait_for(lock, shutdownWait_, [this] { return shared_->finished; });
  }
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();  // it holds its own share of the state
  }
}

void SoundThread::Start() {
  if (tried_) return;
  tried_ = true;
  try {
    thread_ = std::thread([shared = shared_] { shared->Run(); });
  } catch (const std::system_error&) {
    // No thread to be had: the program goes on in silence.
  }
}

void SoundThread::HandOver(Order order) {
  Start();
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() >= kMaxWaiting) return;
    shared_->waiting.push_back(std::move(order));
  }
  shared_->wake.notify_one();
}

void SoundThread::SetFileName(std::u16string name) {
  HandOver({Order::Kind::FileName, std::move(name)});
}

void SoundThread::SetCommand(std::u16string_view command) {
  HandOver({Order::Kind::Command, std::u16string(command)});
}

}  // namespace drill
