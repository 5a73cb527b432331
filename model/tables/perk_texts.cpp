/*
 * Holds the texts shown for perks in two static tables, one read by effect index and one by perk
 * code from 1000 up, and lists the images those texts use. A row's position is its key, so the
 * order of the rows is part of the data. every_perk_text() flattens both tables into one list, and
 * perk_text_images() runs collect_images() over that list to gather the file names between the
 * image tags, once each. The lists hold views into text that lives as long as the program, so a
 * caller can keep them without copying.
 */
#include <algorithm>

#include "model/tables/perk_tables.h"

// lupdate collects the worded texts from these markers; the model has no Qt, so here a marker is
// the bare text and the perk list translates it when it shows it. A translation keeps the image
// tags of its source; texts of images and numbers alone need no words and carry no marker.
#define QT_TRANSLATE_NOOP(scope, text) text

namespace {

// Has to match the tags in the tables character for character: collect_images() looks for this
// exact text, so a tag with another size is passed over and its name is missing from the image
// list.
constexpr std::string_view IMAGE_OPEN = "[img=0x64]";
constexpr std::string_view IMAGE_CLOSE = "[/img]";

// Adds the name inside each complete image tag to `images` and keeps what the list already holds,
// so one list can be filled from many texts. For "[img=0x64]pull.png[/img] 1" the open tag is at
// 0, the name starts at 10, the close tag is at 18 and the next search starts at 24, where only "
// 1" is left and the loop ends. A text without a tag, such as the two empty rows, adds nothing.
void collect_images(std::string_view text, std::vector<std::string_view>& images) {
  // The loop's step searches from where the body left `open`. The body has to move it past the tag
  // just read, or the step would find the same tag again and the loop would not end.
  for (std::size_t open = text.find(IMAGE_OPEN); open != std::string_view::npos;
       open = text.find(IMAGE_OPEN, open)) {
    const std::size_t name_start = open + IMAGE_OPEN.size();
    // Searching from behind the open tag keeps an earlier close tag from being paired with it, so
    // `close - name_start` can't fall below zero.
    const std::size_t close = text.find(IMAGE_CLOSE, name_start);
    // No later tag can be closed either once this search fails, so the scan stops here; names
    // found before the unclosed tag stay in the list.
    if (close == std::string_view::npos) return;
    // Copies no characters: the name is a view into the text it came from and is valid only as
    // long as that text.
    const std::string_view name = text.substr(name_start, close - name_start);
    // Compares the characters of the names, so the row with two curse images adds curse.png at
    // most once. A repeat is dropped and the first one keeps its place, which leaves the list in
    // order of first appearance.
    if (std::find(images.begin(), images.end(), name) == images.end()) images.push_back(name);
    // Images written back to back are all found: in the row of air, earth and dark the next open
    // tag starts exactly at this position.
    open = close + IMAGE_CLOSE.size();
  }
}

}  // namespace

