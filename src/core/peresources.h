// What the card library's reader and writer share of the resource tree's
// format.
#pragma once

#include <cstdint>

namespace zumeko {

// The resource type of bitmaps.
inline constexpr std::uint32_t kRtBitmap = 2;
// Set in a directory entry that points at a subdirectory (and in a name that
// is a string, not a number).
inline constexpr std::uint32_t kHighBit = 0x80000000u;

}  // namespace zumeko
