/*
 * Fills one row of the card from `NotificationManager` and opens its message in the popup.
 * `Initialze` takes a copy of the message, and `ShowMessage` works on that copy, so the row has to
 * be filled first.
 */
#include "app/feeds/MessageSmall.h"

#include "app/feeds/NotificationManager.h"
#include "app/shell/PopupManager.h"
#include "engine/core/Outside.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace aurelith {

void MessageSmall::Initialze(int index) {
  Log::Info("Initiating message {}", index);
  const MessageSO* message = NotificationManager::GetMessage(index);
  _button->SetShown(message != nullptr);
  if (!message) {
    _textMeshPro->SetText("");
    return;
  }

  Log::Info("     message {}", message->Message.Text());
  // A copy, because the pointer is valid only until the next parse.
  _messageSO = *message;
  // Places 0 and 2 get the first colour, place 1 the second. A negative index never arrives here,
  // since it has no message.
  _bg->color = _color.at(index % _color.size());
  _notificationIcon->Owner().SetShown(!message->IsRead());
  Log::Info("{}", Outside::Culture().FormatNumber(message->DateTime.ToOleDate()));
  _textMeshPro->SetText(fmt::format("<b>{}</b>\n{}\n<size=80%>{}</size>", message->Title.Text(),
                                    message->DateTime.Format("hh:mm tt - MMMM dd, yyyy"),
                                    message->Message.Text()));
}

void MessageSmall::ShowMessage() {
  // The mark must be stored before the counter is updated, which reads the marks again.
  _messageSO.MarkAsRead();
  _notificationIcon->Owner().Hide();
  NotificationManager::sUpdateNotificationCounter();
  PopupManager::ShowPopup(_messageSO.Title, _messageSO.Message, true);
}

}  // namespace aurelith
