// Image::SavePng: screenshots for a person to look at. Uncompressed (stored) deflate keeps the
// encoder a page long and the driver free of image libraries.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "x_driver.h"

namespace e2e {

namespace {

// Computes the checksum that ends each PNG chunk, a byte at a time through a table built on the
// first call. The complement on entry undoes the one on exit, so passing an earlier result as
// `crc` carries the sum on over further data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data, hence the 4 bytes
// skipped at the front.
void WriteChunk(std::ofstream& file, const char type[4], const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> chunk;
  PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  PutBigEndian(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
  file.write(reinterpret_cast<const char*>(chunk.data()),
             static_cast<std::streamsize>(chunk.size()));
}

// A zlib stream of stored blocks.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t pos = 0;
  // The body runs once even for empty input, since the stream needs a block marked last. 70000
  // bytes give blocks of 65535 and 4465, the second marked.
  do {
    const std::size_t size = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + size == raw.size();
    out.push_back(last ? 1 : 0);
    // Block lengths go low byte first, unlike PNG's own numbers, and are repeated inverted; the
    // 65535 cap makes them fit 16 bits.
    out.push_back(size & 0xFF);
    out.push_back(size >> 8);
    out.push_back(~size & 0xFF);
    out.push_back((~size >> 8) & 0xFF);
    out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + size);
    pos += size;
  } while (pos < raw.size());
  // Adler-32 of the raw bytes, without the block headers: a single byte 5 gives a = 6, b = 6,
  // stored as 0x00060006.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

bool Image::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  // The count of 8 leaves out the literal's terminating zero.
  file.write(signature, 8);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width_));
  PutBigEndian(header, static_cast<std::uint32_t>(height_));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  WriteChunk(file, "IHDR", header);

  std::vector<std::uint8_t> raw;
  // Each row takes a filter byte and three bytes a pixel: 1280 x 1024 needs 1024 * 3841 = 3933184
  // bytes.
  raw.reserve(static_cast<std::size_t>(height_) * (1 + 3 * width_));
  for (int y = 0; y < height_; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width_; ++x) {
      const Rgb p = At(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b});
    }
  }
  WriteChunk(file, "IDAT", ZlibStored(raw));
  WriteChunk(file, "IEND", {});
  return static_cast<bool>(file);
}

}  // namespace e2e
