// Finding a drill's program file by its bare name, as a shell would, and starting it on its own.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace drill {

// Where a bare program name is looked for, in this order.
struct SearchPlaces {
  QString programFolder;  // the folder of the launcher's own program file
  QString currentFolder;  // also the folder the started program runs in
  QString path;           // the program search path, folders separated by ':'

  static SearchPlaces OfThisProcess();
};

// The program file's name here: the menu's names end in ".exe", which the programs' files do not.
QString PlatformProgramName(const std::u16string& tableName);

// The absolute path of the first regular, executable file of that bare name; nothing when there is none
// or when the name is not bare.
std::optional<QString> FindProgram(const QString& bareName, const SearchPlaces& places);

// Starts a program as a process of its own, with no arguments, and forgets it.
class ProcessSpawner {
 public:
  virtual ~ProcessSpawner() = default;
  // False when the program could not be started.
  virtual bool SpawnDetached(const QString& absolutePath, const QString& workingFolder) = 0;
};

// The real one: the started program is nobody's child, so it is never waited for and leaves no zombie.
class DetachedSpawner final : public ProcessSpawner {
 public:
  bool SpawnDetached(const QString& absolutePath, const QString& workingFolder) override;
};

enum class StartOutcome { Started, NotFound, NotStarted };

class ProgramStarter {
 public:
  // `places` is asked at every start, so the current folder is the one of that moment.
  ProgramStarter(ProcessSpawner& spawner, std::function<SearchPlaces()> places = &SearchPlaces::OfThisProcess);

  // Finds the table's program file and starts it in the current folder.
  StartOutcome Start(const std::u16string& tableName);

 private:
  ProcessSpawner& spawner_;
  std::function<SearchPlaces()> places_;
};

}  // namespace drill
