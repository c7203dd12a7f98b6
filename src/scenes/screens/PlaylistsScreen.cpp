/*
 * Builds the playlists panel, the store of included playlists and the popup for adding an
 * activation to a playlist. Rows and groups are not made here but registered as templates, under
 * keys that belong to the classes concerned, so that they can be created whenever the lists are
 * filled. Each builder receives a bare object and adds the components, the looks and the
 * references that its component works with. MasterUI gets the panel's manager, through which it
 * reaches the list.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playlists/AddToPlaylistButton.h"
#include "app/playlists/CanCreatePlaylists.h"
#include "app/playlists/CreatePlaylistButton.h"
#include "app/playlists/PlaylistPopup.h"
#include "app/playlists/PlaylistPopupManager.h"
#include "app/playlists/PlaylistUI.h"
#include "app/playlists/PlaylistUIGroup.h"
#include "app/shell/MasterUI.h"
#include "app/widgets/GenericUIElement.h"
#include "engine/assets/Templates.h"
#include "scenes/IncludedPlaylists.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

/// Where the title of a group begins, and with it everything in its body.
constexpr float kTitleInset = 66;

/// The user's own words are shown as they were typed.
constexpr TextStyle Plain(TextStyle style) {
  // The style comes in by value, so the theme's own constant is untouched. With rich off,
  // something like <b> in a playlist's name is drawn as typed.
  style.rich = false;
  return style;
}

/// A group that is only its title.
void BuildSection(Object& object) {
  Rect& root = Rect::Of(object).SetSizeDelta({0, 44});
  auto& group = root.Add<GenericUIGroup>();
  group._groupName = Label(root, "", Theme::Sized(Theme::kHeading, 16), Theme::kDimText);
  group._groupName->Area().Fill({.left = 4, .top = 10});
  // The mask and the body stay empty, but they are made all the same, so that the group's
  // references are set as in a full group.
  group._bodyMask = root.AddChild("Mask");
  group._body = group._bodyMask->AddChild("Body");
}

void BuildCreateButton(Object& object) {
  Rect& root = Rect::Of(object);
  root.Add<VerticalStack>(StackStyle{.padding = Insets::Symmetric(0, 6)});
  root.Add<CanCreatePlaylists>();
  // The action belongs to the component added here, and the pill below merely triggers it.
  const Action create =
      Bind(root.Add<CreatePlaylistButton>(), &CreatePlaylistButton::CreatePlaylist);
  PillButton(root, "NEW PLAYLIST", WithOpenClick(object, create), Emphasis::Outlined);
}

void BuildGroup(Object& object) {
  object.Add<PlaylistUI>();
  auto& group = object.Add<PlaylistUIGroup>();
  const GroupParts parts = DressGroup(group, Theme::Raised(), kClear);
  // Has to follow DressGroup, which is what creates the group's name label.
  group._groupName->SetStyle(Plain(Theme::kHeading));

  // The play button takes the place of the dot.
  parts.dot.Owner().Hide();
  auto& header = parts.header.Owner().Need<HorizontalStack>();
  // A copy is changed and set back, which keeps the header's other values as DressGroup left them.
  StackStyle style = header.Style();
  style.padding.left = 4;
  // Chosen so that the left padding, the play button and the gap add up to 66: 4 + Theme::kTarget
  // + spacing = kTitleInset. A change to the inset moves the title and the body together.
  style.spacing = kTitleInset - style.padding.left - Theme::kTarget;
  header.SetStyle(style);
  // New children go to the end of the header, so the button is moved to the front, before the
  // title.
  IconButton(parts.header, "Play", Icons::kPlay, Bind(group, &PlaylistUIGroup::PlayPlaylist),
             Theme::kAccent)
      .Owner()
      .SetSiblingIndex(0);

  // Deleting asks no question, so its button lies inside, away from a slip of the finger.
  Rect& about = Row(*group._body, "About", {.padding = {.left = kTitleInset, .right = 1}});
  // The summary is flexible and takes the spare width, which pushes the delete button to the right
  // edge.
  group._summary = Label(
      Flexible(Column(about, "Summary",
                      {.padding = Insets::Symmetric(0, Theme::kGap), .align = Anchor::kLeft})),
      "", Theme::kSmall, Theme::kDimText);
  group.DelButton =
      IconButton(about, "Delete", Icons::kBin,
                 WithCloseClick(object, Bind(group, &PlaylistUIGroup::DeleteUserList)),
                 Theme::kRuby)
          .Owner();
}

void BuildEntry(Object& object) {
  Rect& root = Rect::Of(object).SetSizeDelta({0, 38});
  // The dot covers 29 to 35, well within the 66 units left of the name, so entries line up with
  // the title of their group.
  Dot(root, Theme::kAccent.WithAlpha(0.55f), 6).Area().Place(Anchor::kLeft, {29, 0}, Vec2{6});
  Text& name = Label(root, "", Plain(Theme::Sized(Theme::kRow, 18)));
  name.Area().Fill({.left = kTitleInset, .right = Theme::kMargin});
  root.Add<GenericUIElement>()._text = name;
}

void BuildAddButton(Object& object) {
  Rect& root = Rect::Of(object);
  root.Add<VerticalStack>();
  auto& button = root.Add<AddToPlaylistButton>();
  // The slot is read once, when the button is built, and is how the button learns which activation
  // it is to add.
  button._currentActivation = ActivationDataLoader::Instance()._addToPlaylistSlot;
  const Button& row =
      RaisedRow(root, Icons::kPlaylist, "", Bind(button, &AddToPlaylistButton::AddToPlaylist));
  // RaisedRow gives back just the button, so the text is found by its name. The row must keep a
  // child called "Label", or there is nothing here to dereference.
  button._text = row.Owner().FindChild("Label")->Need<Text>();
  button._text->SetStyle(Plain(Theme::kRow));
}

void BuildAddPopup() {
  auto& manager = Object::Create("Playlist Popup").Add<PlaylistPopupManager>();
  Rect& card = PopupCard(manager, kPlaylistPopupOrder);
  AddPopupHeader(card, "ADD TO PLAYLIST", &PlaylistPopupManager::sHidePopup);

  auto& popup = card.Add<PlaylistPopup>();
  // The list and the note below are separate children of the card, so either can be shown without
  // the other.
  popup._content =
      ScrollingColumn(card, {.padding = {.top = Theme::kGap}, .spacing = Theme::kGap}).Owner();
  popup._emptyNote = Label(Column(card, "Note", {.padding = Insets::Symmetric(4, 0)}),
                           "You have no playlist of your own yet. Open <b>Playlists</b> in the "
                           "menu and touch <b>New playlist</b>; it will then be listed here.")
                         .Owner();
}

}  // namespace

void BuildPlaylists(const Layers& layers) {
  // The templates are registered before the store and the manager exist, so neither can ask for
  // one that is not yet known.
  Templates::Register(PlaylistsManager::kSectionTemplate, BuildSection);
  Templates::Register(PlaylistsManager::kEntryTemplate, BuildEntry);
  Templates::Register(CreatePlaylistButton::kTemplate, BuildCreateButton);
  Templates::Register(PlaylistUIGroup::kTemplate, BuildGroup);
  Templates::Register(AddToPlaylistButton::kTemplate, BuildAddButton);
  Object::Create("Playlist Store").Add<Playlists>()._playlistSOs = IncludedPlaylists();

  MasterUI& ui = MasterUI::Instance();
  const PanelParts panel =
      SidePanel(layers.panels, "Playlists", Bind(ui, &MasterUI::ClosePlaylists));
  auto& manager = panel.root.Add<PlaylistsManager>();
  // The manager gets the list inside the panel, not the panel's root, so the header stays out of
  // what it fills.
  manager._content = panel.list.Owner();
  ui._playlistsManager = manager;

  BuildAddPopup();
}

}  // namespace aurelith
