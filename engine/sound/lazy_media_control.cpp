// LazyMediaControl: the sound module, loaded and driven on the sound thread.
#include "lazy_media_control.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace drill {
namespace {

std::string ModuleBesideProgram() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kSoundModuleName;
  return (program.parent_path() / kSoundModuleName).string();
}

// The module stays mapped once loaded: the sound libraries keep threads and handlers of their
// own until the process ends, and unloading under them is not safe.
std::unique_ptr<MediaControl> LoadModule(const std::string& path) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  auto create = reinterpret_cast<CreateMediaControlFn>(dlsym(module, kCreateMediaControlSymbol));
  return std::unique_ptr<MediaControl>(create ? create() : nullptr);
}

}  // namespace

LazyMediaControl::LazyMediaControl(std::string modulePath)
    : thread_([path = modulePath.empty() ? ModuleBesideProgram() : std::move(modulePath)] {
        return LoadModule(path);
      }) {}

void LazyMediaControl::Preload() { thread_.Start(); }

void LazyMediaControl::SetFileName(std::u16string name) { thread_.SetFileName(std::move(name)); }

void LazyMediaControl::SetCommand(std::u16string_view command) { thread_.SetCommand(command); }

}  // namespace drill
