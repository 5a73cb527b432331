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

struct ImageSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

std::uint32_t little_endian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The size a packed image declares in its header; none for anything that is not a packed image
// with a non-empty picture. Read here byte by byte, as a host of the other byte order would.
std::optional<ImageSize> packed_size(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 5> SIGNATURE = {'B', 'R', 'V', 'P', 1};
  std::array<unsigned char, 16> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin())) return std::nullopt;
  if (head[5] != 'L' && head[5] != 'R') return std::nullopt;
  const ImageSize size{little_endian(head.data() + 8), little_endian(head.data() + 12)};
  if (size.width == 0 || size.height == 0) return std::nullopt;
  return size;
}

// An image of the folder by its name: its packed twin at full size, and the halved one beside it.
std::optional<ImageSize> image_size(const std::string& name) {
  const auto whole = packed_size(platform::Assets::path(name + ".brvp"));
  const auto halved = packed_size(platform::Assets::path(name + ".half.brvp"));
  if (!whole || !halved || halved->width != whole->width / 2 || halved->height != whole->height / 2)
    return std::nullopt;
  return whole;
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

// Lists every name of a group that is missing or not a readable packed image, so one failure
// shows the whole gap at once.
std::vector<std::string> unreadable(const std::vector<std::string>& names) {
  std::vector<std::string> bad;
  for (const std::string& name : names)
    if (!image_size(name)) bad.push_back(name);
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

TEST_P(NamedImagesTest, AreAllReadablePackedImages) {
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
    const auto size = image_size(name);
    ASSERT_TRUE(size) << name;
    EXPECT_GT(size->height, size->width) << name;
  }
  for (const std::string& name : side_icons()) {
    const auto size = image_size(name);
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
      EXPECT_TRUE(image_size(qv_card)) << qv_card;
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

TEST(AssetsTest, AFileThatIsNotAPackedImageIsRejected) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "brevask_not.brvp";
  std::ofstream(file, std::ios::binary) << "GIF89a, not a packed image, but long enough";
  EXPECT_FALSE(packed_size(file));
  std::filesystem::remove(file);
  EXPECT_FALSE(packed_size(file));
}

// The images are installed once: packed, never also as PNG files.
TEST(AssetsTest, NoImageIsThereTwice) {
  for (const std::string& name : platform::Assets::files_in(platform::Assets::root()))
    EXPECT_FALSE(name.ends_with(".png") && std::filesystem::exists(platform::Assets::path(name)))
        << name;
}

}  // namespace
