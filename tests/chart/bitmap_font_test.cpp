/*
 * Builds PSF1 fonts byte by byte and checks that BitmapFont::FromPsf1 finds glyphs by position or
 * through a Unicode table, refuses data with a wrong magic byte or cut short, and reads the
 * caption face as height 8 with Unicode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chart/BitmapFont.h"

namespace numchart {
namespace {

// Each glyph is two bytes, its number and half of it, so a found glyph's first byte tells its
// position; mode bit 1 gives 512 glyphs instead of 256, the fourth byte is the height, and the
// table follows unchanged.
std::vector<std::uint8_t> Psf1(std::uint8_t mode, std::vector<std::uint8_t> table) {
  std::vector<std::uint8_t> bytes{0x36, 0x04, mode, 2};
  const int glyphs = (mode & 1) != 0 ? 512 : 256;
  for (int glyph = 0; glyph < glyphs; ++glyph) {
    bytes.push_back(static_cast<std::uint8_t>(glyph));
    bytes.push_back(static_cast<std::uint8_t>(glyph >> 1));
  }
  bytes.insert(bytes.end(), table.begin(), table.end());
  return bytes;
}

TEST(BitmapFontTest, FindsGlyphsByPositionOrByUnicodeTable) {
  const auto plain = BitmapFont::FromPsf1(Psf1(0x00, {}));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Height(), 2);
  ASSERT_EQ(plain->Glyph(U'A').size(), 2u);
  EXPECT_EQ(plain->Glyph(U'A')[0], 'A');
  // Without a table there are 256 glyphs, and U+0161 is 353, beyond them, so nothing is found.
  EXPECT_TRUE(plain->Glyph(U'\u0161').empty());

  // Glyph 0 shows U+0161 and, after a sequence marker, a combining pair it must not claim;
  // glyph 1 shows 'A'; the rest show nothing.
  std::vector<std::uint8_t> table{0x61, 0x01, 0xFE, 0xFF, 0x41, 0x00, 0x0C,
                                  0x03, 0xFF, 0xFF, 0x41, 0x00, 0xFF, 0xFF};
  for (int glyph = 2; glyph < 512; ++glyph) table.insert(table.end(), {0xFF, 0xFF});
  const auto mapped = BitmapFont::FromPsf1(Psf1(0x03, table));
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->Glyph(U'\u0161')[0], 0);
  EXPECT_EQ(mapped->Glyph(U'A')[0], 1);
  EXPECT_TRUE(mapped->Glyph(U'\u030C').empty());
}

TEST(BitmapFontTest, RejectsWhatIsNoWholePsf1Font) {
  std::vector<std::uint8_t> wrongMagic = Psf1(0x00, {});
  wrongMagic[0] = 0x72;
  std::vector<std::uint8_t> shortGlyphs = Psf1(0x00, {});
  shortGlyphs.pop_back();
  // Mode 0x02 with one table entry for 256 glyphs ends early and must be refused.
  const std::vector<std::uint8_t> shortTable = Psf1(0x02, {0x41, 0x00, 0xFF, 0xFF});
  for (const auto& bytes : {wrongMagic, shortGlyphs, shortTable}) {
    EXPECT_FALSE(BitmapFont::FromPsf1(bytes));
  }
}

TEST(BitmapFontTest, CaptionFaceIsAnEightByEightFaceWithUnicode) {
  const auto face = BitmapFont::FromPsf1(CaptionFacePsf1());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Height(), 8);
  EXPECT_FALSE(face->Glyph(U'\u0161').empty());
}

}  // namespace
}  // namespace numchart
