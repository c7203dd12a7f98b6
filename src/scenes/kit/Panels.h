#pragma once

#include <string>

#include "scenes/kit/Widgets.h"

namespace aurelith {

class GenericUIGroup;
class SlidingPopup;
class UITransitionHelper;

/// Makes `rect` slide between where it stands now and `offset` from there, in whenever it is shown.
UITransitionHelper& Sliding(Rect& rect, Vec2 offset);

/// A column inside a scroll view. In a stack it is as high as its content, and gives way.
Rect& ScrollingColumn(Rect& parent, const StackStyle& style = {.spacing = Theme::kGap});

/// A row with a title and a cross, called "Close", that clicks.
Rect& TitleBar(Rect& parent, const std::string& title, Action close);

struct PanelParts {
  Rect& root;    ///< Carries the `UITransitionHelper`; add the panel's component here.
  Rect& column;  ///< Holds the title bar and the list; more can go between or after them.
  Rect& list;    ///< A scrolling column, as wide as the body of a group.
};

/// A sheet of glass that slides in from the left edge. It is named after its title and " Panel".
PanelParts SidePanel(Rect& parent, const std::string& title, Action close);

/// Says `text` quietly in the place of a side panel's list, while that holds nothing.
void NoteWhileEmpty(Rect& list, std::string text);

/// A rounded column of glass that is as high as its content, as far as the screen allows.
Rect& Card(Rect& parent, std::string name, float width = Theme::kCardWidth);

/// Gives a popup, whose object fills the screen, its canvas, its dimmer and the card that slides.
Rect& PopupCard(SlidingPopup& popup, int sortOrder);

struct PopupHeader {
  Text& title;
  Button& cross;  ///< Called "Close"; it clicks.
};

/// A title in the middle of a popup's card, and a cross in its corner.
PopupHeader AddPopupHeader(Rect& card, const std::string& title, Action close);

struct GroupParts {
  Rect& header;  ///< A row: dot, title, arrow. Further controls can be put between them.
  Image& face;
  Image& dot;
};

/// Builds the header, the mask and the body of a collapsible group on the group's own object.
GroupParts DressGroup(GenericUIGroup& group, const ImageStyle& face, Color dotColor);

}  // namespace aurelith
