#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/OptionalText.h"
#include "platform/DateTime.h"

namespace aurelith {

/// One row of the messages table. The texts' names are its column names.
struct MessageSO {
  /// Completes the record from its texts. When one of the five numbers of its time is no number,
  /// the message keeps the earliest time. Throws when `Date` has fewer than three parts or the
  /// numbers form no time.
  void GenerateData();

  /// The key of the read mark in the stored settings: the local time as an OLE Automation date in
  /// the device's number format, then the title. Stored marks depend on exactly this form.
  std::string HasBeenReadTag() const;
  void MarkAsRead() const;
  bool IsRead() const;

  OptionalText Title;
  platform::DateTime DateTime;  ///< In the device's zone.

  // The table's time, in a fixed zone seven hours behind UTC. `GenerateData` rewrites the first
  // three from `DateTime`, as "March 07, 2024", "06" and "00".
  OptionalText Date;  ///< Year, month and day, joined by hyphens.
  OptionalText Hour;  ///< Of the twelve-hour clock.
  OptionalText Minute;
  OptionalText ampm;  ///< Anything but "am" counts as pm.

  OptionalText ShowHoursBefore;
  OptionalText HideHoursAfter;
  OptionalText Message;
  OptionalText MessageType;
  OptionalText pinpost;  ///< "yes" pins a message that lies in the future.

  // As of `GenerateData`.
  bool _pinPostBool = false;
  bool _hasBeenRead = false;
  bool _isInFuture = false;
};

/// 1 when `x` is the later one, 0 for equal times, -1 otherwise.
int CompareMessagesByTime(const MessageSO& x, const MessageSO& y);

/// Appends the rows of a tab-separated table, skipping blank lines, and sorts all messages from the
/// oldest to the newest. Throws at a row that cannot be read; those before it stay, unsorted.
void AppendMessages(std::string_view table, std::vector<MessageSO>& messages);

}  // namespace aurelith
