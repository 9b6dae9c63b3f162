#include "lazy_media_control.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace drill {
namespace {

std::string ModuleBesideProgram() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kSoundModuleName;
  return (program.parent_path() / kSoundModuleName).string();
}

}  // namespace

LazyMediaControl::LazyMediaControl(std::string modulePath)
    : modulePath_(modulePath.empty() ? ModuleBesideProgram() : std::move(modulePath)) {}

LazyMediaControl::~LazyMediaControl() {
  if (loader_.joinable()) loader_.join();
  real_.reset();  // its sounds stop and the device closes before the module goes
  // The module stays mapped: the sound libraries keep threads and handlers of their own
  // until the process ends, and unloading under them is not safe.
}

void LazyMediaControl::Preload() {
  if (loaded_ || loader_.joinable()) return;
  loader_ = std::thread([this] { Load(); });
}

void LazyMediaControl::Load() {
  module_ = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) return;
  auto create = reinterpret_cast<CreateMediaControlFn>(dlsym(module_, kCreateMediaControlSymbol));
  if (create) real_.reset(create());
}

MediaControl* LazyMediaControl::Real() {
  if (!loaded_) {
    if (loader_.joinable()) {
      loader_.join();
    } else {
      Load();
    }
    loaded_ = true;
  }
  return real_.get();
}

void LazyMediaControl::SetFileName(std::u16string name) {
  if (MediaControl* real = Real()) real->SetFileName(std::move(name));
}

void LazyMediaControl::SetCommand(std::u16string_view command) {
  if (MediaControl* real = Real()) real->SetCommand(command);
}

}  // namespace drill
