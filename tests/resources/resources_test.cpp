// The Windows executable's resources, read back from the file: the icon group, the manifest, the
// version that the file's properties show, and the main window's stored description.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One resource's bytes as wrestool extracts them; empty when there is no such resource.
std::string Extract(const std::string& type, const std::string& name, bool raw) {
  const std::string command = std::string(ZORBEL_WRESTOOL) + " -x -t " + type + " -n " + name +
                              (raw ? " --raw " : " ") + ZORBEL_WINDOWS_PROGRAM + " 2>/dev/null";
  std::string bytes;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
    pclose(pipe);
  }
  return bytes;
}

unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1))
                                                        << 8;
}

std::uint32_t DoubleWord(const std::string& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

class Resources : public testing::Test {
 protected:
  void SetUp() override {
    if (std::filesystem::exists(ZORBEL_WINDOWS_PROGRAM)) return;
#ifdef ZORBEL_REQUIRE_TEST_TOOLS
    FAIL() << "no Windows build at " << ZORBEL_WINDOWS_PROGRAM
           << ": build the windows-release-tests preset first";
#else
    GTEST_SKIP() << "no Windows build at " << ZORBEL_WINDOWS_PROGRAM
                 << ", which this preset does not require";
#endif
  }
};

struct IconImage {
  unsigned size;
  unsigned bits_per_pixel;  // as the image itself says
  bool png;
};

// MAINICON as an .ico: six square sizes, all 32 bits per pixel; from 64 up stored as PNG, which
// keeps the executable small, and below as bitmaps, as title bars and lists draw them.
TEST_F(Resources, MainIconHasSixSizesOf32BitsPngFrom64Up) {
  const std::string ico = Extract("14", "MAINICON", false);
  ASSERT_GE(ico.size(), 6u) << "no icon group MAINICON";
  ASSERT_EQ(Word(ico, 2), 1u) << "not an icon";
  std::vector<IconImage> images;
  for (unsigned i = 0; i < Word(ico, 4); ++i) {
    const std::size_t entry = 6 + 16 * i;
    const unsigned size = static_cast<unsigned char>(ico.at(entry)) == 0
                              ? 256
                              : static_cast<unsigned char>(ico.at(entry));
    const std::size_t offset = DoubleWord(ico, entry + 12);
    const bool png = ico.compare(offset, 4, "\x89PNG") == 0;
    // A PNG's header says colour type 6 (RGBA) at 8 bits a channel; a bitmap says its depth.
    const unsigned bits = png ? (ico.at(offset + 25) == 6 ? 8u * 4 : 0u) : Word(ico, offset + 14);
    images.push_back({size, bits, png});
  }
  ASSERT_EQ(images.size(), 6u);
  const unsigned sizes[] = {256, 128, 64, 48, 32, 16};
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    EXPECT_EQ(images[i].size, sizes[i]);
    EXPECT_EQ(images[i].bits_per_pixel, 32u);
    EXPECT_EQ(images[i].png, sizes[i] >= 64);
  }
}

TEST_F(Resources, ManifestAsksForCommonControls6AndNoElevationAndIsNotDpiAware) {
  const std::string manifest = Extract("24", "1", true);
  ASSERT_FALSE(manifest.empty()) << "no application manifest";
  const char* expected[] = {
      R"(name="Microsoft.Windows.Common-Controls")",
      R"(version="6.0.0.0")",
      R"(level="asInvoker")",
      R"(uiAccess="false")",
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10
      ">False</dpiAware>",
  };
  for (const char* text : expected) {
    EXPECT_NE(manifest.find(text), std::string::npos) << "the manifest lacks " << text;
  }
}

// A string of the version resource's StringFileInfo: after its UTF-16 key and the padding to a
// four-byte boundary comes the value, up to its terminating zero. Empty when the key is missing.
std::string VersionString(const std::string& resource, const std::string& key) {
  std::string wide_key;
  for (char c : key) wide_key += std::string{c, '\0'};
  wide_key += std::string(2, '\0');
  std::size_t at = resource.find(wide_key);
  // A key starts at an even offset; an odd match straddles two characters.
  while (at != std::string::npos && at % 2 != 0) at = resource.find(wide_key, at + 1);
  if (at == std::string::npos) return {};
  at = (at + wide_key.size() + 3) / 4 * 4;
  std::string value;
  for (; at + 1 < resource.size() && Word(resource, at) != 0; at += 2) {
    value += static_cast<char>(Word(resource, at));
  }
  return value;
}

// The version resource says what the project's version is, in its fixed part (which Windows
// compares) and in the strings that the file's properties show.
TEST_F(Resources, VersionResourceCarriesTheProjectsVersionAndNames) {
  const std::string resource = Extract("16", "1", true);
  ASSERT_FALSE(resource.empty()) << "no version resource";
  const std::size_t fixed = resource.find("\xBD\x04\xEF\xFE");
  ASSERT_NE(fixed, std::string::npos) << "no VS_FIXEDFILEINFO";
  unsigned major = 0, minor = 0, patch = 0;
  ASSERT_GE(std::sscanf(ZORBEL_VERSION, "%u.%u.%u", &major, &minor, &patch), 2);
  const std::uint32_t high = major << 16 | minor, low = patch << 16;
  EXPECT_EQ(DoubleWord(resource, fixed + 8), high) << "file version, high part";
  EXPECT_EQ(DoubleWord(resource, fixed + 12), low) << "file version, low part";
  EXPECT_EQ(DoubleWord(resource, fixed + 16), high) << "product version, high part";
  EXPECT_EQ(DoubleWord(resource, fixed + 20), low) << "product version, low part";

  const std::pair<const char*, std::string> strings[] = {
      {"ProductName", "zorbel"},
      {"CompanyName", "The zorbel developers"},
      {"FileDescription", "Trial Program for Zorbel"},
      {"FileVersion", ZORBEL_VERSION},
      {"ProductVersion", ZORBEL_VERSION},
      {"LegalCopyright", "Copyright (c) 2026 the zorbel developers"},
      {"OriginalFilename", "zorbel_project.exe"},
  };
  for (const auto& [key, expected] : strings) {
    EXPECT_EQ(VersionString(resource, key), expected) << key;
  }
}

TEST_F(Resources, CarriesTheMainWindowsDescriptionUnderItsClassName) {
  std::ifstream file(ZORBEL_FORM_FILE, std::ios::binary);
  std::stringstream form;
  form << file.rdbuf();
  // Resource names are kept in capitals; the platform finds them whatever the case.
  EXPECT_EQ(Extract("10", "TZORBEL_FORM", true), form.str());
}

}  // namespace
