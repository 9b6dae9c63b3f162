// What the launcher's tests share: an offscreen application and a spawner that only records.
#pragma once

#include <QApplication>
#include <QString>
#include <string>
#include <vector>

#include "application_setup.h"
#include "fake_dialogs.h"
#include "program_starter.h"

namespace drill {

using testing::FakeDialogs;

// One application for all tests of the run, offscreen unless a display is chosen. Made on first use,
// so listing the tests needs no display; deleted once the tests are over, before the program's end.
QApplication& TestApplication();

class RecordingSpawner final : public ProcessSpawner {
 public:
  struct Spawn {
    QString path;
    QString workingFolder;
  };
  bool SpawnDetached(const QString& absolutePath, const QString& workingFolder) override {
    spawns.push_back({absolutePath, workingFolder});
    return succeed;
  }

  bool succeed = true;
  std::vector<Spawn> spawns;
};

}  // namespace drill
