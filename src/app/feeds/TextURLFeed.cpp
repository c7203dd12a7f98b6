/*
 * Requests the page and, once answered, shows its body without a leading byte order mark, passed
 * through `ValidUtf8` for the label.
 */
#include "app/feeds/TextURLFeed.h"

#include "engine/ui/Text.h"
#include "engine/web/Web.h"
#include "platform/Text.h"

namespace aurelith {

void TextURLFeed::OnEnable() {
  Web::Get(URL, Bind(*this, [this](const WebResponse& response) {
             if (!response.Answered()) return;
             _field->SetText(platform::ValidUtf8(platform::WithoutByteOrderMark(response.body)));
           }));
}

}  // namespace aurelith
