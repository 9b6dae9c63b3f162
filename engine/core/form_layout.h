// Window layouts as data: controls in twips, as the layout tables list them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

inline constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 dots an inch

struct TwipPoint {
  int left = 0;
  int top = 0;
  bool operator==(const TwipPoint&) const = default;
};
struct TwipSize {
  int width = 0;
  int height = 0;
  bool operator==(const TwipSize&) const = default;
};
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The colours the windows name; every other colour is the platform's standard one.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Rectangle and Line are figures drawn on the window's face, under the controls.
enum class ControlKind { Label, TextBox, Button, Picture, Rectangle, Line, Media };
// Left and Centre are centred from top to bottom; TopLeft starts in the top-left corner.
enum class Align { Left, Centre, TopLeft };
// A picture shown at its own size in the box, stretched to the box, or the box taking the picture's size.
enum class Fit { OwnSize, Stretch, SizeToPicture };
enum class Border { None, Single, Sunken };

struct ControlSpec {
  std::string name;       // "Label(0)", "Text1", "Command1", …
  ControlKind kind = ControlKind::Label;
  std::u16string caption;  // a label's or button's text; a picture's file stem
  TwipPoint place;         // a line: its start
  TwipSize size;           // a line: the way from its start to its end
  double fontpt = 0;       // 0: the window's font, or none of its own where the window has none
  bool bold = false;
  std::optional<Rgb> fore;  // nullopt: the platform's standard colour (a figure's: the text colour)
  std::optional<Rgb> back;
  Align align = Align::Left;
  Border border = Border::None;  // labels and pictures
  bool visible = true;
  Fit fit = Fit::Stretch;  // pictures only
};

struct FormSpec {
  std::u16string caption;
  TwipPoint place;   // of the client area's top-left corner on the screen
  TwipSize client;
  double fontpt = 0;  // the window's font, used by controls with fontpt 0; 0: the platform's font
  std::vector<ControlSpec> controls;  // in the order they are created
  std::vector<std::string> taborder;  // the controls that take the focus, in Tab order

  const ControlSpec* Find(std::string_view name) const;
  ControlSpec* Find(std::string_view name);
};

// One row of a drill's layout differences: only what the row names changes.
struct ControlChange {
  std::string name;
  std::optional<TwipPoint> place;
  std::optional<TwipSize> size;
  std::optional<double> fontpt;
  std::optional<std::u16string> caption;
};

// A drill's question window as differences from the base layout.
struct LayoutVariant {
  std::optional<TwipPoint> place;
  std::optional<TwipSize> client;
  std::vector<ControlChange> changes;
  std::vector<std::string> removed;
  std::vector<ControlSpec> added;
  std::vector<std::string> taborder;  // empty: the base order
};

// The base with the variant's differences; a row naming an unknown control is ignored.
FormSpec ApplyVariant(FormSpec base, const LayoutVariant& variant);

}  // namespace drill
