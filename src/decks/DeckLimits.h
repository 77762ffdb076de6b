#pragma once

#include <QtGlobal>

// The bounds on what a deck may unpack to, checked before and while it is unpacked, so that a
// package built to fill the memory or the disk is refused.
namespace DeckLimits {

// The largest member of a package, unpacked: a collection of several hundred thousand notes.
inline constexpr qint64 maxMemberBytes = 1024LL * 1024 * 1024;
// The largest small member (a package's meta data, a KVTML or Mnemosyne file's XML).
inline constexpr qint64 maxXmlBytes = 256LL * 1024 * 1024;
// How many times its packed size a member may grow, once it is larger than freeGrowth.
inline constexpr qint64 maxRatio = 200;
inline constexpr qint64 freeGrowth = 16LL * 1024 * 1024;

} // namespace DeckLimits
