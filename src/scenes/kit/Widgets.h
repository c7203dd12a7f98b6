#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Text.h"
#include "scenes/Icons.h"
#include "scenes/Theme.h"

namespace engine {
class InputField;
}

/// The small pieces that screens are made of. Each adds a child to `parent`, sized to sit in a
/// stack; elsewhere, place it through its `Area()`.
namespace aurelith {

/// `action`, after the click of something that opens, or of something that closes.
Action WithOpenClick(Object& owner, Action action);
Action WithCloseClick(Object& owner, Action action);

Rect& Column(Rect& parent, std::string name, const StackStyle& style = {.spacing = Theme::kGap});
Rect& Row(Rect& parent, std::string name, const StackStyle& style = {.spacing = Theme::kGap});

/// Takes the room that is left over along its stack.
Rect& Flexible(Rect& rect);

Text& Label(Rect& parent, std::string text, const TextStyle& style = Theme::kBody,
            Color color = Theme::kText);

/// The dim capitals above a section of a list.
Text& Caption(Rect& parent, std::string text);

/// A few dim lines of explanation between the rows of a list.
Text& Note(Rect& parent, std::string text);

/// A small filled circle that touches pass through.
Image& Dot(Rect& parent, Color color, float size);

/// Only an icon, on a full-sized target.
Button& IconButton(Rect& parent, std::string name, const IconShape& icon, Action action,
                   Color color = Theme::kDimText);

/// An icon on a disc of glass, for the open sky.
Button& RoundButton(Rect& parent, std::string name, const IconShape& icon, Action action,
                    Color color = Theme::kText);

enum class Emphasis { Filled, Outlined };

ImageStyle PillStyle(Emphasis emphasis);

struct Pill {
  Button& button;
  Text& label;
};

/// A wide button with round ends, named after its label.
Pill PillButton(Rect& parent, const std::string& label, Action action,
                Emphasis emphasis = Emphasis::Filled);

/// An icon and a label that click when they are tapped, named after the label. Whatever is added
/// to its `Area()` lines up at its right end.
Button& MenuRow(Rect& parent, const IconShape& icon, const std::string& label, Action action,
                Color iconColor = Theme::kDimText);

/// A `MenuRow` on a face of its own, for a panel.
Button& RaisedRow(Rect& parent, const IconShape& icon, const std::string& label, Action action);

InputField& TextField(Rect& parent, std::string name);

}  // namespace aurelith
