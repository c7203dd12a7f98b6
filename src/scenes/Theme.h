#pragma once

#include "app/Engine.h"
#include "engine/ui/Box.h"
#include "engine/ui/ImageStyle.h"
#include "engine/ui/TextStyle.h"

/// The app's colours and sizes: deep space, dark glass, one accent. Sizes are interface units.
namespace aurelith::Theme {

// ---- Colours

inline constexpr Color kText = Color::Hex(0xeef3ff);
inline constexpr Color kDimText = Color::Hex(0x98a4c4);
inline constexpr Color kAccent = Color::Hex(0x5fe3f0);
inline constexpr Color kOnAccent = Color::Hex(0x07131f);
inline constexpr Color kGold = Color::Hex(0xf2cd7a);
inline constexpr Color kPanel = Color::Hex(0x0c1128, 0.92f);
inline constexpr Color kEdge = Color::Hex(0x8fa0e0, 0.24f);
/// Laid over a panel: a row, a field, a nested group.
inline constexpr Color kRaised = Color::Hex(0xb4c0ff, 0.07f);
inline constexpr Color kDimmer = Color::Hex(0x02030a, 0.72f);

inline constexpr Color kRuby = Color::Hex(0xf0506e);
inline constexpr Color kTurquoise = Color::Hex(0x35d6c8);
inline constexpr Color kAmethyst = Color::Hex(0xa77bf3);
inline constexpr Color kLuminescence = Color::Hex(0xffe9a8);
inline constexpr Color kEmerald = Color::Hex(0x45d483);
inline constexpr Color kSapphire = Color::Hex(0x4a90f5);

// ---- Sizes

inline constexpr float kTarget = 56;   ///< The least that a finger is asked to hit.
inline constexpr float kMargin = 20;   ///< From the edge of the screen.
inline constexpr float kPadding = 24;  ///< From the edge of a panel.
inline constexpr float kGap = 8;       ///< Between the rows of a list.
inline constexpr float kRowHeight = 60;
inline constexpr float kIconSize = 26;
inline constexpr float kPanelRadius = 24;
inline constexpr float kRowRadius = 14;
inline constexpr float kCardWidth = 500;

// ---- Type

/// Thin, spaced capitals: the product's name, a scanner's state.
inline constexpr TextStyle kDisplay{.size = 28,
                                    .weight = FontWeight::Light,
                                    .align = Anchor::kCentre,
                                    .letterSpacing = 0.22f,
                                    .wrap = false};
/// The capitals at the top of a panel or popup.
inline constexpr TextStyle kTitle{
    .size = 21, .weight = FontWeight::Bold, .letterSpacing = 0.14f, .rich = false};
inline constexpr TextStyle kHeading{.size = 19, .weight = FontWeight::Bold, .maxLines = 2};
inline constexpr TextStyle kRow{.size = 20, .wrap = false};
inline constexpr TextStyle kBody{.size = 18, .align = Anchor::kTopLeft, .lineSpacing = 1.45f};
inline constexpr TextStyle kSmall{.size = 15};
/// Small spaced capitals above a section or a value.
inline constexpr TextStyle kCaption{
    .size = 12, .weight = FontWeight::Bold, .letterSpacing = 0.22f, .wrap = false};
/// The state of a setting, at the end of its row.
inline constexpr TextStyle kValue{
    .size = 14, .weight = FontWeight::Bold, .letterSpacing = 0.1f, .wrap = false};
inline constexpr TextStyle kButton{.size = 16,
                                   .weight = FontWeight::Bold,
                                   .align = Anchor::kCentre,
                                   .letterSpacing = 0.1f,
                                   .wrap = false,
                                   .minSize = 12,
                                   .rich = false};

/// A scanner's recommendation, one name to a line.
inline constexpr TextStyle kScanResult{.size = 19,
                                       .align = Anchor::kTop,
                                       .letterSpacing = 0.16f,
                                       .lineSpacing = 1.8f,
                                       .wrap = false,
                                       .rich = false};

constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
  style.align = align;
  return style;
}

constexpr TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}

// ---- Surfaces

/// For a control on the open view.
inline ImageStyle Glass(float radius = kPanelRadius) {
  return {.fill = kPanel, .radius = radius, .border = kEdge};
}

/// For whatever lies over other controls: a panel, a card, a popup. Nothing shows through it.
inline ImageStyle Sheet() {
  return {.fill = Color::Hex(0x111836),
          .fillBottom = Color::Hex(0x090d20),
          .radius = kPanelRadius,
          .border = kEdge};
}

inline ImageStyle Raised() { return {.fill = kRaised, .radius = kRowRadius}; }

/// A row in a colour of its own.
inline ImageStyle Tinted(Color color) {
  // Deepened first: a pale colour, thinned over the blue of a panel, would turn grey.
  const Color deep = color * color;
  return {.fill = deep.WithAlpha(0.2f), .radius = kRowRadius, .border = color.WithAlpha(0.5f)};
}

/// Shows nothing until a button lights it.
inline ImageStyle Bare(float radius = kRowRadius) { return {.fill = kClear, .radius = radius}; }

}  // namespace aurelith::Theme
