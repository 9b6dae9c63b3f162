// The launcher window's layout as data: places and sizes in twips within the client area.
#pragma once

#include <string>
#include <vector>

#include "form_layout.h"

namespace drill {

enum class LauncherPart { Label, Picture, Rectangle, Line, Button, Media };
enum class Border { None, Sunken };
// A picture box either takes its picture's size or keeps its own and shows the picture from its top left.
enum class PictureSizing { ToPicture, Fixed };

struct LauncherControl {
  std::string name;
  LauncherPart kind = LauncherPart::Label;
  std::u16string content;  // a label's or button's caption; a picture's file stem
  TwipPoint place;         // a line: its start
  TwipSize size;           // a line: the way from its start to its end
  double fontpt = 0;       // 0: none of its own
  Border border = Border::None;
  PictureSizing sizing = PictureSizing::Fixed;
  bool visible = true;
};

struct LauncherForm {
  std::u16string caption;
  TwipPoint place;  // of the client area's top-left corner on the screen; the menu bar lies above it
  TwipSize client;
  std::vector<LauncherControl> controls;  // in the order they are created
  std::vector<std::string> taborder;      // the first takes the focus when the window opens

  const LauncherControl* Find(const std::string& name) const;
};

const LauncherForm& LauncherLayout();

// The end question's title: unlike the caption, no blank before "for" and a lower-case "windows".
inline constexpr const char16_t* kEndQuestionTitle = u"「Kerrowin」for windows";

}  // namespace drill