// Row i describes effect index i. Effects that share a base icon (pull, push, shield, heal...)
// show that icon with their amount behind it; the QV edition redrew a few icons, so those rows
// carry a second text.
const std::array<PerkText, 91>& perk_text_table() {
  // Counting from 0, double.png is row 3 and pull 1 is row 18; a row put in the middle shifts the
  // index of all rows behind it. The first two rows are empty, so indices 0 and 1 still have a
  // text. `{}` in second place leaves the QV text unset. The size is fixed at 91: one row too many
  // does not compile, but one too few compiles and leaves an empty text at the end.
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
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]shield.png[/img] 1, Ally"),
       QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]qv_shield.png[/img] 1, Ally")},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]shield.png[/img] 1, Self"),
       QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]qv_shield.png[/img] 1, Self")},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]heal.png[/img] 1, Ally"), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]heal.png[/img] 1, Self"), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]heal.png[/img] 2, Self"), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]heal.png[/img] 3, Self"), {}},
      {"[img=0x64]aoe1.png[/img]", {}},
      {"[img=0x64]refresh.png[/img]", {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]heal.png[/img] 2, Ally"), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]regen.png[/img] Self"), {}},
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
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]strengthen.png[/img] Ally"), {}},
      {"[img=0x64]brittle.png[/img]", {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "[img=0x64]brittle.png[/img] Self"), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"All allies adjacent to the target:\n+1 to their next attack\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"+2 to your next attack\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Gain one time token\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"+4 to the next attack of one of your summons\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"Every character within range 2:\n[img=0x64]heal.png[/img] 1\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"+2 while the tide is high\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Gain one trophy token\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Return one spent token to your pool\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"Create one icy terrain tile in an empty hex adjacent to the target\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Infuse any two elements\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"One of your summons moves 2 hexes\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"Transfer one negative condition from yourself to the target\""),
       {}},
      {"[img=0x64]air.png[/img][img=0x64]earth.png[/img][img=0x64]dark.png[/img]", {}},
      {QT_TRANSLATE_NOOP(
           "PerkTexts",
           "\"Move [img=0x64]fire.png[/img] or [img=0x64]ice.png[/img] from waning to strong\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"+1 and infuse [img=0x64]light.png[/img]\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Raise your pressure by one step\""), {}},
      {"[img=0x64]target.png[/img][img=0x64]aoe1.png[/img]", {}},
      {"[img=0x64]curse.png[/img][img=0x64]curse.png[/img]", {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"+1 for each negative condition on the target\""), {}},
      {QT_TRANSLATE_NOOP(
           "PerkTexts",
           "\"Create one hazardous terrain tile\nin an empty hex adjacent to the target\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Reveal the top card of one monster ability deck\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"One ally within range 3:\n[img=0x64]heal.png[/img] 2 and bless\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Gain one resonance\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"The target suffers 1 damage for each hex it was moved\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"[img=0x64]heal.png[/img] 1 and ward, Ally\""), {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"Create one [img=0x64]heal.png[/img] 2 trap in an adjacent empty hex\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts", "\"Create one 1 damage trap in an adjacent empty hex\""), {}},
      {QT_TRANSLATE_NOOP(
           "PerkTexts",
           "\"Add 2 damage or [img=0x64]heal.png[/img] 2 to one trap within range 2\""),
       {}},
      {QT_TRANSLATE_NOOP("PerkTexts",
                         "\"[img=0x64]pull.png[/img] 2 or [img=0x64]push.png[/img] 2\""),
       QT_TRANSLATE_NOOP("PerkTexts",
                         "\"[img=0x64]qv_pull.png[/img] 2 or [img=0x64]qv_push.png[/img] 2\"")},
  }};
  return texts;
}

