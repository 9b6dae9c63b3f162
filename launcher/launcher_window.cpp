// Building the launcher window from its table and wiring its handlers.
#include "launcher_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include "drill_menu.h"
#include "form_builder.h"
#include "frame_shapes.h"
#include "launcher_cues.h"
#include "play_cue.h"
#include "qt_text.h"
#include "screen_units.h"

namespace drill {
namespace {

QWidget* MakeLabel(QWidget* parent, const LauncherControl& c) {
  auto* label = new QLabel(ToQ(c.content), parent);
  label->setTextFormat(Qt::PlainText);  // shown as given, never as rich text
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(LayoutFont(c.fontpt, false));
  label->setFocusPolicy(Qt::NoFocus);
  label->setAccessibleName(ToQ(c.content));
  return label;
}

QWidget* MakePicture(QWidget* parent, const LauncherControl& c, const QString& pictureDir) {
  auto* box = new QLabel(parent);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (c.border == Border::Sunken) {
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setLineWidth(2);
  }
  // A missing picture leaves the box empty at the table's size.
  box->setPixmap(QPixmap(QDir(pictureDir).filePath(ToQ(c.content) + QStringLiteral(".png"))));
  box->setFocusPolicy(Qt::StrongFocus);
  box->setAccessibleName(QString::fromStdString(c.name));
  return box;
}

QWidget* MakeButton(QWidget* parent, const LauncherControl& c) {
  auto* button = new QPushButton(ToQ(c.content), parent);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// A line's bounds run from its start up to, not including, its end, and are at least a pixel across.
QRect LineBounds(const LauncherControl& c) {
  const QRect r = PixelRect(c.place, c.size);
  return {r.x(), r.y(), std::max(1, r.width()), std::max(1, r.height())};
}

}  // namespace

LauncherWindow::LauncherWindow(MediaControl& media, Dialogs& dialogs, ProgramStarter& starter,
                               const QString& pictureDir)
    : media_(media), dialogs_(dialogs), starter_(starter) {
  const LauncherForm& form = LauncherLayout();
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(QIcon(QDir(pictureDir).filePath(QStringLiteral("launcher.png"))));
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  BuildControls(form, pictureDir);
  BuildMenu();
  PlaceBelowMenuBar(form);
}

void LauncherWindow::BuildControls(const LauncherForm& form, const QString& pictureDir) {
  QWidget* client = ClientArea();
  for (const LauncherControl& c : form.controls) {
    QWidget* w = nullptr;
    QRect bounds = PixelRect(c.place, c.size);
    switch (c.kind) {
      case LauncherPart::Label: w = MakeLabel(client, c); break;
      case LauncherPart::Picture: w = MakePicture(client, c, pictureDir); break;
      case LauncherPart::Button: w = MakeButton(client, c); break;
      case LauncherPart::Rectangle: w = new RectangleShape(client); break;
      case LauncherPart::Line:
        w = new LineShape(client);
        bounds = LineBounds(c);
        break;
      case LauncherPart::Media: continue;  // the media control has no face
    }
    if (c.kind == LauncherPart::Picture && c.sizing == PictureSizing::ToPicture) {
      const QPixmap& picture = static_cast<QLabel*>(w)->pixmap();
      if (!picture.isNull()) bounds.setSize(picture.size());
    }
    w->setObjectName(QString::fromStdString(c.name));
    w->setGeometry(bounds);
    w->setVisible(c.visible);
    // Drawn figures lie under the controls, as on a form's background.
    if (c.kind == LauncherPart::Rectangle || c.kind == LauncherPart::Line) w->lower();
    controls_[c.name] = w;
  }
  QWidget* previous = nullptr;
  for (const std::string& name : form.taborder) {
    QWidget* w = Control(name);
    if (!w) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  if (!form.taborder.empty()) {
    if (QWidget* first = Control(form.taborder.front())) first->setFocus(Qt::OtherFocusReason);
  }
  if (auto* end = qobject_cast<QPushButton*>(Control("Command2")))
    connect(end, &QPushButton::clicked, this, [this] { EndLauncher(); });
}

void LauncherWindow::BuildMenu() {
  menu_ = menuBar()->addMenu(ToQ(kMenuCaption));
  menu_->setObjectName(QString::fromLatin1(kMenuName));
  for (const MenuEntry& entry : DrillMenu()) {
    QAction* action = nullptr;
    switch (entry.role) {
      case EntryRole::Drill: {
        action = menu_->addAction(ToQ(entry.caption));
        const std::u16string file = entry.program;
        connect(action, &QAction::triggered, this, [this, file] { StartDrill(file); });
        break;
      }
      case EntryRole::Separator: action = menu_->addSeparator(); break;
      case EntryRole::End:
        action = menu_->addAction(ToQ(entry.caption));
        connect(action, &QAction::triggered, this, [this] { EndLauncher(); });
        break;
    }
    action->setObjectName(QString::fromStdString(entry.name));
  }
}

void LauncherWindow::PlaceBelowMenuBar(const LauncherForm& form) {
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

QWidget* LauncherWindow::Control(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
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
