// What the launcher's tests share: an offscreen application, fake dialogs and a spawner that only records.
#pragma once

#include <QApplication>
#include <QString>
#include <string>
#include <vector>

#include "application_setup.h"
#include "dialogs.h"
#include "program_starter.h"

namespace drill {

// One application for all tests of the run, offscreen unless a display is chosen. Made on first use,
// so listing the tests needs no display; deleted once the tests are over, before the program's end.
QApplication& TestApplication();

class FakeDialogs final : public Dialogs {
 public:
  struct Notice {
    std::u16string title;
    std::u16string text;
  };
  std::u16string InputBox(QWidget*, const std::u16string&, const std::u16string&) override { return {}; }
  bool ConfirmEnd(QWidget*, const std::u16string& title) override {
    confirmTitles.push_back(title);
    return answerYes;
  }
  void Notify(QWidget*, const std::u16string& title, const std::u16string& text) override {
    notices.push_back({title, text});
  }

  bool answerYes = false;
  std::vector<std::u16string> confirmTitles;
  std::vector<Notice> notices;
};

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
