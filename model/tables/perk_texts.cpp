#include <algorithm>

#include "model/tables/perk_tables.h"

namespace {

constexpr std::string_view IMAGE_OPEN = "[img=0x64]";
constexpr std::string_view IMAGE_CLOSE = "[/img]";

void collect_images(std::string_view text, std::vector<std::string_view>& images) {
  for (std::size_t open = text.find(IMAGE_OPEN); open != std::string_view::npos;
       open = text.find(IMAGE_OPEN, open)) {
    const std::size_t name_start = open + IMAGE_OPEN.size();
    const std::size_t close = text.find(IMAGE_CLOSE, name_start);
    if (close == std::string_view::npos) return;
    const std::string_view name = text.substr(name_start, close - name_start);
    if (std::find(images.begin(), images.end(), name) == images.end()) images.push_back(name);
    open = close + IMAGE_CLOSE.size();
  }
}

}  // namespace

// Row i describes effect index i. Effects that share a base icon (pull, push, shield, heal...)
// show that icon with their amount behind it; the QV edition redrew a few icons, so those rows
// carry a second text.
const std::array<PerkText, 91>& perk_text_table() {
  static const std::array<PerkText, 91> texts = {{
      {"", {}},
      {"", {}},
      {"[img=0x64]null.png[/img]", {}},
      {"[img=0x64]double.png[/img]", {}},
      {"[img=0x64]minus2.png[/img]", {}},
      {"[img=0x64]minus1.png[/img]", {}},
      {"[img=0x64]plus0.png[/img]", {}},
      {"[img=0x64]plus1.png[/img]", {}},
      {"[img=0x64]plus2.png[/img]", {}},
      {"[img=0x64]plus3.png[/img]", {}},
      {"[img=0x64]plus4.png[/img]", {}},
      {"[img=0x64]rolling.png[/img]", {}},
      {"[img=0x64]air.png[/img]", {}},
      {"[img=0x64]dark.png[/img]", {}},
      {"[img=0x64]earth.png[/img]", {}},
      {"[img=0x64]fire.png[/img]", {}},
      {"[img=0x64]ice.png[/img]", {}},
      {"[img=0x64]light.png[/img]", {}},
      {"[img=0x64]pull.png[/img] 1", "[img=0x64]qv_pull.png[/img] 1"},
      {"[img=0x64]pull.png[/img] 2", "[img=0x64]qv_pull.png[/img] 2"},
      {"[img=0x64]push.png[/img] 1", "[img=0x64]qv_push.png[/img] 1"},
      {"[img=0x64]push.png[/img] 2", "[img=0x64]qv_push.png[/img] 2"},
      {"[img=0x64]pierce.png[/img] 3", "[img=0x64]qv_pierce.png[/img] 3"},
      {"[img=0x64]target.png[/img]", {}},
      {"[img=0x64]poison.png[/img]", {}},
      {"[img=0x64]wound.png[/img]", "[img=0x64]qv_wound.png[/img]"},
      {"[img=0x64]immobilize.png[/img]", "[img=0x64]qv_immobilize.png[/img]"},
      {"[img=0x64]disarm.png[/img]", "[img=0x64]qv_disarm.png[/img]"},
      {"[img=0x64]stun.png[/img]", "[img=0x64]qv_stun.png[/img]"},
      {"[img=0x64]muddle.png[/img]", {}},
      {"[img=0x64]curse.png[/img]", {}},
      {"[img=0x64]invisible.png[/img]", {}},
      {"[img=0x64]shield.png[/img] 1, Ally", "[img=0x64]qv_shield.png[/img] 1, Ally"},
      {"[img=0x64]shield.png[/img] 1, Self", "[img=0x64]qv_shield.png[/img] 1, Self"},
      {"[img=0x64]heal.png[/img] 1, Ally", {}},
      {"[img=0x64]heal.png[/img] 1, Self", {}},
      {"[img=0x64]heal.png[/img] 2, Self", {}},
      {"[img=0x64]heal.png[/img] 3, Self", {}},
      {"[img=0x64]aoe1.png[/img]", {}},
      {"[img=0x64]refresh.png[/img]", {}},
      {"[img=0x64]heal.png[/img] 2, Ally", {}},
      {"[img=0x64]regen.png[/img] Self", {}},
      {"[img=0x64]fire_ice.png[/img]", {}},
      {"[img=0x64]fire_air.png[/img]", {}},
      {"[img=0x64]fire_earth.png[/img]", {}},
      {"[img=0x64]fire_light.png[/img]", {}},
      {"[img=0x64]fire_dark.png[/img]", {}},
      {"[img=0x64]ice_air.png[/img]", {}},
      {"[img=0x64]ice_earth.png[/img]", {}},
      {"[img=0x64]ice_light.png[/img]", {}},
      {"[img=0x64]ice_dark.png[/img]", {}},
      {"[img=0x64]air_earth.png[/img]", {}},
      {"[img=0x64]air_light.png[/img]", {}},
      {"[img=0x64]air_dark.png[/img]", {}},
      {"[img=0x64]earth_light.png[/img]", {}},
      {"[img=0x64]earth_dark.png[/img]", {}},
      {"[img=0x64]light_dark.png[/img]", {}},
      {"[img=0x64]push.png[/img] 3", "[img=0x64]qv_push.png[/img] 3"},
      {"[img=0x64]retal2.png[/img]", {}},
      {"[img=0x64]strengthen.png[/img] Ally", {}},
      {"[img=0x64]brittle.png[/img]", {}},
      {"[img=0x64]brittle.png[/img] Self", {}},
      {"\"All allies adjacent to the target:\n+1 to their next attack\"", {}},
      {"\"+2 to your next attack\"", {}},
      {"\"Gain one time token\"", {}},
      {"\"+4 to the next attack of one of your summons\"", {}},
      {"\"Every character within range 2:\n[img=0x64]heal.png[/img] 1\"", {}},
      {"\"+2 while the tide is high\"", {}},
      {"\"Gain one trophy token\"", {}},
      {"\"Return one spent token to your pool\"", {}},
      {"\"Create one icy terrain tile in an empty hex adjacent to the target\"", {}},
      {"\"Infuse any two elements\"", {}},
      {"\"One of your summons moves 2 hexes\"", {}},
      {"\"Transfer one negative condition from yourself to the target\"", {}},
      {"[img=0x64]air.png[/img][img=0x64]earth.png[/img][img=0x64]dark.png[/img]", {}},
      {"\"Move [img=0x64]fire.png[/img] or [img=0x64]ice.png[/img] from waning to strong\"", {}},
      {"\"+1 and infuse [img=0x64]light.png[/img]\"", {}},
      {"\"Raise your pressure by one step\"", {}},
      {"[img=0x64]target.png[/img][img=0x64]aoe1.png[/img]", {}},
      {"[img=0x64]curse.png[/img][img=0x64]curse.png[/img]", {}},
      {"\"+1 for each negative condition on the target\"", {}},
      {"\"Create one hazardous terrain tile\nin an empty hex adjacent to the target\"", {}},
      {"\"Reveal the top card of one monster ability deck\"", {}},
      {"\"One ally within range 3:\n[img=0x64]heal.png[/img] 2 and bless\"", {}},
      {"\"Gain one resonance\"", {}},
      {"\"The target suffers 1 damage for each hex it was moved\"", {}},
      {"\"[img=0x64]heal.png[/img] 1 and ward, Ally\"", {}},
      {"\"Create one [img=0x64]heal.png[/img] 2 trap in an adjacent empty hex\"", {}},
      {"\"Create one 1 damage trap in an adjacent empty hex\"", {}},
      {"\"Add 2 damage or [img=0x64]heal.png[/img] 2 to one trap within range 2\"", {}},
      {"\"[img=0x64]pull.png[/img] 2 or [img=0x64]push.png[/img] 2\"",
       "\"[img=0x64]qv_pull.png[/img] 2 or [img=0x64]qv_push.png[/img] 2\""},
  }};
  return texts;
}

