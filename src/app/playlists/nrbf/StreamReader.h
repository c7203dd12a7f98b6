#pragma once

#include <string_view>

#include "app/playlists/nrbf/ObjectGraph.h"

namespace aurelith::nrbf {

/// Tells a member's primitive type by its name. A stream may leave out the member types of its
/// classes, and then only the reader's own knowledge of them can make sense of the bytes.
using MemberTypeLookup = PrimitiveType (*)(std::string_view member);

/// Reads one stream, in time and memory proportional to its size. `bytes` must outlive the result.
/// Throws `FormatError`.
ObjectGraph ReadStream(std::string_view bytes, MemberTypeLookup memberType);

}  // namespace aurelith::nrbf