// Row i is the text of perk code 1000 + i: two rules every class can take, the four equipment
// slot labels, then the class perk names (three for each character without a QV table, then one
// for each QV table, both in roster order).
const std::array<std::string_view, 79>& extra_text_table() {
  // The names start at row 6, behind two rules and four slot labels. Class c of the 17 without a
  // QV table, counted from 0, has rows 6 + 3c to 8 + 3c: mask is c = 2, so its names are rows 12
  // to 14, codes 1012 to 1014. The 22 single names follow from row 57, code 1057, to row 78, code
  // 1078. Each class in the first group needs exactly three names, since one more or less moves
  // the codes of all rows behind it.
  static const std::array<std::string_view, 79> texts = {
      QT_TRANSLATE_NOOP("PerkTexts", "Ignore scenario effects"),
      QT_TRANSLATE_NOOP("PerkTexts", "Ignore item [img=0x64]minus1.png[/img] effects"),
      "[img=0x64]chest.png[/img] : ",
      "[img=0x64]head.png[/img] : ",
      "[img=0x64]feet.png[/img] : ",
      "[img=0x64]hand.png[/img] : ",
      // tower
      QT_TRANSLATE_NOOP("PerkTexts", "Stone Watch"),
      QT_TRANSLATE_NOOP("PerkTexts", "Battlement Guard"),
      QT_TRANSLATE_NOOP("PerkTexts", "Beacon of the Keep"),
      // wing
      QT_TRANSLATE_NOOP("PerkTexts", "Updraft"),
      QT_TRANSLATE_NOOP("PerkTexts", "Feathered Step"),
      QT_TRANSLATE_NOOP("PerkTexts", "Skyward Vigil"),
      // mask
      QT_TRANSLATE_NOOP("PerkTexts", "Borrowed Face"),
      QT_TRANSLATE_NOOP("PerkTexts", "Smile of Knives"),
      QT_TRANSLATE_NOOP("PerkTexts", "Curtain Call"),
      // conch
      QT_TRANSLATE_NOOP("PerkTexts", "Call of the Deep"),
      QT_TRANSLATE_NOOP("PerkTexts", "Tidal Chorus"),
      QT_TRANSLATE_NOOP("PerkTexts", "Shell Ward"),
      // veil
      QT_TRANSLATE_NOOP("PerkTexts", "Shroud of Mist"),
      QT_TRANSLATE_NOOP("PerkTexts", "Hidden Path"),
      QT_TRANSLATE_NOOP("PerkTexts", "Lifted Veil"),
      // wave
      QT_TRANSLATE_NOOP("PerkTexts", "Undertow"),
      QT_TRANSLATE_NOOP("PerkTexts", "Breaking Crest"),
      QT_TRANSLATE_NOOP("PerkTexts", "Ebb and Flow"),
      // boulder
      QT_TRANSLATE_NOOP("PerkTexts", "Unmoved Mountain"),
      QT_TRANSLATE_NOOP("PerkTexts", "Rockslide"),
      QT_TRANSLATE_NOOP("PerkTexts", "Granite Skin"),
      // horseshoe
      QT_TRANSLATE_NOOP("PerkTexts", "Lodestone Grip"),
      QT_TRANSLATE_NOOP("PerkTexts", "Iron Gallop"),
      QT_TRANSLATE_NOOP("PerkTexts", "Fortune's Turn"),
      // mirror
      QT_TRANSLATE_NOOP("PerkTexts", "Reflected Blow"),
      QT_TRANSLATE_NOOP("PerkTexts", "Silvered Glass"),
      QT_TRANSLATE_NOOP("PerkTexts", "Twin Image"),
      // prism
      QT_TRANSLATE_NOOP("PerkTexts", "Split Light"),
      QT_TRANSLATE_NOOP("PerkTexts", "Spectrum Shift"),
      QT_TRANSLATE_NOOP("PerkTexts", "Radiant Facet"),
      // bell
      QT_TRANSLATE_NOOP("PerkTexts", "Toll of Warning"),
      QT_TRANSLATE_NOOP("PerkTexts", "Resounding Peal"),
      QT_TRANSLATE_NOOP("PerkTexts", "Last Chime"),
      // spindle
      QT_TRANSLATE_NOOP("PerkTexts", "Spun Thread"),
      QT_TRANSLATE_NOOP("PerkTexts", "Fate's Weave"),
      QT_TRANSLATE_NOOP("PerkTexts", "Tangled Skein"),
      // kite
      QT_TRANSLATE_NOOP("PerkTexts", "Tailwind"),
      QT_TRANSLATE_NOOP("PerkTexts", "High Soar"),
      QT_TRANSLATE_NOOP("PerkTexts", "Cut String"),
      // ember
      QT_TRANSLATE_NOOP("PerkTexts", "Smoulder"),
      QT_TRANSLATE_NOOP("PerkTexts", "Rekindle"),
      QT_TRANSLATE_NOOP("PerkTexts", "Ashen Heart"),
      // thorn
      QT_TRANSLATE_NOOP("PerkTexts", "Bramble Wall"),
      QT_TRANSLATE_NOOP("PerkTexts", "Barbed Hide"),
      QT_TRANSLATE_NOOP("PerkTexts", "Rose and Briar"),
      // pine
      QT_TRANSLATE_NOOP("PerkTexts", "Evergreen"),
      QT_TRANSLATE_NOOP("PerkTexts", "Deep Roots"),
      QT_TRANSLATE_NOOP("PerkTexts", "Needle Storm"),
      // web
      QT_TRANSLATE_NOOP("PerkTexts", "Silken Snare"),
      QT_TRANSLATE_NOOP("PerkTexts", "Patient Hunter"),
      QT_TRANSLATE_NOOP("PerkTexts", "Venom Thread"),
      // qv_lantern .. qv_quill
      QT_TRANSLATE_NOOP("PerkTexts", "Frozen Ground"),
      QT_TRANSLATE_NOOP("PerkTexts", "Hold Fast"),
      QT_TRANSLATE_NOOP("PerkTexts", "Borrowed Moments"),
      QT_TRANSLATE_NOOP("PerkTexts", "Royal Decree"),
      QT_TRANSLATE_NOOP("PerkTexts", "Light as Air"),
      QT_TRANSLATE_NOOP("PerkTexts", "True North"),
      QT_TRANSLATE_NOOP("PerkTexts", "Night Sight"),
      QT_TRANSLATE_NOOP("PerkTexts", "Calm Bloom"),
      QT_TRANSLATE_NOOP("PerkTexts", "Coiled Strike"),
      QT_TRANSLATE_NOOP("PerkTexts", "Moonlit Grace"),
      QT_TRANSLATE_NOOP("PerkTexts", "Falling Star"),
      QT_TRANSLATE_NOOP("PerkTexts", "Soothing Chord"),
      QT_TRANSLATE_NOOP("PerkTexts", "Omen of Wings"),
      QT_TRANSLATE_NOOP("PerkTexts", "Forge Master"),
      QT_TRANSLATE_NOOP("PerkTexts", "Slow Burn"),
      QT_TRANSLATE_NOOP("PerkTexts", "Steady Aim"),
      QT_TRANSLATE_NOOP("PerkTexts", "Ancient Patience"),
      QT_TRANSLATE_NOOP("PerkTexts", "Heart of the Storm"),
      QT_TRANSLATE_NOOP("PerkTexts", "Deep Cask"),
      QT_TRANSLATE_NOOP("PerkTexts", "Span the Gap"),
      QT_TRANSLATE_NOOP("PerkTexts", "Spare Parts"),
      QT_TRANSLATE_NOOP("PerkTexts", "Last Word"),
  };
  return texts;
}