// Row i is the text of perk code 1000 + i: two rules every class can take, the four equipment
// slot labels, then the class perk names (three for each character without a QV table, then one
// for each QV table, both in roster order).
const std::array<std::string_view, 79>& extra_text_table() {
  static const std::array<std::string_view, 79> texts = {
      "Ignore scenario effects",
      "Ignore item [img=0x64]minus1.png[/img] effects",
      "[img=0x64]chest.png[/img] : ",
      "[img=0x64]head.png[/img] : ",
      "[img=0x64]feet.png[/img] : ",
      "[img=0x64]hand.png[/img] : ",
      // tower
      "Stone Watch",
      "Battlement Guard",
      "Beacon of the Keep",
      // wing
      "Updraft",
      "Feathered Step",
      "Skyward Vigil",
      // mask
      "Borrowed Face",
      "Smile of Knives",
      "Curtain Call",
      // conch
      "Call of the Deep",
      "Tidal Chorus",
      "Shell Ward",
      // veil
      "Shroud of Mist",
      "Hidden Path",
      "Lifted Veil",
      // wave
      "Undertow",
      "Breaking Crest",
      "Ebb and Flow",
      // boulder
      "Unmoved Mountain",
      "Rockslide",
      "Granite Skin",
      // horseshoe
      "Lodestone Grip",
      "Iron Gallop",
      "Fortune's Turn",
      // mirror
      "Reflected Blow",
      "Silvered Glass",
      "Twin Image",
      // prism
      "Split Light",
      "Spectrum Shift",
      "Radiant Facet",
      // bell
      "Toll of Warning",
      "Resounding Peal",
      "Last Chime",
      // spindle
      "Spun Thread",
      "Fate's Weave",
      "Tangled Skein",
      // kite
      "Tailwind",
      "High Soar",
      "Cut String",
      // ember
      "Smoulder",
      "Rekindle",
      "Ashen Heart",
      // thorn
      "Bramble Wall",
      "Barbed Hide",
      "Rose and Briar",
      // pine
      "Evergreen",
      "Deep Roots",
      "Needle Storm",
      // web
      "Silken Snare",
      "Patient Hunter",
      "Venom Thread",
      // qv_lantern .. qv_quill
      "Frozen Ground",
      "Hold Fast",
      "Borrowed Moments",
      "Royal Decree",
      "Light as Air",
      "True North",
      "Night Sight",
      "Calm Bloom",
      "Coiled Strike",
      "Moonlit Grace",
      "Falling Star",
      "Soothing Chord",
      "Omen of Wings",
      "Forge Master",
      "Slow Burn",
      "Steady Aim",
      "Ancient Patience",
      "Heart of the Storm",
      "Deep Cask",
      "Span the Gap",
      "Spare Parts",
      "Last Word",
  };
  return texts;
}

std::vector<std::string_view> perk_text_images() {
  std::vector<std::string_view> images;
  for (const PerkText& text : perk_text_table()) {
    collect_images(text.first, images);
    if (text.qv) collect_images(*text.qv, images);
  }
  for (std::string_view text : extra_text_table()) collect_images(text, images);
  return images;
}
