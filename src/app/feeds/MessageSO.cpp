/*
 * Turns the rows of the messages table into records with a local time, and remembers in the stored
 * settings which of them were read. `UtcTime` reads the raw texts, `GenerateData` converts the
 * result to the device's zone, and the read mark's key is derived from that. The time must
 * therefore be complete before a mark is looked up or set. `AppendMessages` leaves the list sorted
 * by time, which is the order `NotificationManager` relies on to find the newest.
 */
#include "app/feeds/MessageSO.h"

#include <stdexcept>

#include "app/Engine.h"
#include "app/catalogue/HeaderTableReader.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

using platform::DateTime;
using platform::EqualsIgnoringCase;

// The strings are the column names in the table's header, so they change with the table and not
// with the fields.
constexpr TableColumn<MessageSO> kColumns[] = {
    {"Title", &MessageSO::Title},
    {"Date", &MessageSO::Date},
    {"Hour", &MessageSO::Hour},
    {"Minute", &MessageSO::Minute},
    {"ampm", &MessageSO::ampm},
    {"ShowHoursBefore", &MessageSO::ShowHoursBefore},
    {"HideHoursAfter", &MessageSO::HideHoursAfter},
    {"Message", &MessageSO::Message},
    {"MessageType", &MessageSO::MessageType},
    {"pinpost", &MessageSO::pinpost},
};

constexpr int kReadMark = 1;
// Added to the table's time to reach UTC.
constexpr double kTableHoursBehindUtc = 7;

/// An hour that is out of range stays out of range.
int HourOfDay(int hour, bool isAm) {
  constexpr int kNoon = 12;
  // Twelve starts each half of the day: 12 am is hour 0 and 12 pm is hour 12.
  if (hour == kNoon) return isAm ? 0 : kNoon;
  // The cap keeps the sum from overflowing: 6 pm gives 18, while 13 pm and 2000000000 pm both give
  // 24, past the last hour of a day.
  return isAm ? hour : std::min(hour, kNoon) + kNoon;
}

// It never returns, so the code after a call may count on the condition that was checked.
[[noreturn]] void Refuse(const MessageSO& message) {
  throw std::runtime_error("the message \"" + message.Title.Text() + "\" has no valid time");
}

/// None when one of the texts is no number.
std::optional<DateTime> UtcTime(const MessageSO& message) {
  // "2024-03-07" gives three parts. Parts after the third are ignored.
  const auto date = platform::Split(message.Date, '-');
  if (date.size() < 3) Refuse(message);

  const auto& culture = Outside::Culture();
  const auto year = culture.ParseInt(date[0]);
  const auto month = culture.ParseInt(date[1]);
  const auto day = culture.ParseInt(date[2]);
  const auto hour = culture.ParseInt(message.Hour);
  const auto minute = culture.ParseInt(message.Minute);
  // Comes before the time is formed, so an hour such as "soon" only leaves the message without a
  // time, while a thirteenth month throws.
  if (!year || !month || !day || !hour || !minute) return std::nullopt;

  const int hourOfDay = HourOfDay(*hour, EqualsIgnoringCase(message.ampm, "am"));
  const auto time = DateTime::FromParts({*year, *month, *day, hourOfDay, *minute});
  if (!time) Refuse(message);
  // "2024-03-07" at 6:00 pm is hour 18; seven hours more make it 01:00 UTC on March 8.
  return *time + platform::TimeSpan::FromHours(kTableHoursBehindUtc);
}

// OLE Automation dates count in days, so a message six hours ahead logs a difference of -0.25. A
// time equal to the present counts as future.
bool IsInFuture(DateTime utc) {
  const auto& culture = Outside::Culture();
  const double then = utc.ToOleDate();
  const double now = Outside::Device().UtcNow().ToOleDate();
  Log::Info("time compare OADate now {} to now -{}   difference:{}", culture.FormatNumber(then),
            culture.FormatNumber(now), culture.FormatNumber(now - then));
  return now <= then;
}

}  // namespace

// Call it once for each record: it turns `Date` into a form like "March 07, 2024", which has no
// hyphens, so a second call would throw.
void MessageSO::GenerateData() {
  const auto utc = UtcTime(*this);
  if (utc) {
    DateTime = Outside::Culture().ToLocal(*utc);
    Date = DateTime.Format("MMMM dd, yyyy");
    Hour = DateTime.Format("hh");
    Minute = DateTime.Format("mm");
  }
  // Both sides are in UTC. Without a time, the field still holds its initial earliest time and the
  // message counts as past.
  _isInFuture = IsInFuture(utc.value_or(DateTime));
  if (_isInFuture) {
    Log::Info("{}is indexer the future", Title.Text());
    _pinPostBool = EqualsIgnoringCase(pinpost, "yes");
  }
  // Has to follow the time's conversion, because the key of the mark contains `DateTime`.
  _hasBeenRead = IsRead();
}

std::string MessageSO::HasBeenReadTag() const {
  return Outside::Culture().FormatNumber(DateTime.ToOleDate()) + Title.Text();
}

void MessageSO::MarkAsRead() const { Outside::Stored().SetInt(HasBeenReadTag(), kReadMark); }

bool MessageSO::IsRead() const { return Outside::Stored().GetInt(HasBeenReadTag()) == kReadMark; }

int CompareMessagesByTime(const MessageSO& x, const MessageSO& y) {
  if (x.DateTime == y.DateTime) return 0;
  return x.DateTime > y.DateTime ? 1 : -1;
}

void AppendMessages(std::string_view table, std::vector<MessageSO>& messages) {
  HeaderTableReader(table, {.delimiter = '\t', .skipBlankLines = true}).Append(kColumns, messages);
  // Covers the messages that were there before, too. Being stable, it keeps rows of equal time in
  // table order, so the lower row counts as the newer one.
  std::ranges::stable_sort(messages, [](const MessageSO& x, const MessageSO& y) {
    return CompareMessagesByTime(x, y) < 0;
  });
}

}  // namespace aurelith
