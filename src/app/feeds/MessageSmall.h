#pragma once

#include <array>

#include "app/Engine.h"
#include "app/feeds/MessageSO.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aurelith {

/// One row of the messages card.
class MessageSmall : public Component {
 public:
  std::array<Color, 2> _color;  ///< Of the background, by turns.
  Ref<Image> _bg;
  Ref<Image> _notificationIcon;  ///< Shown while the message is unread.
  Ref<Text> _textMeshPro;
  Ref<Object> _button;  ///< Hidden while the row has no message.

  /// Shows the message that is `index` places from the newest.
  void Initialze(int index);

  /// Marks the message as read and shows all of it in the popup.
  void ShowMessage();

 private:
  MessageSO _messageSO;
};

}  // namespace aurelith
