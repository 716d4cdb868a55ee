// Golden digests: one short value that stands for a whole frame's draw list, or for a
// trace, so two builds of the game (the desktop's and the page's) can show they drew the
// same frames without shipping the frames themselves.
//
// The digest is FNV-1a, 64 bits (offset basis 0xcbf29ce484222325, prime 0x100000001b3),
// over the bytes of a canonical text, written as 16 lowercase hex digits. The canonical
// text of a draw list is one line per item, each ending in "\n", fields split by one space:
//
//   clear R G B A
//   sprite NAME FRAME X Y XSCALE YSCALE ANGLE ALPHA
//   text FONT R G B A              then, for each of its lines:
//   line X Y WIDTH TEXT            (TEXT runs to the end of the line)
//   rect X Y W H R G B A FILLED THICKNESS
//   ellipse X Y RX RY R G B A FILLED THICKNESS
//
// Colours and FRAME are whole numbers, FILLED is 1 or 0. Every other number is rounded to
// the nearest thousandth, halves away from zero, after clamping to ±1e12, and written
// without trailing zeros or a trailing point, with "-" only before a number that is not
// zero: 512, 0.5, -12.125, 0; NaN is written nan. So a last-bit difference between two maths libraries does
// not change a digest, and any language can compute it from the draw list. NAME, FONT and
// TEXT are their UTF-8 bytes with "\" written "\\" and a line break "\n".
// The canonical text of a trace is its lines, each ending in "\n".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.hpp"

namespace taveru::testing {

// The draw list's canonical text, as above.
std::string canonical_text(const DrawList& list);
// A number as the canonical text writes it.
std::string canonical_number(double value);
// FNV-1a over `bytes`, as 16 lowercase hex digits.
std::string fnv1a_hex(std::string_view bytes);
// The digest of a frame's draw list.
std::string draw_list_digest(const DrawList& list);
// The digest of a trace's lines.
std::string trace_digest(const std::vector<std::string>& lines);

}  // namespace taveru::testing
