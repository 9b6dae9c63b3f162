// Looking a bare program name up folder by folder, and the detached start.
#include "program_starter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "qt_text.h"

namespace drill {
namespace {

// The menu names each drill with an ".exe" ending; the programs here have none.
constexpr QStringView kExeSuffix = u".exe";

std::optional<QString> ExecutableIn(const QString& folder, const QString& bareName) {
  if (folder.isEmpty()) return std::nullopt;
  const QFileInfo file(QDir(folder).filePath(bareName));
  // Only a regular file that may be run counts, as when a shell looks a program up.
  if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
  return std::nullopt;
}

}  // namespace

SearchPlaces SearchPlaces::OfThisProcess() {
  return {QCoreApplication::applicationDirPath(), QDir::currentPath(),
          QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"))};
}

QString PlatformProgramName(const std::u16string& tableName) {
  QString name = ToQ(tableName);
  if (name.endsWith(kExeSuffix, Qt::CaseInsensitive)) name.chop(kExeSuffix.size());
  return name;
}

std::optional<QString> FindProgram(const QString& bareName, const SearchPlaces& places) {
  if (bareName.isEmpty() || bareName == u"." || bareName == u".." || bareName.contains(u'/') ||
      bareName.contains(u'\0'))
    return std::nullopt;
  QStringList folders{places.programFolder, places.currentFolder};
  // An empty entry of the search path means the current folder, which has been looked in already.
  folders += places.path.split(u':', Qt::SkipEmptyParts);
  for (const QString& folder : folders) {
    if (auto found = ExecutableIn(folder, bareName)) return found;
  }
  return std::nullopt;
}

bool DetachedSpawner::SpawnDetached(const QString& absolutePath, const QString& workingFolder) {
  return QProcess::startDetached(absolutePath, {}, workingFolder);
}

ProgramStarter::ProgramStarter(ProcessSpawner& spawner, std::function<SearchPlaces()> places)
    : spawner_(spawner), places_(std::move(places)) {}

StartOutcome ProgramStarter::Start(const std::u16string& tableName) {
  const SearchPlaces places = places_();
  const auto program = FindProgram(PlatformProgramName(tableName), places);
  if (!program) return StartOutcome::NotFound;
  return spawner_.SpawnDetached(*program, places.currentFolder) ? StartOutcome::Started : StartOutcome::NotStarted;
}

}  // namespace drill
