// The colour tests behind pixel_measures.h.
#include "pixel_measures.h"

#include <cmath>
#include <cstdlib>

namespace e2e {

bool IsRed(Rgb p) {
  return p.r >= 200 && p.g <= 80 && p.b <= 80;
}

bool IsDark(Rgb p) {
  return p.r + p.g + p.b < 3 * 96;
}

namespace {

// Whether p is a mix of a and b, within three steps of each stored value, when they are mixed
// in the space that `decode` takes stored values to and `encode` brings back from.
template <class Decode, class Encode>
bool IsMix(Rgb p, Rgb a, Rgb b, Decode decode, Encode encode) {
  const int pc[] = {p.r, p.g, p.b}, ac[] = {a.r, a.g, a.b}, bc[] = {b.r, b.g, b.b};
  // How far along from b to a, measured on the channel where they differ most.
  int widest = 0;
  for (int c = 1; c < 3; ++c)
    if (std::abs(ac[c] - bc[c]) > std::abs(ac[widest] - bc[widest])) widest = c;
  if (ac[widest] == bc[widest]) return p == a;
  const double t =
      (decode(pc[widest]) - decode(bc[widest])) / (decode(ac[widest]) - decode(bc[widest]));
  if (t < -0.01 || t > 1.01) return false;
  for (int c = 0; c < 3; ++c) {
    const double mixed = encode(decode(bc[c]) + t * (decode(ac[c]) - decode(bc[c])));
    if (std::abs(pc[c] - mixed) > 3) return false;
  }
  return true;
}

}  // namespace

bool IsBlend(Rgb p, Rgb a, Rgb b) {
  // Wine's text mixes in light of a 2.3 power of the stored value.
  constexpr double kGamma = 2.3;
  const auto stored = [](double v) { return v; };
  const auto to_light = [](double v) { return std::pow(v / 255.0, kGamma); };
  const auto from_light = [](double v) { return 255.0 * std::pow(std::max(v, 0.0), 1 / kGamma); };
  return IsMix(p, a, b, stored, stored) || IsMix(p, a, b, to_light, from_light);
}

std::string Describe(const std::optional<Rect>& rect) {
  return rect ? ToString(*rect) : std::string("nothing");
}

}  // namespace e2e
