/*
 * Builds the one general popup, with three slots for texts, input fields and buttons, and hands it
 * to MasterUI. Every slot is made in advance and stored in PopupManager's vectors, where the same
 * index stands for the same slot. Enter in a field leads to the next live field or to the first
 * button.
 */
#include "app/shell/MasterUI.h"
#include "app/shell/PopupManager.h"
#include "engine/ui/InputField.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

// The table of button presses below needs at least this many entries; its at() throws if the count
// outgrows it.
constexpr int kSlotCount = 3;
constexpr float kButtonGap = 12;

/// Enter moves on to the next field, and in the last one presses the button.
void Submit(PopupManager& popup, std::size_t field) {
  // The size is checked first, so the index is valid. From field 0, a live field 1 gets the focus;
  // if field 1 is not live, the button is pressed and field 2 is not looked at. Field 2 has no
  // successor, as 3 < 3 fails.
  if (field + 1 < popup._inputFields.size() && popup._inputFields[field + 1]->IsLive()) {
    popup._inputFields[field + 1]->Activate();
  } else {
    popup.Button0Press();
  }
}

void BuildTextsAndFields(Rect& card, PopupManager& popup) {
  Rect& content = ScrollingColumn(card, {.padding = Insets::Symmetric(0, 4)});
  for (int i = 0; i < kSlotCount; ++i) {
    popup._bodyTexts.emplace_back(
        Label(Column(content, "Text Row", {.padding = Insets::Symmetric(kButtonGap, 0)}), "",
              Theme::Aligned(Theme::kBody, Anchor::kTop), Theme::kText.WithAlpha(0.86f)));
    Rect& row = Column(content, "Field Row", {.padding = {.top = 10, .bottom = 14}});
    InputField& field = TextField(row, fmt::format("Field {}", i));
    // std::ref passes the popup itself rather than a copy, while the index is fixed for each
    // field.
    field.onSubmit.Add(Bind(popup, &Submit, std::ref(popup), i));
    popup._inputFields.emplace_back(field);
  }
}

void BuildButtons(Rect& card, PopupManager& popup) {
  const Insets above{.top = 10};
  Rect& row = Row(card, "Side By Side", {.padding = above, .spacing = kButtonGap, .equal = true});
  popup._horizontalLayout = row.Owner();
  // Starts empty: the buttons are built in the row, and the manager holds both containers.
  popup._verticalLayout =
      Column(card, "Stacked", {.padding = above, .spacing = kButtonGap}).Owner();

  constexpr std::array kPresses{&PopupManager::Button0Press, &PopupManager::Button1Press,
                                &PopupManager::Button2Press};
  for (int i = 0; i < kSlotCount; ++i) {
    const Pill pill = PillButton(row, fmt::format("Button {}", i), Bind(popup, kPresses.at(i)),
                                 i == 0 ? Emphasis::Filled : Emphasis::Outlined);
    popup._buttons.emplace_back(pill.button);
    popup._buttonsText.emplace_back(pill.label);
    // An empty callback per button keeps this vector in step with the buttons and their labels.
    popup._buttonCallbacks.emplace_back();
  }
}

}  // namespace

void BuildPopup() {
  auto& popup = Object::Create("Popup").Add<PopupManager>();
  Rect& card = PopupCard(popup, kPopupOrder);
  const PopupHeader header = AddPopupHeader(card, "", &PopupManager::sHidePopup);
  popup._title = header.title;
  popup._backButton = header.cross.Owner();
  BuildTextsAndFields(card, popup);
  BuildButtons(card, popup);
  MasterUI::Instance()._popupManager = popup;
}

}  // namespace aurelith
