// Building the launcher window from its table and wiring its handlers.
#include "launcher_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "drill_menu.h"
#include "launcher_cues.h"
#include "launcher_layout.h"
#include "picture_file.h"
#include "play_cue.h"
#include "qt_text.h"

namespace drill {
namespace {

// The client area below the menu bar, which the layout's places are measured in.
QWidget* MakeClientArea(QMainWindow& window) {
  auto* client = new QWidget(&window);
  client->setObjectName(QStringLiteral("client"));
  window.setCentralWidget(client);
  return client;
}

}  // namespace

LauncherWindow::LauncherWindow(MediaControl& media, Dialogs& dialogs, ProgramStarter& starter,
                               const QString& pictureDir)
    : media_(media),
      dialogs_(dialogs),
      starter_(starter),
      form_(MakeClientArea(*this), LauncherLayout(), pictureDir) {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(QIcon(LoadPicture(QDir(pictureDir).filePath(QStringLiteral("launcher.png")))));
  // The first control of the Tab order holds the focus when the window opens.
  if (QWidget* first = form_.Widget(LauncherLayout().taborder.front())) first->setFocus(Qt::OtherFocusReason);
  if (QPushButton* end = form_.Button("Command2"))
    connect(end, &QPushButton::clicked, this, [this] { EndLauncher(); });
  BuildMenu();
  PlaceBelowMenuBar();
}

void LauncherWindow::BuildMenu() {
  QMenu* menu = menuBar()->addMenu(ToQ(kMenuCaption));
  menu->setObjectName(QString::fromLatin1(kMenuName));
  for (const MenuEntry& entry : DrillMenu()) {
    QAction* action = nullptr;
    switch (entry.role) {
      case EntryRole::Drill: {
        action = menu->addAction(ToQ(entry.caption));
        const std::u16string file = entry.program;
        connect(action, &QAction::triggered, this, [this, file] { StartDrill(file); });
        break;
      }
      case EntryRole::Separator: action = menu->addSeparator(); break;
      case EntryRole::End:
        action = menu->addAction(ToQ(entry.caption));
        connect(action, &QAction::triggered, this, [this] { EndLauncher(); });
        break;
    }
    action->setObjectName(QString::fromStdString(entry.name));
  }
}

void LauncherWindow::PlaceBelowMenuBar() {
  const FormSpec& form = LauncherLayout();
  // The table places the client area; here the menu bar is part of the window, so the window
  // reaches up above that place by the bar's height.
  const int bar = menuBar()->sizeHint().height();
  menuBar()->setFixedHeight(bar);
  FormSpec whole;
  whole.caption = form.caption;
  whole.place = {form.place.left, form.place.top - bar * kTwipsPerPixel};
  whole.client = {form.client.width, form.client.height + bar * kTwipsPerPixel};
  PlaceWindow(this, whole);
}

bool LauncherWindow::event(QEvent* e) {
  // The music plays once a run: coming back from a drill or from the end question activates
  // the window again, and must not start it anew.
  if (e->type() == QEvent::WindowActivate && !musicStarted_) {
    musicStarted_ = true;
    PlayCue(media_, kMusicStartCue);
  }
  return QMainWindow::event(e);
}

void LauncherWindow::StartDrill(const std::u16string& file) {
  PlayCue(media_, kDrillStartCue);
  if (starter_.Start(file) == StartOutcome::Started) return;
  dialogs_.Notify(this, LauncherLayout().caption,
                  u"「" + FromQ(PlatformProgramName(file)) + u"」を はじめられませんでした。");
}

void LauncherWindow::EndLauncher() {
  PlayCue(media_, kEndSoundCue);
  if (!dialogs_.ConfirmEnd(this, kEndQuestionTitle)) return;
  close();
  QCoreApplication::quit();
}

}  // namespace drill
