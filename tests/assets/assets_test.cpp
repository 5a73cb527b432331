#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "model/tables/perk_tables.h"
#include "platform/assets.h"

namespace {

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

std::uint32_t big_endian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// The size a PNG declares in its header chunk, which must come first; none for anything that
// is not a PNG with a non-empty picture.
std::optional<PngSize> png_size(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1a, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR")
    return std::nullopt;
  const PngSize size{big_endian(head.data() + 16), big_endian(head.data() + 20)};
  if (size.width == 0 || size.height == 0) return std::nullopt;
  return size;
}

std::vector<std::string> card_images() {
  std::vector<std::string> names;
  for (std::string_view effect : EFFECTS) names.push_back(std::string(effect) + "_card.png");
  return names;
}

std::vector<std::string> side_icons() {
  std::vector<std::string> names;
  for (std::string_view effect : EFFECTS) names.push_back(std::string(effect) + ".png");
  return names;
}

std::vector<std::string> roster_icons() {
  std::vector<std::string> names;
  for (std::string_view name : CharData::ICONS) names.push_back("wh_" + std::string(name) + ".png");
  return names;
}

std::vector<std::string> perk_images() {
  std::vector<std::string> names;
  for (std::string_view file : perk_text_images()) names.emplace_back(file);
  return names;
}

// Lists every name of a group that is missing or not a readable PNG, so one failure shows the
// whole gap at once.
std::vector<std::string> unreadable(const std::vector<std::string>& names) {
  std::vector<std::string> bad;
  for (const std::string& name : names)
    if (!png_size(platform::Assets::path(name))) bad.push_back(name);
  return bad;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return text;
}

struct ImageGroup {
  const char* what;
  std::vector<std::string> (*names)();
};

void PrintTo(const ImageGroup& group, std::ostream* out) {
  *out << group.what;
}

class NamedImagesTest : public ::testing::TestWithParam<ImageGroup> {};

TEST_P(NamedImagesTest, AreAllReadablePngs) {
  const std::vector<std::string> names = GetParam().names();
  ASSERT_FALSE(names.empty());
  const std::vector<std::string> bad = unreadable(names);
  EXPECT_TRUE(bad.empty()) << "in " << platform::Assets::root() << ":" << joined(bad);
}

INSTANTIATE_TEST_SUITE_P(Assets, NamedImagesTest,
                         ::testing::Values(ImageGroup{"card images", card_images},
                                           ImageGroup{"side icons", side_icons},
                                           ImageGroup{"roster icons", roster_icons},
                                           ImageGroup{"perk text images", perk_images}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// A card image shown as a side icon, or the reverse, would be squeezed out of shape.
TEST(AssetsTest, CardImagesAreUprightAndSideIconsSquare) {
  for (const std::string& name : card_images()) {
    const auto size = png_size(platform::Assets::path(name));
    ASSERT_TRUE(size) << name;
    EXPECT_GT(size->height, size->width) << name;
  }
  for (const std::string& name : side_icons()) {
    const auto size = png_size(platform::Assets::path(name));
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(size->height, size->width) << name;
  }
}

TEST(AssetsTest, TheCatalogueAndRosterFindEveryBaseImage) {
  DeckData deck_data;
  deck_data.fill_in_textures();
  for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
    EXPECT_EQ(deck_data.get_card_texture(effect), card_images()[effect]);
    EXPECT_EQ(deck_data.get_side_texture(effect), side_icons()[effect]);
  }
  CharData roster;
  roster.fill_in_textures();
  for (std::string_view name : CharData::ICONS)
    EXPECT_EQ(roster.get_texture(name), "wh_" + std::string(name) + ".png");
}

// The QV edition draws some effects anew and leaves the others to their base image, so the
// preference visibly changes cards and the fallback is really taken.
TEST(AssetsTest, QvImagesExistForSomeEffectsOnly) {
  DeckData deck_data;
  deck_data.fill_in_textures();
  deck_data.swap_qv_icons(true);
  int redrawn = 0;
  int fallen_back = 0;
  for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
    const std::string qv_card = "qv_" + card_images()[effect];
    const std::string qv_side = "qv_" + side_icons()[effect];
    if (platform::Assets::exists(qv_card)) {
      ++redrawn;
      EXPECT_TRUE(png_size(platform::Assets::path(qv_card))) << qv_card;
      EXPECT_EQ(deck_data.get_card_texture(effect), qv_card);
    } else {
      ++fallen_back;
      EXPECT_EQ(deck_data.get_card_texture(effect), card_images()[effect]);
    }
    if (platform::Assets::exists(qv_side))
      EXPECT_EQ(deck_data.get_side_texture(effect), qv_side);
    else
      EXPECT_EQ(deck_data.get_side_texture(effect), side_icons()[effect]);
  }
  EXPECT_GT(redrawn, 0);
  EXPECT_GT(fallen_back, 0);
}

TEST(AssetsTest, AFileThatIsNotAPngIsRejected) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "brevask_not.png";
  std::ofstream(file, std::ios::binary) << "GIF89a, not a PNG at all, but long enough";
  EXPECT_FALSE(png_size(file));
  std::filesystem::remove(file);
  EXPECT_FALSE(png_size(file));
}

}  // namespace