// Gives the 91 first texts, each followed by its QV text where the row has one, then the 79 extra
// texts; with 13 QV texts that makes 183 entries. A position in this list is not an effect index
// or a perk code, because QV texts push later entries along: effect 19 stands at place 20.
std::vector<std::string_view> every_perk_text() {
  std::vector<std::string_view> texts;
  for (const PerkText& text : perk_text_table()) {
    // The empty texts of rows 0 and 1 go in as well, so a caller has to cope with empty entries.
    texts.push_back(text.first);
    // The test has to come first, as an unset text must not be read; 78 of the 91 rows have none.
    if (text.qv) texts.push_back(*text.qv);
  }
  for (std::string_view text : extra_text_table()) texts.push_back(text);
  return texts;
}

// The names come without their tags, in the order the texts first use them: null.png, then
// double.png, and later qv_pull.png straight after pull.png. Icons of both editions are in,
// because every_perk_text() gives the QV texts too. The extra table adds just chest, head, feet
// and hand at the end, since its minus1.png is already listed.
std::vector<std::string_view> perk_text_images() {
  std::vector<std::string_view> images;
  // The temporary list lives until the loop is over. The names point into the texts of the tables
  // and not into that list, so they stay valid once it is gone.
  for (std::string_view text : every_perk_text()) collect_images(text, images);
  return images;
}
