#include "form_builder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "caption_label.h"
#include "drawn_shapes.h"
#include "one_line_validator.h"
#include "picture_file.h"
#include "qt_text.h"
#include "screen_units.h"

namespace drill {
namespace {

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

Qt::Alignment ToAlignment(Align a) {
  switch (a) {
    case Align::Centre: return Qt::AlignCenter;
    case Align::TopLeft: return Qt::AlignLeft | Qt::AlignTop;
    case Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void ApplyBorder(QFrame* frame, Border border) {
  switch (border) {
    case Border::None: break;
    case Border::Single:
      frame->setFrameShape(QFrame::Box);
      frame->setFrameShadow(QFrame::Plain);
      frame->setLineWidth(1);
      break;
    case Border::Sunken:
      frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      frame->setLineWidth(2);
      break;
  }
}

void ApplyColours(QWidget* w, const ControlSpec& c, QPalette::ColorRole textRole, QPalette::ColorRole backRole) {
  QPalette pal = w->palette();
  if (c.fore) pal.setColor(textRole, ToColor(*c.fore));
  if (c.back) {
    pal.setColor(backRole, ToColor(*c.back));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

QWidget* MakeLabel(QWidget* parent, const ControlSpec& c) {
  auto* label = new CaptionLabel(ToQ(c.caption), parent);
  label->setAlignment(ToAlignment(c.align) | (c.align == Align::Centre ? Qt::AlignVCenter : Qt::Alignment{}));
  // Captions are shown as given: never taken as rich text or mnemonics.
  label->setTextFormat(Qt::PlainText);
  ApplyBorder(label, c.border);
  ApplyColours(label, c, QPalette::WindowText, QPalette::Window);
  return label;
}

QWidget* MakeTextBox(QWidget* parent, const ControlSpec& c) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(std::numeric_limits<int>::max());  // no limit but memory's
  KeepOnOneLine(box);  // a pasted line break is a blank, as in every one-line box
  box->setAlignment(ToAlignment(c.align));
  box->setFocusPolicy(Qt::StrongFocus);
  ApplyColours(box, c, QPalette::Text, QPalette::Base);
  return box;
}

QWidget* MakeButton(QWidget* parent, const ControlSpec& c) {
  auto* button = new QPushButton(ToQ(c.caption), parent);
  // No button answers Enter or Escape on its own.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QWidget* MakePicture(QWidget* parent, const ControlSpec& c, const QString& pictureDir) {
  auto* picture = new QLabel(parent);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyBorder(picture, c.border);
  // A picture that cannot be read leaves the box empty.
  picture->setPixmap(LoadPicture(QDir(pictureDir).filePath(ToQ(c.caption) + QStringLiteral(".png"))));
  picture->setScaledContents(c.fit == Fit::Stretch);
  return picture;
}

QWidget* MakeFigure(QWidget* parent, const ControlSpec& c) {
  QWidget* figure = nullptr;
  if (c.kind == ControlKind::Rectangle)
    figure = new RectangleShape(parent);
  else
    figure = new LineShape(parent);
  ApplyColours(figure, c, QPalette::WindowText, QPalette::Window);
  return figure;
}

QRect Bounds(const ControlSpec& c, const QWidget& w) {
  QRect r = PixelRect(c.place, c.size);
  if (c.kind == ControlKind::Line) {
    // A line runs from its start up to, not including, its end, and is at least a pixel across.
    r.setSize({std::max(1, r.width()), std::max(1, r.height())});
  } else if (c.kind == ControlKind::Picture && c.fit == Fit::SizeToPicture) {
    // Without its picture the box keeps the table's size.
    const QPixmap& picture = static_cast<const QLabel&>(w).pixmap();
    if (!picture.isNull()) r.setSize(picture.size());
  }
  return r;
}

}  // namespace

BuiltForm::BuiltForm(QWidget* window, const FormSpec& table, const QString& pictureDir) {
  // A window without a font of its own, and its controls without one, keep the platform's.
  if (table.fontpt > 0) window->setFont(LayoutFont(table.fontpt, false));
  for (const ControlSpec& c : table.controls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::Label: w = MakeLabel(window, c); break;
      case ControlKind::TextBox: w = MakeTextBox(window, c); break;
      case ControlKind::Button: w = MakeButton(window, c); break;
      case ControlKind::Picture: w = MakePicture(window, c, pictureDir); break;
      case ControlKind::Rectangle:
      case ControlKind::Line: w = MakeFigure(window, c); break;
      case ControlKind::Media: continue;  // the media control has no face
    }
    w->setObjectName(QString::fromStdString(c.name));
    // Assistive technology and the desktop tests find a control by its layout name.
    w->setAccessibleDescription(QString::fromStdString(c.name));
    w->setGeometry(Bounds(c, *w));
    if (const double pt = c.fontpt > 0 ? c.fontpt : table.fontpt; pt > 0) w->setFont(LayoutFont(pt, c.bold));
    w->setVisible(c.visible);
    if (c.kind == ControlKind::Label || c.kind == ControlKind::Picture) w->setFocusPolicy(Qt::NoFocus);
    // Figures lie under the controls, as drawn on the window's face.
    if (c.kind == ControlKind::Rectangle || c.kind == ControlKind::Line) w->lower();
    widgets_[c.name] = w;
  }
  QWidget* previous = nullptr;
  for (const auto& name : table.taborder) {
    QWidget* w = Widget(name);
    if (!w) continue;
    if (w->focusPolicy() == Qt::NoFocus) {
      // A picture box in the Tab order takes the focus by Tab and by click, and is named for assistive technology.
      w->setFocusPolicy(Qt::StrongFocus);
      w->setAccessibleName(QString::fromStdString(name));
    }
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

QWidget* BuiltForm::Widget(const std::string& name) const {
  auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}
QLabel* BuiltForm::Label(const std::string& name) const { return qobject_cast<QLabel*>(Widget(name)); }
QLineEdit* BuiltForm::TextBox(const std::string& name) const { return qobject_cast<QLineEdit*>(Widget(name)); }
QPushButton* BuiltForm::Button(const std::string& name) const { return qobject_cast<QPushButton*>(Widget(name)); }

void PlaceWindow(QWidget* window, const FormSpec& table) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window->setWindowTitle(ToQ(table.caption));
  window->setGeometry(PixelRect(table.place, table.client));
}

QString PictureFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures")); }

}  // namespace drill
