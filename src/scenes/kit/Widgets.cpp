/*
 * Makes the small widgets that screens are put together from. A builder adds a child to the given
 * parent, dresses it with components and returns the part that a caller goes on with. The richer
 * ones rest on the plainer: both icon buttons share one disc builder, and a raised row is a menu
 * row with another face. Menu rows wrap their action in the opening click themselves; for the
 * other buttons the caller wraps it first if it wants a sound.
 */
#include "scenes/kit/Widgets.h"

#include "app/playback/StarSinging.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"

namespace aurelith {
namespace {

// Shared by both icon buttons, which pass different discs. The button is kTarget square whatever
// the size of the icon, so a small icon does not shrink the area that takes the tap.
Button& DiscButton(Rect& parent, std::string name, const ImageStyle& disc, const IconShape& icon,
                   Action action, Color color) {
  Rect& rect = parent.AddChild(std::move(name));
  rect.Place(Anchor::kCentre, {}, Vec2{Theme::kTarget});
  rect.Add<Image>(disc);
  rect.Add<Icon>(icon, color, Theme::kIconSize);
  return rect.Add<Button>(std::move(action));
}

ImageStyle FieldStyle(bool focused) {
  ImageStyle sprite = Theme::Raised();
  sprite.border = focused ? Theme::kAccent.WithAlpha(0.85f) : Theme::kEdge;
  sprite.borderWidth = focused ? 1.5f : 1;
  return sprite;
}

Action WithClick(Object& owner, void (*click)(), Action action) {
  // The click comes first, so the sound is asked for before the action can close or destroy
  // anything.
  return Bind(owner, [click, action = std::move(action)] {
    click();
    action();
  });
}

}  // namespace

Action WithOpenClick(Object& owner, Action action) {
  return WithClick(owner, &StarSinging::PlayRandomOpenButton, std::move(action));
}

Action WithCloseClick(Object& owner, Action action) {
  return WithClick(owner, &StarSinging::PlayRandomCloseButton, std::move(action));
}

Rect& Column(Rect& parent, std::string name, const StackStyle& style) {
  return parent.AddChild(std::move(name)).Add<VerticalStack>(style).Area();
}

Rect& Row(Rect& parent, std::string name, const StackStyle& style) {
  return parent.AddChild(std::move(name)).Add<HorizontalStack>(style).Area();
}

Rect& Flexible(Rect& rect) {
  rect.Add<LayoutElement>(LayoutHints{.flexible = 1});
  return rect;
}

Text& Label(Rect& parent, std::string text, const TextStyle& style, Color color) {
  return parent.AddChild("Label").Add<Text>(std::move(text), style, color);
}

Text& Caption(Rect& parent, std::string text) {
  Text& caption = Label(parent, std::move(text), Theme::kCaption, Theme::kDimText);
  caption.Area().SetSizeDelta({0, 40});
  return caption;
}

Text& Note(Rect& parent, std::string text) {
  // The padding needs a stack around the label, so the returned text sits inside the "Note"
  // column: placing its Area() moves the label within the note, not the note itself.
  return Label(Column(parent, "Note", {.padding = Insets::Symmetric(4, Theme::kGap)}),
               std::move(text), Theme::Sized(Theme::kBody, 15), Theme::kDimText);
}

Image& Dot(Rect& parent, Color color, float size) {
  Rect& rect = parent.AddChild("Dot").Place(Anchor::kCentre, {}, Vec2{size});
  Image& dot = rect.Add<Image>(ImageStyle{.radius = ImageStyle::kRound}, color);
  dot.takesTouches = false;
  return dot;
}

Button& IconButton(Rect& parent, std::string name, const IconShape& icon, Action action,
                   Color color) {
  return DiscButton(parent, std::move(name), Theme::Bare(ImageStyle::kRound), icon,
                    std::move(action), color);
}

Button& RoundButton(Rect& parent, std::string name, const IconShape& icon, Action action,
                    Color color) {
  return DiscButton(parent, std::move(name), Theme::Glass(ImageStyle::kRound), icon,
                    std::move(action), color);
}

// PillButton picks the text colour by the same emphasis, so change the two together: kOnAccent
// reads on the accent fill, kAccent on the panel fill.
ImageStyle PillStyle(Emphasis emphasis) {
  if (emphasis == Emphasis::Filled) return {.fill = Theme::kAccent, .radius = ImageStyle::kRound};
  return {.fill = Theme::kPanel,
          .radius = ImageStyle::kRound,
          .border = Theme::kAccent.WithAlpha(0.85f),
          .borderWidth = 1.5f};
}

Pill PillButton(Rect& parent, const std::string& label, Action action, Emphasis emphasis) {
  // Only the height is set; the width of 0 is left for the parent's stack to decide.
  Rect& rect = parent.AddChild(label).SetSizeDelta({0, Theme::kTarget});
  rect.Add<Image>(PillStyle(emphasis));
  Text& text = Label(rect, label, Theme::kButton,
                     emphasis == Emphasis::Filled ? Theme::kOnAccent : Theme::kAccent);
  text.Area().Fill(Insets::Symmetric(Theme::kMargin, 0));
  return {rect.Add<Button>(std::move(action)), text};
}

Button& MenuRow(Rect& parent, const IconShape& icon, const std::string& label, Action action,
                Color iconColor) {
  Rect& row = Row(parent, label, {.padding = Insets::Symmetric(Theme::kMargin, 0), .spacing = 22});
  row.SetSizeDelta({0, Theme::kRowHeight});
  row.Add<Image>(Theme::Bare());
  row.AddChild("Icon").SetSizeDelta(Vec2{Theme::kIconSize}).Add<Icon>(icon, iconColor);
  // The label takes all spare width, which pushes anything added to the row later to the right
  // end.
  Flexible(Label(row, label, Theme::kRow).Area());

  Button& button = row.Add<Button>(WithOpenClick(row.Owner(), std::move(action)));
  button.highlight = Theme::kAccent.WithAlpha(0.2f);
  return button;
}

Button& RaisedRow(Rect& parent, const IconShape& icon, const std::string& label, Action action) {
  Button& row = MenuRow(parent, icon, label, std::move(action));
  // MenuRow has already added a bare image, so its sprite is replaced instead of adding a second
  // image.
  row.Owner().Need<Image>().sprite = Theme::Raised();
  return row;
}

InputField& TextField(Rect& parent, std::string name) {
  Rect& rect = parent.AddChild(std::move(name)).SetSizeDelta({0, Theme::kTarget});
  Image& frame = rect.Add<Image>(FieldStyle(false));
  InputField& field = rect.Add<InputField>(Theme::kBody);
  field.textColor = Theme::kText;
  field.placeholderColor = Theme::kDimText.WithAlpha(0.7f);
  field.caretColor = Theme::kAccent;
  // Runs on gaining and on losing focus, and swaps the whole style: a border of 1.5 in the accent
  // when focused, of 1 in the edge colour when not. The handler is bound to the same frame that it
  // captures by reference.
  field.onFocus.Add(Bind(frame, [&frame](bool focused) { frame.sprite = FieldStyle(focused); }));
  return field;
}

}  // namespace aurelith
