<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActiveWindow</name>
    <message>
        <source>Active cards in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the drawn active cards are still in play? They stay on the discard pile when the deck is shuffled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One fewer in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One more in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still in play: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCardWindow</name>
    <message>
        <source>Custom card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next left icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous left icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next main effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous main effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next right icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous right icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card being built: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the card to see every effect and pick one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All effects</source>
        <extracomment>Opens an overview of every main effect and side icon, to pick one with one press</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See every effect and icon by picture and pick one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New card</source>
        <extracomment>The title of the custom card builder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no icon</source>
        <extracomment>A side icon slot of the card being built that is left empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Left: %2
Right: %3</source>
        <extracomment>Beside the card being built: %1 is its main effect, %2 and %3 its left and right icons</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetNotice</name>
    <message>
        <source>Missing card pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall Brevask, or set BREVASK_ASSET_DIR to a folder of its images. Tap to close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card pictures were not found, so the cards show no art. Folders tried: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card pictures are missing in %1, so some cards show no art.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlessWindow</name>
    <message>
        <source>Shuffle In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a bless?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bless goes into the deck at a random place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardSelector</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One copy fewer of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One copy more of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pull 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pull 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pierce 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immobilize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shield 1 for an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shield 1 for yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 1 for an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 1 for yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 2 for yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 3 for yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one more hex of area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh an item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 2 for an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regenerate yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or ice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice or air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice or earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice or light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air or earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air or light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earth or light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earth or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retaliate 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strengthen an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brittle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brittle on yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 1 for adjacent allies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active card plus 2 to your next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gain a time token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 4 for a summon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 1 for every character near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 2 at high tide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gain a trophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a spent token back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create icy terrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infuse any two elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a summon moves 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer a condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air or earth or dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire or ice to strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 1 and infuse light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raise pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add target and area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two curses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus 1 per negative condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create hazardous terrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reveal a monster card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 2 and bless an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gain resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 damage per hex moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 1 and ward an ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal 2 trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 damage trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strengthen a trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pull 2 or push 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pierce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regenerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>body item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>head item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseWindow</name>
    <message>
        <source>Choose decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the decks in turn order, up to ten. Clear All starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the chosen decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already chosen, as deck %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten decks are chosen already. Clear All starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chosen, %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deck chosen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen %1 of %2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurseWindow</name>
    <message>
        <source>Shuffle In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a curse?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle In: the curse goes into the deck at a random place.
Sixth Card: it will be the sixth card drawn from now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckButton</name>
    <message>
        <source>%1, active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes this deck active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckNames</name>
    <message>
        <source>Lantern</source>
        <extracomment>A deck&apos;s name: a character&apos;s symbol (or the monsters&apos; deck), shown under its icon</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serpent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (QV)</source>
        <extracomment>The second rule edition of a character&apos;s deck; %1 is the deck&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckTile</name>
    <message>
        <source>Chosen as deck %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not chosen: tap to add it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoneWarning</name>
    <message>
        <source>Done will refuse these ticks: they remove more cards than the deck has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active cards stay in play.</source>
        <extracomment>Drawn active cards that the player said are still in play stay on the discard pile</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The deck will hold %n cards.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n custom cards</source>
        <extracomment>How many cards of the player&apos;s own design leave the deck; put into &quot;Done removes %1...&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n discards</source>
        <extracomment>How many drawn cards go back from the discard pile; put into &quot;...shuffles %2 back&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles %2 back.</source>
        <extracomment>%1 is &quot;N custom cards&quot;, %2 is &quot;N discards&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles the deck.</source>
        <extracomment>%1 is &quot;N custom cards&quot;; there are no discards to shuffle back</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done shuffles %1 back into the deck.</source>
        <extracomment>%1 is &quot;N discards&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done rebuilds the deck and shuffles it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditWindow</name>
    <message>
        <source>Deck editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild the deck from the perks you tick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monster deck has no perks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back in the deck: press + to add copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card is already in the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added: press + to add copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the deck</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Done keeps your changes.</source>
        <extracomment>Under the editor&apos;s Done button, the only way back to the table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps your changes to the deck and goes back to the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>Choose an effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the card as it is</source>
        <extracomment>Leaves the overview of effects without picking one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No icon</source>
        <extracomment>A side icon slot of a custom card left empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndRoundWindow</name>
    <message>
        <source>End of round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These decks drew a null or a double. Shuffle them all now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks to shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstRunInvitation</name>
    <message>
        <source>Choose your decks to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then drag the top card of your deck onto the discard pile to draw, or tap the deck in tap-to-draw mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the deck chooser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Drag the top card of the deck onto the discard pile to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In tap-to-draw mode (Preferences), tap the deck instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide the shown discard aside to look back; pull it back for newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a discard on the deck to shuffle, undo or put that card back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the curse or bless counter to add one; the active counter tracks cards in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptFileNotice</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the note about the kept deck file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read whole, so its cards were shuffled into a full deck. The old file is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read, so a fresh deck was dealt. The old file is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at an older discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at a newer discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the newest draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle menu for the shown discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a curse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a bless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 9, 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the deck at that place of the bar active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M, Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the controls of any screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move within a grid: decks, editor rows, perk boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the control with the ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel, No or Back where a screen has one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoneEndWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chosen deck drew a null or a double, so none needs a shuffle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsChart</name>
    <message>
        <source>Chances of each outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsFigures</name>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of a miss: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of a double: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of a negative total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected damage for a base attack of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsStrip</name>
    <message>
        <source>Odds of the next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap for the full table of outcomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the base attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the base attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base attack %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsTableWindow</name>
    <message>
        <source>Odds of the next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the play screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every outcome of the next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds of the next attack: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected damage at attack %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message>
        <source>minus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double after rolling %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;0.1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card left to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many rolling cards to work out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerkTexts</name>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 3, Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]regen.png[/img] Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]strengthen.png[/img] Ally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[img=0x64]brittle.png[/img] Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;All allies adjacent to the target:
