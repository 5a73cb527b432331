#include "model/tables/extra_card_tables.h"

// Rows are {count, main, left, right}: effect indexes, -1 for no icon, right 11 for a rolling
// card. Every count is 0: perks and the deck editor raise them.
//
// The first-edition tables of "lantern" to "quill" draw a modifier that carries an effect as the
// modifier card with the effect as its left icon (one "barrel" card is printed the other way
// round); the tables of "tower" to "web" and every QV table draw it as the effect card with the
// modifier as its left icon, and the QV rolling cards carry the +0 icon.

const std::vector<ExtraCardTable>& extra_card_tables() {
  static const std::vector<ExtraCardTable> tables = {
      // Frost warden: ice and crowd control.
      {"lantern",
       {
           {0, 8, 16, -1},   // +2 ice
           {0, 7, -1, 11},   // rolling +1
           {0, 18, -1, 11},  // rolling pull 1
           {0, 29, -1, 11},  // rolling muddle
           {0, 26, -1, 11},  // rolling immobilize
           {0, 28, -1, 11},  // rolling stun
           {0, 27, -1, 11},  // rolling disarm
       }},
      // Dockside brute: pushes, stuns and braces.
      {"anchor",
       {
           {0, 9, -1, -1},   // +3
           {0, 7, 20, -1},   // +1 push 1
           {0, 21, -1, 11},  // rolling push 2
           {0, 28, -1, 11},  // rolling stun
           {0, 33, -1, 11},  // rolling shield 1 self
       }},
      // Time mage: slows foes and buys time.
      {"hourglass",
       {
           {0, 8, 26, -1},   // +2 immobilize
           {0, 7, 29, -1},   // +1 muddle
           {0, 64, -1, -1},  // gain time
           {0, 64, -1, 11},  // rolling gain time
           {0, 39, -1, 11},  // rolling refresh
           {0, 28, -1, 11},  // rolling stun
           {0, 9, -1, -1},   // +3
       }},
      // Noble commander: strengthens and shelters the allies around.
      {"crown",
       {
           {0, 7, 59, -1},   // +1 strengthen ally
           {0, 8, 32, -1},   // +2 shield 1 ally
           {0, 7, 34, -1},   // +1 heal 1 ally
           {0, 62, -1, -1},  // adjacent allies
           {0, 62, -1, 11},  // rolling adjacent allies
           {0, 23, -1, 11},  // rolling target
           {0, 27, -1, 11},  // rolling disarm
           {0, 9, -1, -1},   // +3
       }},
      // Sky scout: wind, piercing shots, unseen.
      {"feather",
       {
           {0, 8, 12, -1},   // +2 air
           {0, 7, 22, -1},   // +1 pierce 3
           {0, 12, -1, 11},  // rolling air
           {0, 31, -1, 11},  // rolling invisible
           {0, 23, -1, 11},  // rolling target
       }},
      // Wayfinder: the winds and the ground, moving foes about.
      {"compass",
       {
           {0, 7, 12, -1},   // +1 air
           {0, 7, 14, -1},   // +1 earth
           {0, 8, 51, -1},   // +2 air and earth
           {0, 7, 20, -1},   // +1 push 1
           {0, 7, 18, -1},   // +1 pull 1
           {0, 23, -1, 11},  // rolling target
           {0, 39, -1, 11},  // rolling refresh
           {0, 35, -1, 11},  // rolling heal 1 self
           {0, 7, -1, 11},   // rolling +1
           {0, 9, -1, -1},   // +3
       }},
      // Seer: light and dark, reveals what hides.
      {"owl",
       {
           {0, 7, 17, -1},   // +1 light
           {0, 7, 13, -1},   // +1 dark
           {0, 8, 29, -1},   // +2 muddle
           {0, 82, -1, -1},  // reveal
           {0, 82, -1, 11},  // rolling reveal
           {0, 30, -1, 11},  // rolling curse
           {0, 23, -1, 11},  // rolling target
       }},
      // Healer: mends allies and the whole party.
      {"lotus",
       {
           {0, 7, 34, -1},   // +1 heal 1 ally
           {0, 7, 40, -1},   // +1 heal 2 ally
           {0, 8, 17, -1},   // +2 light
           {0, 66, -1, -1},  // heal 1 every character
           {0, 41, -1, 11},  // rolling regenerate self
           {0, 35, -1, 11},  // rolling heal 1 self
           {0, 36, -1, 11},  // rolling heal 2 self
       }},
      // Poisoner: venom and festering wounds.
      {"serpent",
       {
           {0, 7, 24, -1},   // +1 poison
           {0, 7, 25, -1},   // +1 wound
           {0, 24, -1, 11},  // rolling poison
           {0, 26, -1, 11},  // rolling immobilize
           {0, 29, -1, 11},  // rolling muddle
       }},
      // Night stalker: darkness, cold and stealth.
      {"crescent",
       {
           {0, 8, 13, -1},   // +2 dark
           {0, 7, 50, -1},   // +1 ice and dark
           {0, 7, 25, -1},   // +1 wound
           {0, 31, -1, 11},  // rolling invisible
           {0, 13, -1, 11},  // rolling dark
           {0, 29, -1, 11},  // rolling muddle
           {0, 9, -1, -1},   // +3
       }},
      // Fire and storm caster: blasts that spread.
      {"comet",
       {
           {0, 8, 15, -1},   // +2 fire
           {0, 7, 43, -1},   // +1 fire and air
           {0, 7, 38, -1},   // +1 area
           {0, 15, -1, 11},  // rolling fire
           {0, 12, -1, 11},  // rolling air
           {0, 20, -1, 11},  // rolling push 1
       }},
      // Bard: songs that resonate, bolster and daze.
      {"harp",
       {
           {0, 7, 59, -1},   // +1 strengthen ally
           {0, 7, 34, -1},   // +1 heal 1 ally
           {0, 7, 32, -1},   // +1 shield 1 ally
           {0, 8, 29, -1},   // +2 muddle
           {0, 84, -1, -1},  // gain resonance
           {0, 84, -1, 11},  // rolling gain resonance
           {0, 29, -1, 11},  // rolling muddle
           {0, 28, -1, 11},  // rolling stun
           {0, 12, -1, 11},  // rolling air
           {0, 7, -1, 11},   // rolling +1
       }},
      // Omen bringer: curses and dark wounds.
      {"raven",
       {
           {0, 7, 30, -1},   // +1 curse
           {0, 8, 13, -1},   // +2 dark
           {0, 79, -1, -1},  // two curses
           {0, 25, -1, 11},  // rolling wound
       }},
      // Smith: crushing, armour-breaking blows.
      {"hammer",
       {
           {0, 8, 28, -1},   // +2 stun
           {0, 7, 60, -1},   // +1 brittle
           {0, 7, 14, -1},   // +1 earth
           {0, 21, -1, 11},  // rolling push 2
           {0, 22, -1, 11},  // rolling pierce 3
           {0, 10, -1, -1},  // +4
       }},
      // Flame priestess: fire and light that heal.
      {"candle",
       {
           {0, 7, 15, 17},   // +1 fire and light
           {0, 8, 17, -1},   // +2 light
           {0, 7, 35, -1},   // +1 heal 1 self
           {0, 45, -1, 11},  // rolling fire and light
           {0, 17, -1, 11},  // rolling light
       }},
      // Hunter: piercing shots, trophies from the kill.
      {"arrows",
       {
           {0, 8, 22, -1},   // +2 pierce 3
           {0, 7, 25, -1},   // +1 wound
           {0, 7, 24, -1},   // +1 poison
           {0, 68, -1, -1},  // gain a trophy
           {0, 23, -1, 11},  // rolling target
           {0, 26, -1, 11},  // rolling immobilize
       }},
      // Sun and stone mage: earth, light and their wards.
      {"pyramid",
       {
           {0, 7, 14, -1},   // +1 earth
           {0, 7, 17, -1},   // +1 light
           {0, 8, 54, -1},   // +2 earth and light
           {0, 7, 33, -1},   // +1 shield 1 self
           {0, 14, -1, 11},  // rolling earth
           {0, 17, -1, 11},  // rolling light
           {0, 26, -1, 11},  // rolling immobilize
           {0, 9, -1, -1},   // +3
       }},
      // Elementalist: every element, any element.
      {"orb",
       {
           {0, 7, 15, -1},   // +1 fire
           {0, 7, 16, -1},   // +1 ice
           {0, 7, 12, -1},   // +1 air
           {0, 7, 14, -1},   // +1 earth
           {0, 8, 42, -1},   // +2 fire and ice
           {0, 8, 51, -1},   // +2 air and earth
           {0, 71, -1, -1},  // two wild elements
           {0, 15, -1, 11},  // rolling fire
           {0, 16, -1, 11},  // rolling ice
           {0, 12, -1, 11},  // rolling air
       }},
      // Brewer: poisons, tonics and fire water.
      {"barrel",
       {
           {0, 7, 24, -1},   // +1 poison
           {0, 7, 35, -1},   // +1 heal 1 self
           {0, 29, 7, -1},   // muddle +1, printed with the effect large
           {0, 15, -1, 11},  // rolling fire
           {0, 36, -1, 11},  // rolling heal 2 self
       }},
      // Guardian: holds the line for the others.
      {"bridge",
       {
           {0, 7, 32, -1},   // +1 shield 1 ally
           {0, 7, 58, -1},   // +1 retaliate 2
           {0, 8, 20, -1},   // +2 push 1
           {0, 33, -1, 11},  // rolling shield 1 self
           {0, 28, -1, 11},  // rolling stun
           {0, 9, -1, -1},   // +3
       }},
      // Tinkerer: clockwork constructs and gadgets.
      {"wheel",
       {
           {0, 7, 26, -1},   // +1 immobilize
           {0, 7, 20, -1},   // +1 push 1
           {0, 8, 19, -1},   // +2 pull 2
           {0, 65, -1, -1},  // +4 to a summon
           {0, 72, -1, -1},  // a summon moves 2
           {0, 39, -1, 11},  // rolling refresh
           {0, 34, -1, 11},  // rolling heal 1 ally
           {0, 7, -1, 11},   // rolling +1
           {0, 9, -1, -1},   // +3
       }},
      // Scribe: runes that curse, disarm and confuse.
      {"quill",
       {
           {0, 7, 30, -1},   // +1 curse
           {0, 7, 27, -1},   // +1 disarm
           {0, 8, 29, -1},   // +2 muddle
           {0, 39, -1, 11},  // rolling refresh
           {0, 23, -1, 11},  // rolling target
           {0, 30, -1, 11},  // rolling curse
           {0, 9, -1, -1},   // +3
       }},
      // The monster side has only the common deck.
      {"monsters", {}},
      // Warden: wards allies, retaliates.
      {"tower",
       {
           {0, 86, -1, -1},  // heal 1 and ward an ally
           {0, 33, 7, -1},   // shield 1 self +1
           {0, 58, 7, -1},   // retaliate 2 +1
           {0, 14, 8, -1},   // earth +2
           {0, 33, -1, 11},  // rolling shield 1 self
           {0, 9, -1, -1},   // +3
       }},
      // Swift flier: dives that set up the next strike.
      {"wing",
       {
           {0, 63, -1, -1},  // +2 to the next attack, stays in play
           {0, 12, 8, -1},   // air +2
           {0, 20, 7, -1},   // push 1 +1
           {0, 31, -1, 11},  // rolling invisible
           {0, 12, -1, 11},  // rolling air
       }},
      // Hexer: feeds on the foe's afflictions.
      {"mask",
       {
           {0, 80, -1, -1},  // +1 per negative condition
           {0, 30, 7, -1},   // curse +1
           {0, 29, 7, -1},   // muddle +1
           {0, 27, -1, 11},  // rolling disarm
           {0, 30, -1, 11},  // rolling curse
       }},
      // Tide caller: waves that pull, push and heal.
      {"conch",
       {
           {0, 67, -1, -1},  // +2 at high tide
           {0, 16, 7, -1},   // ice +1
           {0, 19, 7, -1},   // pull 2 +1
           {0, 21, 7, -1},   // push 2 +1
           {0, 40, -1, 11},  // rolling heal 2 ally
           {0, 16, -1, 11},  // rolling ice
           {0, 26, -1, 11},  // rolling immobilize
       }},
      // Shadow mystic: dusk, dust and wind.
      {"veil",
       {
           {0, 74, -1, -1},  // air, earth and dark
           {0, 13, 8, -1},   // dark +2
           {0, 29, 7, -1},   // muddle +1
           {0, 31, -1, 11},  // rolling invisible
           {0, 13, -1, 11},  // rolling dark
       }},
      // Surge fighter: builds pressure, then crashes down.
      {"wave",
       {
           {0, 77, -1, -1},  // gain pressure
           {0, 16, 8, -1},   // ice +2
           {0, 21, 7, -1},   // push 2 +1
           {0, 25, 7, -1},   // wound +1
           {0, 20, -1, 11},  // rolling push 1
           {0, 77, -1, 11},  // rolling gain pressure
       }},
      // Stone giant: blows that hit everything near.
      {"boulder",
       {
           {0, 78, -1, -1},  // +1 area on every attack
           {0, 14, 8, -1},   // earth +2
           {0, 28, 7, -1},   // stun +1
           {0, 21, -1, 11},  // rolling push 2
           {0, 33, -1, 11},  // rolling shield 1 self
           {0, 10, -1, -1},  // +4
       }},
      // Magnet smith: draws foes in or hurls them away.
      {"horseshoe",
       {
           {0, 90, -1, -1},  // pull 2 or push 2
           {0, 18, 7, -1},   // pull 1 +1
           {0, 20, 7, -1},   // push 1 +1
           {0, 27, 7, -1},   // disarm +1
           {0, 23, -1, 11},  // rolling target
           {0, 7, -1, 11},   // rolling +1
       }},
      // Reflector: turns harm back on its source.
      {"mirror",
       {
           {0, 73, -1, -1},  // transfer a condition
           {0, 73, -1, 11},  // rolling transfer a condition
           {0, 58, 7, -1},   // retaliate 2 +1
           {0, 60, 7, -1},   // brittle +1
           {0, 17, 8, -1},   // light +2
           {0, 31, -1, 11},  // rolling invisible
           {0, 9, -1, -1},   // +3
       }},
      // Light splitter: light bent into every element.
      {"prism",
       {
           {0, 75, -1, -1},  // an element becomes strong
           {0, 17, 8, -1},   // light +2
           {0, 45, 7, -1},   // fire and light +1
           {0, 49, 7, -1},   // ice and light +1
           {0, 52, 7, -1},   // air and light +1
           {0, 17, -1, 11},  // rolling light
       }},
      // Temple ringer: blessings and a stunning peal.
      {"bell",
       {
           {0, 83, -1, -1},  // heal 2 and bless an ally
           {0, 28, 7, -1},   // stun +1
           {0, 34, 7, -1},   // heal 1 ally +1
           {0, 32, 7, -1},   // shield 1 ally +1
           {0, 29, -1, 11},  // rolling muddle
           {0, 40, -1, 11},  // rolling heal 2 ally
       }},
      // Fate weaver: binds foes, spins threads back.
      {"spindle",
       {
           {0, 69, -1, -1},  // take a token back
           {0, 69, -1, 11},  // rolling take a token back
           {0, 26, 7, -1},   // immobilize +1
           {0, 30, 7, -1},   // curse +1
           {0, 25, 8, -1},   // wound +2
           {0, 27, -1, 11},  // rolling disarm
           {0, 9, -1, -1},   // +3
       }},
      // Wind dancer: hits as it moves.
      {"kite",
       {
           {0, 85, -1, -1},  // 1 damage for each move
           {0, 12, 7, -1},   // air +1
           {0, 20, 8, -1},   // push 1 +2
           {0, 22, 7, -1},   // pierce 3 +1
           {0, 12, -1, 11},  // rolling air
           {0, 31, -1, 11},  // rolling invisible
       }},
      // Fire dancer: infuses elements as it burns.
      {"ember",
       {
           {0, 76, -1, -1},  // +1 and infuse an element
           {0, 15, 8, -1},   // fire +2
           {0, 46, 7, -1},   // fire and dark +1
           {0, 25, 7, -1},   // wound +1
           {0, 15, -1, 11},  // rolling fire
       }},
      // Briar warden: thorns, venom and snares.
      {"thorn",
       {
           {0, 81, -1, -1},  // create hazardous terrain
           {0, 24, 7, -1},   // poison +1
           {0, 25, 7, -1},   // wound +1
           {0, 58, 7, -1},   // retaliate 2 +1
           {0, 26, -1, 11},  // rolling immobilize
           {0, 24, -1, 11},  // rolling poison
       }},
      // Forest trapper: strengthens its traps.
      {"pine",
       {
           {0, 89, -1, -1},  // add to a trap
           {0, 14, 7, -1},   // earth +1
           {0, 55, 8, -1},   // earth and dark +2
           {0, 26, 7, -1},   // immobilize +1
           {0, 41, -1, 11},  // rolling regenerate self
           {0, 23, -1, 11},  // rolling target
       }},
      // Spider: traps that bite or mend.
      {"web",
       {
           {0, 88, -1, -1},  // 1 damage to a trap
           {0, 87, -1, -1},  // heal 2 trap
           {0, 24, 8, -1},   // poison +2
           {0, 26, -1, 11},  // rolling immobilize
           {0, 24, -1, 11},  // rolling poison
       }},
      // The QV edition: the same characters, the effect drawn large.
      {"qv_lantern",
       {
           {0, 16, 8, -1},   // ice +2
           {0, 7, -1, 11},   // rolling +1
           {0, 18, 6, 11},   // rolling pull 1
           {0, 29, 6, 11},   // rolling muddle
           {0, 26, 6, 11},   // rolling immobilize
           {0, 70, -1, -1},  // create icy terrain
           {0, 27, 6, 11},   // rolling disarm
       }},
      {"qv_anchor",
       {
           {0, 9, -1, -1},  // +3
           {0, 20, 7, -1},  // push 1 +1
           {0, 21, 6, 11},  // rolling push 2
           {0, 28, 6, 11},  // rolling stun
           {0, 33, 6, 11},  // rolling shield 1 self
       }},
      {"qv_hourglass",
       {
           {0, 26, 8, -1},   // immobilize +2
           {0, 29, 7, -1},   // muddle +1
           {0, 64, -1, -1},  // gain time
           {0, 64, 6, 11},   // rolling gain time
           {0, 39, 6, 11},   // rolling refresh
           {0, 28, 6, 11},   // rolling stun
           {0, 9, -1, -1},   // +3
       }},
      {"qv_crown",
       {
           {0, 59, 7, -1},   // strengthen ally +1
           {0, 32, 8, -1},   // shield 1 ally +2
           {0, 34, 7, -1},   // heal 1 ally +1
           {0, 62, -1, -1},  // adjacent allies
           {0, 62, 6, 11},   // rolling adjacent allies
           {0, 23, 6, 11},   // rolling target
           {0, 27, 6, 11},   // rolling disarm
           {0, 9, -1, -1},   // +3
       }},
      {"qv_feather",
       {
           {0, 12, 8, -1},  // air +2
           {0, 22, 7, -1},  // pierce 3 +1
           {0, 12, 6, 11},  // rolling air
           {0, 31, 6, 11},  // rolling invisible
           {0, 23, 6, 11},  // rolling target
       }},
      {"qv_compass",
       {
           {0, 12, 7, -1},  // air +1
           {0, 14, 7, -1},  // earth +1
           {0, 51, 8, -1},  // air and earth +2
           {0, 20, 7, -1},  // push 1 +1
           {0, 18, 7, -1},  // pull 1 +1
           {0, 23, 6, 11},  // rolling target
           {0, 39, 6, 11},  // rolling refresh
           {0, 35, 6, 11},  // rolling heal 1 self
           {0, 7, -1, 11},  // rolling +1
           {0, 9, -1, -1},  // +3
       }},
      {"qv_owl",
       {
           {0, 17, 7, -1},   // light +1
           {0, 13, 7, -1},   // dark +1
           {0, 29, 8, -1},   // muddle +2
           {0, 82, -1, -1},  // reveal
           {0, 82, 6, 11},   // rolling reveal
           {0, 30, 6, 11},   // rolling curse
           {0, 23, 6, 11},   // rolling target
       }},
      {"qv_lotus",
       {
           {0, 34, 7, -1},   // heal 1 ally +1
           {0, 40, 7, -1},   // heal 2 ally +1
           {0, 17, 8, -1},   // light +2
           {0, 66, -1, -1},  // heal 1 every character
           {0, 41, 6, 11},   // rolling regenerate self
           {0, 35, 6, 11},   // rolling heal 1 self
           {0, 36, 6, 11},   // rolling heal 2 self
       }},
      {"qv_serpent",
       {
           {0, 24, 7, -1},  // poison +1
           {0, 25, 7, -1},  // wound +1
           {0, 24, 6, 11},  // rolling poison
           {0, 26, 6, 11},  // rolling immobilize
           {0, 29, 6, 11},  // rolling muddle
       }},
      {"qv_crescent",
       {
           {0, 13, 8, -1},  // dark +2
           {0, 50, 7, -1},  // ice and dark +1
           {0, 25, 7, -1},  // wound +1
           {0, 31, 6, 11},  // rolling invisible
           {0, 13, 6, 11},  // rolling dark
           {0, 29, 6, 11},  // rolling muddle
           {0, 9, -1, -1},  // +3
       }},
      {"qv_comet",
       {
           {0, 15, 8, -1},  // fire +2
           {0, 43, 7, -1},  // fire and air +1
           {0, 38, 7, -1},  // area +1
           {0, 15, 6, 11},  // rolling fire
           {0, 12, 6, 11},  // rolling air
           {0, 20, 6, 11},  // rolling push 1
       }},
      {"qv_harp",
       {
           {0, 59, 7, -1},   // strengthen ally +1
           {0, 34, 7, -1},   // heal 1 ally +1
           {0, 32, 7, -1},   // shield 1 ally +1
           {0, 29, 8, -1},   // muddle +2
           {0, 84, -1, -1},  // gain resonance
           {0, 84, 6, 11},   // rolling gain resonance
           {0, 29, 6, 11},   // rolling muddle
           {0, 28, 6, 11},   // rolling stun
           {0, 12, 6, 11},   // rolling air
           {0, 7, -1, 11},   // rolling +1
       }},
      {"qv_raven",
       {
           {0, 30, 7, -1},   // curse +1
           {0, 13, 8, -1},   // dark +2
           {0, 79, -1, -1},  // two curses
           {0, 25, 6, 11},   // rolling wound
       }},
      {"qv_hammer",
       {
           {0, 28, 8, -1},   // stun +2
           {0, 60, 7, -1},   // brittle +1
           {0, 14, 7, -1},   // earth +1
           {0, 21, 6, 11},   // rolling push 2
           {0, 22, 6, 11},   // rolling pierce 3
           {0, 10, -1, -1},  // +4
       }},
      {"qv_candle",
       {
           {0, 15, 7, -1},  // fire +1
           {0, 17, 8, -1},  // light +2
           {0, 35, 7, -1},  // heal 1 self +1
           {0, 45, 6, 11},  // rolling fire and light
           {0, 17, 6, 11},  // rolling light
       }},
      {"qv_arrows",
       {
           {0, 22, 8, -1},   // pierce 3 +2
           {0, 25, 7, -1},   // wound +1
           {0, 68, -1, -1},  // gain a trophy
           {0, 23, 6, 11},   // rolling target
           {0, 26, 6, 11},   // rolling immobilize
       }},
      {"qv_pyramid",
       {
           {0, 14, 7, -1},  // earth +1
           {0, 17, 7, -1},  // light +1
           {0, 54, 8, -1},  // earth and light +2
           {0, 33, 7, -1},  // shield 1 self +1
           {0, 14, 6, 11},  // rolling earth
           {0, 17, 6, 11},  // rolling light
           {0, 9, -1, -1},  // +3
       }},
      {"qv_orb",
       {
           {0, 15, 7, -1},   // fire +1
           {0, 16, 7, -1},   // ice +1
           {0, 12, 7, -1},   // air +1
           {0, 14, 7, -1},   // earth +1
           {0, 42, 8, -1},   // fire and ice +2
           {0, 51, 8, -1},   // air and earth +2
           {0, 71, -1, -1},  // two wild elements
           {0, 15, 6, 11},   // rolling fire
           {0, 16, 6, 11},   // rolling ice
       }},
      {"qv_barrel",
       {
           {0, 24, 7, -1},  // poison +1
           {0, 35, 7, -1},  // heal 1 self +1
           {0, 29, 7, -1},  // muddle +1
           {0, 15, 6, 11},  // rolling fire
           {0, 36, 6, 11},  // rolling heal 2 self
       }},
      {"qv_bridge",
       {
           {0, 32, 7, -1},  // shield 1 ally +1
           {0, 58, 7, -1},  // retaliate 2 +1
           {0, 20, 8, -1},  // push 1 +2
           {0, 33, 6, 11},  // rolling shield 1 self
           {0, 28, 6, 11},  // rolling stun
           {0, 9, -1, -1},  // +3
       }},
      {"qv_wheel",
       {
           {0, 26, 7, -1},   // immobilize +1
           {0, 20, 7, -1},   // push 1 +1
           {0, 19, 8, -1},   // pull 2 +2
           {0, 65, -1, -1},  // +4 to a summon
           {0, 72, -1, -1},  // a summon moves 2
           {0, 39, 6, 11},   // rolling refresh
           {0, 34, 6, 11},   // rolling heal 1 ally
           {0, 9, -1, -1},   // +3
       }},
      {"qv_quill",
       {
           {0, 30, 7, -1},  // curse +1
           {0, 27, 7, -1},  // disarm +1
           {0, 29, 8, -1},  // muddle +2
           {0, 39, 6, 11},  // rolling refresh
           {0, 23, 6, 11},  // rolling target
           {0, 30, 6, 11},  // rolling curse
           {0, 9, -1, -1},  // +3
       }},
  };
  return tables;
}