+1 to their next attack&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;+2 to your next attack&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Gain one time token&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;+4 to the next attack of one of your summons&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Every character within range 2:
[img=0x64]heal.png[/img] 1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;+2 while the tide is high&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Gain one trophy token&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Return one spent token to your pool&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Create one icy terrain tile in an empty hex adjacent to the target&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Infuse any two elements&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;One of your summons moves 2 hexes&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Transfer one negative condition from yourself to the target&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Move [img=0x64]fire.png[/img] or [img=0x64]ice.png[/img] from waning to strong&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;+1 and infuse [img=0x64]light.png[/img]&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Raise your pressure by one step&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;+1 for each negative condition on the target&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Create one hazardous terrain tile
in an empty hex adjacent to the target&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Reveal the top card of one monster ability deck&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;One ally within range 3:
[img=0x64]heal.png[/img] 2 and bless&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Gain one resonance&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;The target suffers 1 damage for each hex it was moved&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;[img=0x64]heal.png[/img] 1 and ward, Ally&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Create one [img=0x64]heal.png[/img] 2 trap in an adjacent empty hex&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Create one 1 damage trap in an adjacent empty hex&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Add 2 damage or [img=0x64]heal.png[/img] 2 to one trap within range 2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;[img=0x64]pull.png[/img] 2 or [img=0x64]push.png[/img] 2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;[img=0x64]qv_pull.png[/img] 2 or [img=0x64]qv_push.png[/img] 2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore scenario effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore item [img=0x64]minus1.png[/img] effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battlement Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beacon of the Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feathered Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyward Vigil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smile of Knives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call of the Deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidal Chorus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Ward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shroud of Mist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifted Veil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undertow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking Crest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebb and Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmoved Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rockslide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granite Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lodestone Grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron Gallop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortune&apos;s Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflected Blow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silvered Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant Facet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toll of Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resounding Peal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Chime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spun Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fate&apos;s Weave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangled Skein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailwind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Soar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rekindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ashen Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bramble Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbed Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose and Briar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evergreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Roots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needle Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silken Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Hunter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venom Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed Moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Decree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light as Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calm Bloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coiled Strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonlit Grace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soothing Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omen of Wings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forge Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Burn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady Aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancient Patience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart of the Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Cask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span the Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerksFailWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These perks don&apos;t fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They remove more copies of this card than the deck has. Change the ticks and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerksOddsPanel</name>
    <message>
        <source>Odds of the next attack, now and with the ticked perks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these perks, shuffled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These perks remove more cards than the deck holds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerksSelector</name>
    <message>
        <source>box %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerksWindow</name>
    <message numerus="yes">
        <source>Add %1 %2 cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %1 %2 cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and add %2 %3 cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and remove %2 %3 cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Perks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perks to tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the perks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perk rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes are not being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curses in the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards left to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blesses in the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide a card here to look back

Drop a card on the deck for more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active cards in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds of the next attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the odds strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks and menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks at the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose decks, end the round, edit the deck and set preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag its top card onto the discards to draw; drop a discard here for the shuffle commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top card of the draw pile, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw pile counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a curse to this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a bless to this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide the shown discard aside to look back; drop it on the deck for the shuffle commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next newer discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pile counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the next older discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the next newer discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say how many drawn active cards are still in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this deck active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the top card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shuffle commands for the shown discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw pile, no deck chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Draw pile, %n cards, tap or drag to draw</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Discard pile, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curses in the draw pile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blesses in the draw pile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards left to draw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active cards in play: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drew %1. No cards left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Drew %1. %n cards left.</source>
        <extracomment>%1 names the card drawn</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefsWindow</name>
    <message>
        <source>: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Piles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck and the discards change sides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the deck to draw; tap the discards for the shuffle menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards show the QV edition&apos;s images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV Perks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New and reset decks and the perk lists follow the QV edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset this deck?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It goes back to its default cards and is shuffled. Your edits, custom cards and perk ticks for it are cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck to reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShuffleMenu</name>
    <message>
        <source>Put on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card becomes your next draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card becomes your last draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle (partial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card and every older discard go back; newer ones stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every discard goes back into the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your newest draw goes back into the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave both piles as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 is the oldest discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Exercise driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold for a second to start random actions; tap to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>Choose Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the decks at the table, up to ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the cards of the active deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle every chosen deck that drew a null or a double.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile layout, tap to draw, QV edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
