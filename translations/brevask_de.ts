<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActiveWindow</name>
    <message>
        <source>Active cards in play</source>
        <translation>Aktive Karten im Spiel</translation>
    </message>
    <message>
        <source>How many of the drawn active cards are still in play? They stay on the discard pile when the deck is shuffled.</source>
        <translation>Wie viele der gezogenen aktiven Karten sind noch im Spiel? Sie bleiben beim Mischen auf dem Ablagestapel.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>One fewer in play</source>
        <translation>Eine weniger im Spiel</translation>
    </message>
    <message>
        <source>One more in play</source>
        <translation>Eine mehr im Spiel</translation>
    </message>
    <message>
        <source>Still in play: %1 of %2</source>
        <translation>Noch im Spiel: %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>of %n drawn</source>
        <extracomment>Under the count of active cards still in play: &quot;of 3 drawn&quot;</extracomment>
        <translation>
            <numerusform>von %n gezogenen</numerusform>
            <numerusform>von %n gezogenen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddCardWindow</name>
    <message>
        <source>Left</source>
        <extracomment>Step buttons of the card builder: the left side icon, the main effect, the right side icon</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom card</source>
        <translation>Eigene Karte</translation>
    </message>
    <message>
        <source>Next left icon</source>
        <translation>Nächstes Symbol links</translation>
    </message>
    <message>
        <source>Previous left icon</source>
        <translation>Voriges Symbol links</translation>
    </message>
    <message>
        <source>Next main effect</source>
        <translation>Nächste Hauptwirkung</translation>
    </message>
    <message>
        <source>Previous main effect</source>
        <translation>Vorige Hauptwirkung</translation>
    </message>
    <message>
        <source>Next right icon</source>
        <translation>Nächstes Symbol rechts</translation>
    </message>
    <message>
        <source>Previous right icon</source>
        <translation>Voriges Symbol rechts</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Card being built: %1</source>
        <translation>Karte im Bau: %1</translation>
    </message>
    <message>
        <source>Tap the card to see every effect and pick one</source>
        <translation>Tippe auf die Karte, um alle Effekte zu sehen und einen zu wählen</translation>
    </message>
    <message>
        <source>All effects</source>
        <extracomment>Opens an overview of every main effect and side icon, to pick one with one press</extracomment>
        <translation>Alle Effekte</translation>
    </message>
    <message>
        <source>See every effect and icon by picture and pick one</source>
        <translation>Jeden Effekt und jedes Symbol als Bild sehen und eines wählen</translation>
    </message>
    <message>
        <source>New card</source>
        <extracomment>The title of the custom card builder</extracomment>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <extracomment>Beside the card being built: its left side icon</extracomment>
        <translation>Links: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Beside the card being built: its right side icon</extracomment>
        <translation>Rechts: %1</translation>
    </message>
</context>
<context>
    <name>AssetNotice</name>
    <message>
        <source>Missing card pictures</source>
        <translation>Fehlende Kartenbilder</translation>
    </message>
    <message>
        <source>Reinstall Brevask, or set BREVASK_ASSET_DIR to a folder of its images. Tap to close.</source>
        <translation>Installiere Brevask neu oder setze BREVASK_ASSET_DIR auf einen Ordner mit seinen Bildern. Zum Schließen tippen.</translation>
    </message>
    <message>
        <source>The card pictures were not found, so the cards show no art. Folders tried: %1.</source>
        <translation>Die Kartenbilder wurden nicht gefunden, daher zeigen die Karten keine Bilder. Durchsuchte Ordner: %1.</translation>
    </message>
    <message>
        <source>Card pictures are missing in %1, so some cards show no art.</source>
        <translation>In %1 fehlen Kartenbilder, daher zeigen manche Karten keine Bilder.</translation>
    </message>
</context>
<context>
    <name>BlessWindow</name>
    <message>
        <source>Shuffle In</source>
        <extracomment>Puts the card into the draw pile at a random place</extracomment>
        <translation>Einmischen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a bless?</source>
        <translation>Einen Segen hinzufügen?</translation>
    </message>
    <message>
        <source>The bless goes into the deck at a random place.</source>
        <translation>Der Segen kommt an einer zufälligen Stelle in den Stapel.</translation>
    </message>
</context>
<context>
    <name>Brevask</name>
    <message>
        <source>Nothing to take back</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Changes are not being saved: the table stays as it is</source>
        <translation>Änderungen werden nicht gespeichert: Der Tisch bleibt, wie er ist</translation>
    </message>
    <message>
        <source>That step cannot be taken back: its files changed since</source>
        <translation>Dieser Schritt lässt sich nicht zurücknehmen: Seine Dateien haben sich seitdem geändert</translation>
    </message>
    <message>
        <source>A new scenario starts: the draw log is empty</source>
        <translation>Ein neues Szenario beginnt: Das Zugprotokoll ist leer</translation>
    </message>
</context>
<context>
    <name>CardSelector</name>
    <message>
        <source>Delete</source>
        <extracomment>A mark on a card that will be deleted when the editor is done, not a button</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>marked for deletion</source>
        <translation>zum Löschen markiert</translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n Exemplar</numerusform>
            <numerusform>%n Exemplare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row of the deck editor to a screen reader: the card, then its number of copies</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>One copy fewer of %1</source>
        <translation>Ein Exemplar weniger von %1</translation>
    </message>
    <message>
        <source>One copy more of %1</source>
        <translation>Ein Exemplar mehr von %1</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>, </source>
        <extracomment>Joins the effects of one card: &quot;plus 1, push 1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>blank card</source>
        <translation>leere Karte</translation>
    </message>
    <message>
        <source>curse</source>
        <extracomment>Effects as said aloud; the first four are whole cards: curse, bless, null (a miss), double</extracomment>
        <translation>Fluch</translation>
    </message>
    <message>
        <source>bless</source>
        <translation>Segen</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>minus 2</source>
        <translation>minus 2</translation>
    </message>
    <message>
        <source>minus 1</source>
        <translation>minus 1</translation>
    </message>
    <message>
        <source>plus 0</source>
        <translation>plus 0</translation>
    </message>
    <message>
        <source>plus 1</source>
        <translation>plus 1</translation>
    </message>
    <message>
        <source>plus 2</source>
        <translation>plus 2</translation>
    </message>
    <message>
        <source>plus 3</source>
        <translation>plus 3</translation>
    </message>
    <message>
        <source>plus 4</source>
        <translation>plus 4</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>A rolling card: drawn with the next card, whose effect it adds to</extracomment>
        <translation>fortlaufend</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>Dunkelheit</translation>
    </message>
    <message>
        <source>earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>pull 1</source>
        <translation>Heranziehen 1</translation>
    </message>
    <message>
        <source>pull 2</source>
        <translation>Heranziehen 2</translation>
    </message>
    <message>
        <source>push 1</source>
        <translation>Wegstoßen 1</translation>
    </message>
    <message>
        <source>push 2</source>
        <translation>Wegstoßen 2</translation>
    </message>
    <message>
        <source>pierce 3</source>
        <translation>Durchbohren 3</translation>
    </message>
    <message>
        <source>add target</source>
        <translation>zusätzliches Ziel</translation>
    </message>
    <message>
        <source>poison</source>
        <translation>Vergiftet</translation>
    </message>
    <message>
        <source>wound</source>
        <translation>Verwundet</translation>
    </message>
    <message>
        <source>immobilize</source>
        <translation>Bewegungsunfähig</translation>
    </message>
    <message>
        <source>disarm</source>
        <translation>Entwaffnet</translation>
    </message>
    <message>
        <source>stun</source>
        <translation>Betäubt</translation>
    </message>
    <message>
        <source>muddle</source>
        <translation>Verwirrt</translation>
    </message>
    <message>
        <source>invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message>
        <source>shield 1 for an ally</source>
        <translation>Schild 1 für einen Verbündeten</translation>
    </message>
    <message>
        <source>shield 1 for yourself</source>
        <translation>Schild 1 für dich selbst</translation>
    </message>
    <message>
        <source>heal 1 for an ally</source>
        <translation>Heilung 1 für einen Verbündeten</translation>
    </message>
    <message>
        <source>heal 1 for yourself</source>
        <translation>Heilung 1 für dich selbst</translation>
    </message>
    <message>
        <source>heal 2 for yourself</source>
        <translation>Heilung 2 für dich selbst</translation>
    </message>
    <message>
        <source>heal 3 for yourself</source>
        <translation>Heilung 3 für dich selbst</translation>
    </message>
    <message>
        <source>one more hex of area</source>
        <translation>ein Feld mehr Flächenwirkung</translation>
    </message>
    <message>
        <source>refresh an item</source>
        <translation>einen Gegenstand auffrischen</translation>
    </message>
    <message>
        <source>heal 2 for an ally</source>
        <translation>Heilung 2 für einen Verbündeten</translation>
    </message>
    <message>
        <source>regenerate yourself</source>
        <translation>Regeneration für dich selbst</translation>
    </message>
    <message>
        <source>fire or ice</source>
        <translation>Feuer oder Eis</translation>
    </message>
    <message>
        <source>fire or air</source>
        <translation>Feuer oder Luft</translation>
    </message>
    <message>
        <source>fire or earth</source>
        <translation>Feuer oder Erde</translation>
    </message>
    <message>
        <source>fire or light</source>
        <translation>Feuer oder Licht</translation>
    </message>
    <message>
        <source>fire or dark</source>
        <translation>Feuer oder Dunkelheit</translation>
    </message>
    <message>
        <source>ice or air</source>
        <translation>Eis oder Luft</translation>
    </message>
    <message>
        <source>ice or earth</source>
        <translation>Eis oder Erde</translation>
    </message>
    <message>
        <source>ice or light</source>
        <translation>Eis oder Licht</translation>
    </message>
    <message>
        <source>ice or dark</source>
        <translation>Eis oder Dunkelheit</translation>
    </message>
    <message>
        <source>air or earth</source>
        <translation>Luft oder Erde</translation>
    </message>
    <message>
        <source>air or light</source>
        <translation>Luft oder Licht</translation>
    </message>
    <message>
        <source>air or dark</source>
        <translation>Luft oder Dunkelheit</translation>
    </message>
    <message>
        <source>earth or light</source>
        <translation>Erde oder Licht</translation>
    </message>
    <message>
        <source>earth or dark</source>
        <translation>Erde oder Dunkelheit</translation>
    </message>
    <message>
        <source>light or dark</source>
        <translation>Licht oder Dunkelheit</translation>
    </message>
    <message>
        <source>push 3</source>
        <translation>Wegstoßen 3</translation>
    </message>
    <message>
        <source>retaliate 2</source>
        <translation>Vergeltung 2</translation>
    </message>
    <message>
        <source>strengthen an ally</source>
        <translation>einen Verbündeten stärken</translation>
    </message>
    <message>
        <source>brittle</source>
        <translation>Zerbrechlich</translation>
    </message>
    <message>
        <source>brittle on yourself</source>
        <translation>Zerbrechlich für dich selbst</translation>
    </message>
    <message>
        <source>plus 1 for adjacent allies</source>
        <translation>plus 1 für angrenzende Verbündete</translation>
    </message>
    <message>
        <source>active card plus 2 to your next attack</source>
        <translation>aktive Karte, plus 2 auf deinen nächsten Angriff</translation>
    </message>
    <message>
        <source>gain a time token</source>
        <translation>einen Zeitmarker erhalten</translation>
    </message>
    <message>
        <source>plus 4 for a summon</source>
        <translation>plus 4 für eine Beschwörung</translation>
    </message>
    <message>
        <source>heal 1 for every character near</source>
        <translation>Heilung 1 für jeden Charakter in der Nähe</translation>
    </message>
    <message>
        <source>plus 2 at high tide</source>
        <translation>plus 2 bei Flut</translation>
    </message>
    <message>
        <source>gain a trophy</source>
        <translation>eine Trophäe erhalten</translation>
    </message>
    <message>
        <source>a spent token back</source>
        <translation>einen verbrauchten Marker zurück</translation>
    </message>
    <message>
        <source>create icy terrain</source>
        <translation>vereistes Gelände erschaffen</translation>
    </message>
    <message>
        <source>infuse any two elements</source>
        <translation>zwei beliebige Elemente erzeugen</translation>
    </message>
    <message>
        <source>a summon moves 2</source>
        <translation>eine Beschwörung bewegt sich 2 Felder</translation>
    </message>
    <message>
        <source>transfer a condition</source>
        <translation>einen Zustand übertragen</translation>
    </message>
    <message>
        <source>air or earth or dark</source>
        <translation>Luft, Erde oder Dunkelheit</translation>
    </message>
    <message>
        <source>fire or ice to strong</source>
        <translation>Feuer oder Eis auf stark</translation>
    </message>
    <message>
        <source>plus 1 and infuse light</source>
        <translation>plus 1 und Licht erzeugen</translation>
    </message>
    <message>
        <source>raise pressure</source>
        <translation>Druck erhöhen</translation>
    </message>
    <message>
        <source>add target and area</source>
        <translation>zusätzliches Ziel und Fläche</translation>
    </message>
    <message>
        <source>two curses</source>
        <translation>zwei Flüche</translation>
    </message>
    <message>
        <source>plus 1 per negative condition</source>
        <translation>plus 1 je negativem Zustand</translation>
    </message>
    <message>
        <source>create hazardous terrain</source>
        <translation>gefährliches Gelände erschaffen</translation>
    </message>
    <message>
        <source>reveal a monster card</source>
        <translation>eine Monsterkarte aufdecken</translation>
    </message>
    <message>
        <source>heal 2 and bless an ally</source>
        <translation>Heilung 2 und Segen für einen Verbündeten</translation>
    </message>
    <message>
        <source>gain resonance</source>
        <translation>Resonanz erhalten</translation>
    </message>
    <message>
        <source>1 damage per hex moved</source>
        <translation>1 Schaden je bewegtem Feld</translation>
    </message>
    <message>
        <source>heal 1 and ward an ally</source>
        <translation>Heilung 1 und Schutz für einen Verbündeten</translation>
    </message>
    <message>
        <source>heal 2 trap</source>
        <translation>Falle mit Heilung 2</translation>
    </message>
    <message>
        <source>1 damage trap</source>
        <translation>Falle mit 1 Schaden</translation>
    </message>
    <message>
        <source>strengthen a trap</source>
        <translation>eine Falle verstärken</translation>
    </message>
    <message>
        <source>pull 2 or push 2</source>
        <translation>Heranziehen 2 oder Wegstoßen 2</translation>
    </message>
    <message>
        <source>pull</source>
        <translation>Heranziehen</translation>
    </message>
    <message>
        <source>push</source>
        <translation>Wegstoßen</translation>
    </message>
    <message>
        <source>pierce</source>
        <translation>Durchbohren</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>heal</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>regenerate</source>
        <translation>Regeneration</translation>
    </message>
    <message>
        <source>strengthen</source>
        <translation>Gestärkt</translation>
    </message>
    <message>
        <source>body item</source>
        <translation>Körpergegenstand</translation>
    </message>
    <message>
        <source>head item</source>
        <translation>Kopfgegenstand</translation>
    </message>
    <message>
        <source>feet item</source>
        <translation>Fußgegenstand</translation>
    </message>
    <message>
        <source>hand item</source>
        <translation>Handgegenstand</translation>
    </message>
</context>
<context>
    <name>ChooseWindow</name>
    <message>
        <source>Choose Decks</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>Tap the decks in turn order, up to ten. Clear All starts again.</source>
        <translation>Tippe die Stapel in Zugreihenfolge an, bis zu zehn. „Alle leeren“ beginnt von vorn.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle leeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No deck chosen yet</source>
        <translation>Noch kein Stapel gewählt</translation>
    </message>
    <message>
        <source>Choose decks</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>Chosen decks</source>
        <translation>Gewählte Stapel</translation>
    </message>
    <message>
        <source>Decks to choose from</source>
        <translation>Stapel zur Auswahl</translation>
    </message>
    <message>
        <source>Scroll the decks</source>
        <translation>Stapel durchblättern</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Alle Stapel</translation>
    </message>
    <message>
        <source>Add to the chosen decks</source>
        <translation>Zu den gewählten Stapeln hinzufügen</translation>
    </message>
    <message>
        <source>%1 is already chosen, as deck %2.</source>
        <translation>%1 ist schon gewählt, als Stapel %2.</translation>
    </message>
    <message>
        <source>Ten decks are chosen already. Clear All starts again.</source>
        <translation>Es sind schon zehn Stapel gewählt. „Alle leeren“ beginnt von vorn.</translation>
    </message>
    <message>
        <source>%1 chosen, %2 of %3</source>
        <translation>%1 gewählt, %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>Chosen %n of %1:</source>
        <translation>
            <numerusform>%n von %1 gewählt:</numerusform>
            <numerusform>%n von %1 gewählt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurseWindow</name>
    <message>
        <source>Shuffle In</source>
        <extracomment>Puts the card into the draw pile at a random place</extracomment>
        <translation>Einmischen</translation>
    </message>
    <message>
        <source>Sixth Card</source>
        <extracomment>Puts the curse where it will be the sixth card drawn from now</extracomment>
        <translation>Sechste Karte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a curse?</source>
        <translation>Einen Fluch hinzufügen?</translation>
    </message>
    <message>
        <source>Shuffle In: the curse goes into the deck at a random place.
Sixth Card: it will be the sixth card drawn from now.</source>
        <translation>Einmischen: Der Fluch kommt an einer zufälligen Stelle in den Stapel.
Sechste Karte: Er wird ab jetzt die sechste gezogene Karte.</translation>
    </message>
</context>
<context>
    <name>DeckButton</name>
    <message>
        <source>The active deck</source>
        <translation>Der aktive Stapel</translation>
    </message>
    <message>
        <source>Makes this deck active</source>
        <translation>Macht diesen Stapel aktiv</translation>
    </message>
    <message>
        <source>%1, active</source>
        <translation>%1, aktiv</translation>
    </message>
</context>
<context>
    <name>DeckNames</name>
    <message>
        <source>Lantern</source>
        <extracomment>A deck&apos;s name: a character&apos;s symbol (or the monsters&apos; deck), shown under its icon</extracomment>
        <translation>Laterne</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Feder</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Lotus</source>
        <translation>Lotus</translation>
    </message>
    <message>
        <source>Serpent</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Crescent</source>
        <translation>Mondsichel</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Komet</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harfe</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Rabe</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Orb</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation>Fass</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Quill</source>
        <translation>Federkiel</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Flügel</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Schleier</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Boulder</source>
        <translation>Felsbrocken</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>Hufeisen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Spindel</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Glut</translation>
    </message>
    <message>
        <source>Thorn</source>
        <translation>Dorn</translation>
    </message>
    <message>
        <source>Pine</source>
        <translation>Kiefer</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>%1 (QV)</source>
        <extracomment>The second rule edition of a character&apos;s deck; %1 is the deck&apos;s name</extracomment>
        <translation>%1 (QV)</translation>
    </message>
</context>
<context>
    <name>DeckTile</name>
    <message>
        <source>Chosen as deck %1</source>
        <translation>Gewählt als Stapel %1</translation>
    </message>
    <message>
        <source>Not chosen: tap to add it</source>
        <translation>Nicht gewählt: zum Hinzufügen tippen</translation>
    </message>
</context>
<context>
    <name>DialogLayout</name>
    <message>
        <source>For the %1 deck.</source>
        <translation>Für den Stapel %1.</translation>
    </message>
</context>
<context>
    <name>DoneWarning</name>
    <message>
        <source>Done will refuse these ticks: they remove more cards than the deck has.</source>
        <translation>Fertig lehnt diese Häkchen ab: Sie entfernen mehr Karten, als der Stapel hat.</translation>
    </message>
    <message numerus="yes">
        <source>%n active cards stay in play.</source>
        <extracomment>Drawn active cards that the player said are still in play stay on the discard pile</extracomment>
        <translation>
            <numerusform>%n aktive Karte bleibt im Spiel.</numerusform>
            <numerusform>%n aktive Karten bleiben im Spiel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The deck will hold %n cards.</source>
        <translation>
            <numerusform>Der Stapel hat dann %n Karte.</numerusform>
            <numerusform>Der Stapel hat dann %n Karten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n custom cards</source>
        <extracomment>How many cards of the player&apos;s own design leave the deck; put into &quot;Done removes %1...&quot;</extracomment>
        <translation>
            <numerusform>%n eigene Karte</numerusform>
            <numerusform>%n eigene Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n discards</source>
        <extracomment>How many drawn cards go back from the discard pile; put into &quot;...shuffles %2 back&quot;</extracomment>
        <translation>
            <numerusform>%n Ablagekarte</numerusform>
            <numerusform>%n Ablagekarten</numerusform>
        </translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles %2 back.</source>
        <extracomment>%1 is &quot;N custom cards&quot;, %2 is &quot;N discards&quot;</extracomment>
        <translation>Fertig entfernt %1 und mischt %2 zurück.</translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles the deck.</source>
        <extracomment>%1 is &quot;N custom cards&quot;; there are no discards to shuffle back</extracomment>
        <translation>Fertig entfernt %1 und mischt den Stapel.</translation>
    </message>
    <message>
        <source>Done shuffles %1 back into the deck.</source>
        <extracomment>%1 is &quot;N discards&quot;</extracomment>
        <translation>Fertig mischt %1 in den Stapel zurück.</translation>
    </message>
    <message>
        <source>Done rebuilds the deck and shuffles it.</source>
        <translation>Fertig baut den Stapel neu und mischt ihn.</translation>
    </message>
</context>
<context>
    <name>DrawLogWindow</name>
    <message numerus="yes">
        <source>%1: %n cards drawn.</source>
        <translation>
            <numerusform>%1: %n Karte gezogen.</numerusform>
            <numerusform>%1: %n Karten gezogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Misses: %1 drawn, %2 expected.</source>
        <translation>Verfehlt: %1 gezogen, %2 erwartet.</translation>
    </message>
    <message>
        <source>Doubles: %1 drawn, %2 expected.</source>
        <translation>Doppelt: %1 gezogen, %2 erwartet.</translation>
    </message>
    <message>
        <source>Sum of modifiers: %1 drawn, %2 expected.</source>
        <translation>Summe der Modifikatoren: %1 gezogen, %2 erwartet.</translation>
    </message>
    <message>
        <source>Draw log</source>
        <translation>Zugprotokoll</translation>
    </message>
    <message>
        <source>Draw log of this scenario</source>
        <translation>Zugprotokoll dieses Szenarios</translation>
    </message>
    <message>
        <source>No deck has drawn since the scenario started.</source>
        <translation>Seit Beginn des Szenarios hat kein Stapel gezogen.</translation>
    </message>
    <message>
        <source>New Scenario</source>
        <translation>Neues Szenario</translation>
    </message>
    <message>
        <source>Clears this log; the history keeps every step</source>
        <translation>Leert dieses Protokoll; der Verlauf behält jeden Schritt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Gemischt</translation>
    </message>
</context>
<context>
    <name>EditWindow</name>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Perks</source>
        <extracomment>Opens the list of the character&apos;s perks, from which the deck is rebuilt</extracomment>
        <translation>Vorteile</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Returns the deck to its default cards, after a question</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Deck editor</source>
        <translation>Stapel bearbeiten</translation>
    </message>
    <message>
        <source>Deck list</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Karten des Stapels</translation>
    </message>
    <message>
        <source>Scroll the cards</source>
        <translation>Karten durchblättern</translation>
    </message>
    <message>
        <source>Card kinds</source>
        <translation>Kartenarten</translation>
    </message>
    <message>
        <source>Back in the deck: press + to add copies.</source>
        <translation>Wieder im Stapel: + fügt Exemplare hinzu.</translation>
    </message>
    <message>
        <source>This card is already in the deck.</source>
        <translation>Diese Karte ist schon im Stapel.</translation>
    </message>
    <message>
        <source>Added: press + to add copies.</source>
        <translation>Hinzugefügt: + fügt Exemplare hinzu.</translation>
    </message>
    <message>
        <source>Rebuild the deck from the perks you tick.</source>
        <translation>Den Stapel aus den angehakten Vorteilen neu bauen.</translation>
    </message>
    <message>
        <source>The monster deck has no perks.</source>
        <translation>Der Monsterstapel hat keine Vorteile.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the deck</source>
        <translation>
            <numerusform>%n Karte im Stapel</numerusform>
            <numerusform>%n Karten im Stapel</numerusform>
        </translation>
    </message>
    <message>
        <source>Done keeps your changes.</source>
        <extracomment>Under the editor&apos;s Done button, the only way back to the table</extracomment>
        <translation>Fertig behält deine Änderungen.</translation>
    </message>
    <message>
        <source>Keeps your changes to the deck and goes back to the table.</source>
        <translation>Behält deine Änderungen am Stapel und kehrt zum Tisch zurück.</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>Choose an effect</source>
        <translation>Effekt wählen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Keep the card as it is</source>
        <extracomment>Leaves the overview of effects without picking one</extracomment>
        <translation>Die Karte so lassen</translation>
    </message>
    <message>
        <source>Left icon</source>
        <translation>Linkes Symbol</translation>
    </message>
    <message>
        <source>Main effect</source>
        <translation>Haupteffekt</translation>
    </message>
    <message>
        <source>Right icon</source>
        <translation>Rechtes Symbol</translation>
    </message>
    <message>
        <source>No icon</source>
        <extracomment>A side icon slot of a custom card left empty</extracomment>
        <translation>Kein Symbol</translation>
    </message>
</context>
<context>
    <name>EffectTile</name>
    <message>
        <source>On the card now</source>
        <extracomment>Said of the tile of the effect the card being built has now</extracomment>
        <translation>Jetzt auf der Karte</translation>
    </message>
</context>
<context>
    <name>EndRoundWindow</name>
    <message>
        <source>End of round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>These decks drew a null or a double. Shuffle them all now?</source>
        <translation>Diese Stapel haben eine Null- oder Doppelkarte gezogen. Jetzt alle mischen?</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Decks to shuffle</source>
        <translation>Zu mischende Stapel</translation>
    </message>
</context>
<context>
    <name>FirstRunInvitation</name>
    <message>
        <source>Choose your decks to begin</source>
        <translation>Wähle die Stapel, um zu beginnen</translation>
    </message>
    <message>
        <source>Choose decks</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>Then drag the top card of your deck onto the discard pile to draw, or tap the deck in tap-to-draw mode.</source>
        <translation>Dann ziehe die oberste Karte deines Stapels auf den Ablagestapel, um zu ziehen, oder tippe im Modus „Ziehen durch Tippen“ auf den Stapel.</translation>
    </message>
    <message>
        <source>Opens the deck chooser</source>
        <translation>Öffnet die Stapelwahl</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>White and yellow on black, for the clearest text</source>
        <translation>Weiß und Gelb auf Schwarz, für die klarste Schrift</translation>
    </message>
    <message>
        <source>Drag the top card of the deck onto the discard pile to draw</source>
        <translation>Ziehe die oberste Karte auf die Ablage, um zu ziehen</translation>
    </message>
    <message>
        <source>In tap-to-draw mode (Preferences), tap the deck instead</source>
        <translation>Mit „Ziehen durch Tippen“ (Einstellungen) tippst du auf den Stapel</translation>
    </message>
    <message>
        <source>Slide the shown discard aside to look back; pull it back for newer</source>
        <translation>Schiebe die Ablagekarte beiseite, um zurückzublättern; zieh sie zurück für neuere</translation>
    </message>
    <message>
        <source>Drop a discard on the deck to shuffle, undo or put that card back</source>
        <translation>Lege eine Ablagekarte auf den Stapel: mischen, Zug zurücknehmen, Karte zurücklegen</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back to the table</source>
        <translation>Zurück zum Tisch</translation>
    </message>
    <message>
        <source>Tap the curse or bless counter to add one; the active counter tracks cards in play, and shows faded while none is</source>
        <translation>Fluch- oder Segenzähler antippen fügt eine Karte hinzu; der Aktiv-Zähler zählt Karten im Spiel und ist blass, solange keine im Spiel ist</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Cards land at once instead of flying and flipping</source>
        <translation>Karten liegen sofort da, statt zu fliegen und sich umzudrehen</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Does the newest step taken back again</source>
        <translation>Führt den zuletzt zurückgenommenen Schritt wieder aus</translation>
    </message>
    <message>
        <source>Draw Log</source>
        <translation>Zugprotokoll</translation>
    </message>
    <message>
        <source>What each deck drew this scenario, against the odds</source>
        <translation>Was jeder Stapel in diesem Szenario gezogen hat, gegen die Chancen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Takes the table back to just before this step</source>
        <translation>Setzt den Tisch auf den Stand kurz vor diesem Schritt zurück</translation>
    </message>
    <message>
        <source>Nothing has changed at the table yet.</source>
        <translation>Am Tisch hat sich noch nichts geändert.</translation>
    </message>
    <message>
        <source>Tap a step to take the table back to just before it.</source>
        <translation>Tippe auf einen Schritt, um den Tisch auf den Stand kurz davor zurückzusetzen.</translation>
    </message>
    <message numerus="yes">
        <source>Redo (%n)</source>
        <translation>
            <numerusform>Wiederholen (%n)</numerusform>
            <numerusform>Wiederholen (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take back %n steps, to just before “%1”?</source>
        <translation>
            <numerusform>%n Schritt zurücknehmen, bis kurz vor „%1“?</numerusform>
            <numerusform>%n Schritte zurücknehmen, bis kurz vor „%1“?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptFileNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hides the note about the kept deck file</source>
        <translation>Blendet den Hinweis zur aufbewahrten Stapeldatei aus</translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read whole, so its cards were shuffled into a full deck. The old file is kept as %2.</source>
        <translation>Die Stapeldatei von %1 war nicht vollständig lesbar, darum wurden ihre Karten zu einem vollen Stapel gemischt. Die alte Datei bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read, so a fresh deck was dealt. The old file is kept as %2.</source>
        <translation>Die Stapeldatei von %1 war nicht lesbar, darum wurde ein neuer Stapel ausgeteilt. Die alte Datei bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so Brevask started it afresh. The old file is kept as %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden, daher hat Brevask sie neu begonnen. Die alte Datei bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>Part of the history could not be read, so those steps cannot be taken back. Play goes on.</source>
        <translation>Ein Teil des Verlaufs konnte nicht gelesen werden, daher lassen sich diese Schritte nicht zurücknehmen. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Part of the history could not be read, so those steps cannot be taken back. Play goes on; the file is kept in the history folder as %1.</source>
        <translation>Ein Teil des Verlaufs konnte nicht gelesen werden, daher lassen sich diese Schritte nicht zurücknehmen. Das Spiel geht weiter; die Datei bleibt im Verlaufsordner als %1 erhalten.</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Draw a card</source>
        <translation>Eine Karte ziehen</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The Left arrow key</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Look at an older discard</source>
        <translation>Eine ältere Ablagekarte ansehen</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The Right arrow key</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Look at a newer discard</source>
        <translation>Eine neuere Ablagekarte ansehen</translation>
    </message>
    <message>
        <source>Shuffle menu for the shown discard</source>
        <translation>Mischmenü für die gezeigte Ablagekarte</translation>
    </message>
    <message>
        <source>Add a curse</source>
        <translation>Einen Fluch hinzufügen</translation>
    </message>
    <message>
        <source>Add a bless</source>
        <translation>Einen Segen hinzufügen</translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation>Aktive Karten im Spiel</translation>
    </message>
    <message>
        <source>Make the deck at that place of the bar active</source>
        <translation>Stapel an dieser Stelle der Leiste aktivieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the controls of any screen</source>
        <translation>Zwischen den Bedienelementen wechseln</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>The arrow keys</extracomment>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move within a grid: decks, editor rows, perk boxes</source>
        <translation>Im Raster bewegen: Stapel, Editorzeilen, Vorteile</translation>
    </message>
    <message>
        <source>Press the control with the ring</source>
        <translation>Das Bedienelement mit dem Ring auslösen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Cancel, No or Back where a screen has one</source>
        <translation>Abbrechen, Nein oder Zurück, wo vorhanden</translation>
    </message>
    <message>
        <source>Draw the next attack with advantage (again: a single draw)</source>
        <translation>Den nächsten Angriff mit Vorteil ziehen (noch einmal: einfach ziehen)</translation>
    </message>
    <message>
        <source>Draw the next attack with disadvantage (again: a single draw)</source>
        <translation>Den nächsten Angriff mit Nachteil ziehen (noch einmal: einfach ziehen)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Draw a card, when no control has the ring</source>
        <translation>Eine Karte ziehen, wenn kein Bedienelement den Ring hat</translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Take back (↶)</source>
        <translation>Zurücknehmen (↶)</translation>
    </message>
    <message>
        <source>Redo what was taken back</source>
        <translation>Zurückgenommenes wiederholen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Done, Yes or OK where a screen has one</source>
        <translation>Fertig, Ja oder OK, wo vorhanden</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 bis %2, %3</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key, as in Ctrl+Z</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key, as in Shift+Space</extracomment>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>NoneEndWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>No chosen deck drew a null or a double, so none needs a shuffle.</source>
        <translation>Kein gewählter Stapel hat eine Null- oder Doppelkarte gezogen, daher muss keiner gemischt werden.</translation>
    </message>
</context>
<context>
    <name>OddsChart</name>
    <message>
        <source>Chances of each outcome</source>
        <translation>Chancen jedes Ergebnisses</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An outcome of the next attack and its chance: &quot;plus 1: 25%&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OddsFigures</name>
    <message>
        <source>Miss</source>
        <extracomment>Odds captions: a null drawn (the attack misses), a double drawn, a total below 0</extracomment>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Chance of a miss: %1</source>
        <translation>Chance zu verfehlen: %1</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Chance of a double: %1</source>
        <translation>Chance auf Doppelt: %1</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Chance of a negative total: %1</source>
        <translation>Chance auf eine negative Summe: %1</translation>
    </message>
    <message>
        <source>Damage at %1</source>
        <translation>Schaden bei %1</translation>
    </message>
    <message>
        <source>Expected damage for a base attack of %1: %2</source>
        <translation>Erwarteter Schaden bei Grundangriff %1: %2</translation>
    </message>
</context>
<context>
    <name>OddsStrip</name>
    <message>
        <source>Lower the base attack</source>
        <translation>Grundangriff senken</translation>
    </message>
    <message>
        <source>Raise the base attack</source>
        <translation>Grundangriff erhöhen</translation>
    </message>
    <message>
        <source>Attack
%1</source>
        <extracomment>The base attack the odds are worked out for, in two short lines</extracomment>
        <translation>Angriff
%1</translation>
    </message>
    <message>
        <source>Base attack %1</source>
        <translation>Grundangriff %1</translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation>Kein Stapel gewählt</translation>
    </message>
    <message>
        <source>Odds strip</source>
        <translation>Chancenleiste</translation>
    </message>
    <message>
        <source>Enter, Space or a tap for the full table of outcomes</source>
        <translation>Eingabe, Leertaste oder Tippen für die ganze Tabelle der Ergebnisse</translation>
    </message>
    <message>
        <source>Opens the full table of outcomes</source>
        <translation>Öffnet die ganze Tabelle der Ergebnisse</translation>
    </message>
</context>
<context>
    <name>OddsTableWindow</name>
    <message>
        <source>Odds of the next attack</source>
        <translation>Chancen des nächsten Angriffs</translation>
    </message>
    <message>
        <source>Every outcome of the next attack</source>
        <translation>Alle Ergebnisse des nächsten Angriffs</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>Column heads of the odds table: the outcome, its chance as an exact fraction, and rounded</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Gerundet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the play screen</source>
        <translation>Zurück zum Spieltisch</translation>
    </message>
    <message>
        <source>Odds of the next attack: %1</source>
        <translation>Chancen des nächsten Angriffs: %1</translation>
    </message>
    <message>
        <source>Expected damage at attack %1</source>
        <translation>Erwarteter Schaden bei Angriff %1</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Your choice at attack %1</source>
        <translation>Deine Wahl bei Angriff %1</translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>plus %1</source>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>a miss</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>a double</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>a double after rolling %1</source>
        <translation>doppelt nach fortlaufendem %1</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>&lt;0.1%</source>
        <translation>&lt;0,1 %</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No card left to draw</source>
        <translation>Keine Karte mehr zu ziehen</translation>
    </message>
    <message>
        <source>Too many rolling cards to work out</source>
        <translation>Zu viele fortlaufende Karten zum Berechnen</translation>
    </message>
</context>
<context>
    <name>PerkTexts</name>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Ally</source>
        <translation>[img=0x64]shield.png[/img] 1, Verbündeter</translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Ally</source>
        <translation>[img=0x64]qv_shield.png[/img] 1, Verbündeter</translation>
    </message>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Self</source>
        <translation>[img=0x64]shield.png[/img] 1, Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Self</source>
        <translation>[img=0x64]qv_shield.png[/img] 1, Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Ally</source>
        <translation>[img=0x64]heal.png[/img] 1, Verbündeter</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Self</source>
        <translation>[img=0x64]heal.png[/img] 1, Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Self</source>
        <translation>[img=0x64]heal.png[/img] 2, Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 3, Self</source>
        <translation>[img=0x64]heal.png[/img] 3, Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Ally</source>
        <translation>[img=0x64]heal.png[/img] 2, Verbündeter</translation>
    </message>
    <message>
        <source>[img=0x64]regen.png[/img] Self</source>
        <translation>[img=0x64]regen.png[/img] Selbst</translation>
    </message>
    <message>
        <source>[img=0x64]strengthen.png[/img] Ally</source>
        <translation>[img=0x64]strengthen.png[/img] Verbündeter</translation>
    </message>
    <message>
        <source>[img=0x64]brittle.png[/img] Self</source>
        <translation>[img=0x64]brittle.png[/img] Selbst</translation>
    </message>
    <message>
        <source>&quot;All allies adjacent to the target:
+1 to their next attack&quot;</source>
        <translation>„Alle an das Ziel angrenzenden Verbündeten:
+1 auf ihren nächsten Angriff“</translation>
    </message>
    <message>
        <source>&quot;+2 to your next attack&quot;</source>
        <translation>„+2 auf deinen nächsten Angriff“</translation>
    </message>
    <message>
        <source>&quot;Gain one time token&quot;</source>
        <translation>„Erhalte einen Zeitmarker“</translation>
    </message>
    <message>
        <source>&quot;+4 to the next attack of one of your summons&quot;</source>
        <translation>„+4 auf den nächsten Angriff einer deiner Beschwörungen“</translation>
    </message>
    <message>
        <source>&quot;Every character within range 2:
[img=0x64]heal.png[/img] 1&quot;</source>
        <translation>„Jeder Charakter in Reichweite 2:
[img=0x64]heal.png[/img] 1“</translation>
    </message>
    <message>
        <source>&quot;+2 while the tide is high&quot;</source>
        <translation>„+2, solange Flut herrscht“</translation>
    </message>
    <message>
        <source>&quot;Gain one trophy token&quot;</source>
        <translation>„Erhalte einen Trophäenmarker“</translation>
    </message>
    <message>
        <source>&quot;Return one spent token to your pool&quot;</source>
        <translation>„Lege einen verbrauchten Marker in deinen Vorrat zurück“</translation>
    </message>
    <message>
        <source>&quot;Create one icy terrain tile in an empty hex adjacent to the target&quot;</source>
        <translation>„Erschaffe ein vereistes Geländeplättchen auf einem leeren Feld neben dem Ziel“</translation>
    </message>
    <message>
        <source>&quot;Infuse any two elements&quot;</source>
        <translation>„Erzeuge zwei beliebige Elemente“</translation>
    </message>
    <message>
        <source>&quot;One of your summons moves 2 hexes&quot;</source>
        <translation>„Eine deiner Beschwörungen bewegt sich 2 Felder“</translation>
    </message>
    <message>
        <source>&quot;Transfer one negative condition from yourself to the target&quot;</source>
        <translation>„Übertrage einen negativen Zustand von dir auf das Ziel“</translation>
    </message>
    <message>
        <source>&quot;Move [img=0x64]fire.png[/img] or [img=0x64]ice.png[/img] from waning to strong&quot;</source>
        <translation>„Bringe [img=0x64]fire.png[/img] oder [img=0x64]ice.png[/img] von schwindend auf stark“</translation>
    </message>
    <message>
        <source>&quot;+1 and infuse [img=0x64]light.png[/img]&quot;</source>
        <translation>„+1 und erzeuge [img=0x64]light.png[/img]“</translation>
    </message>
    <message>
        <source>&quot;Raise your pressure by one step&quot;</source>
        <translation>„Erhöhe deinen Druck um eine Stufe“</translation>
    </message>
    <message>
        <source>&quot;+1 for each negative condition on the target&quot;</source>
        <translation>„+1 für jeden negativen Zustand des Ziels“</translation>
    </message>
    <message>
        <source>&quot;Create one hazardous terrain tile
in an empty hex adjacent to the target&quot;</source>
        <translation>„Erschaffe ein gefährliches Geländeplättchen
auf einem leeren Feld neben dem Ziel“</translation>
    </message>
    <message>
        <source>&quot;Reveal the top card of one monster ability deck&quot;</source>
        <translation>„Decke die oberste Karte eines Monster-Fähigkeitenstapels auf“</translation>
    </message>
    <message>
        <source>&quot;One ally within range 3:
[img=0x64]heal.png[/img] 2 and bless&quot;</source>
        <translation>„Ein Verbündeter in Reichweite 3:
[img=0x64]heal.png[/img] 2 und Segen“</translation>
    </message>
    <message>
        <source>&quot;Gain one resonance&quot;</source>
        <translation>„Erhalte eine Resonanz“</translation>
    </message>
    <message>
        <source>&quot;The target suffers 1 damage for each hex it was moved&quot;</source>
        <translation>„Das Ziel erleidet 1 Schaden für jedes Feld, um das es bewegt wurde“</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]heal.png[/img] 1 and ward, Ally&quot;</source>
        <translation>„[img=0x64]heal.png[/img] 1 und Schutz, Verbündeter“</translation>
    </message>
    <message>
        <source>&quot;Create one [img=0x64]heal.png[/img] 2 trap in an adjacent empty hex&quot;</source>
        <translation>„Erschaffe eine Falle mit [img=0x64]heal.png[/img] 2 auf einem angrenzenden leeren Feld“</translation>
    </message>
    <message>
        <source>&quot;Create one 1 damage trap in an adjacent empty hex&quot;</source>
        <translation>„Erschaffe eine Falle mit 1 Schaden auf einem angrenzenden leeren Feld“</translation>
    </message>
    <message>
        <source>&quot;Add 2 damage or [img=0x64]heal.png[/img] 2 to one trap within range 2&quot;</source>
        <translation>„Füge einer Falle in Reichweite 2 entweder 2 Schaden oder [img=0x64]heal.png[/img] 2 hinzu“</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]pull.png[/img] 2 or [img=0x64]push.png[/img] 2&quot;</source>
        <translation>„[img=0x64]pull.png[/img] 2 oder [img=0x64]push.png[/img] 2“</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]qv_pull.png[/img] 2 or [img=0x64]qv_push.png[/img] 2&quot;</source>
        <translation>„[img=0x64]qv_pull.png[/img] 2 oder [img=0x64]qv_push.png[/img] 2“</translation>
    </message>
    <message>
        <source>Ignore scenario effects</source>
        <translation>Ignoriere Szenarioeffekte</translation>
    </message>
    <message>
        <source>Ignore item [img=0x64]minus1.png[/img] effects</source>
        <translation>Ignoriere die [img=0x64]minus1.png[/img] Effekte von Gegenständen</translation>
    </message>
    <message>
        <source>Stone Watch</source>
        <translation>Steinwacht</translation>
    </message>
    <message>
        <source>Battlement Guard</source>
        <translation>Zinnenwache</translation>
    </message>
    <message>
        <source>Beacon of the Keep</source>
        <translation>Leuchtfeuer der Feste</translation>
    </message>
    <message>
        <source>Updraft</source>
        <translation>Aufwind</translation>
    </message>
    <message>
        <source>Feathered Step</source>
        <translation>Federschritt</translation>
    </message>
    <message>
        <source>Skyward Vigil</source>
        <translation>Himmelswacht</translation>
    </message>
    <message>
        <source>Borrowed Face</source>
        <translation>Geliehenes Gesicht</translation>
    </message>
    <message>
        <source>Smile of Knives</source>
        <translation>Lächeln der Messer</translation>
    </message>
    <message>
        <source>Curtain Call</source>
        <translation>Letzter Vorhang</translation>
    </message>
    <message>
        <source>Call of the Deep</source>
        <translation>Ruf der Tiefe</translation>
    </message>
    <message>
        <source>Tidal Chorus</source>
        <translation>Gezeitenchor</translation>
    </message>
    <message>
        <source>Shell Ward</source>
        <translation>Muschelschutz</translation>
    </message>
    <message>
        <source>Shroud of Mist</source>
        <translation>Nebelschleier</translation>
    </message>
    <message>
        <source>Hidden Path</source>
        <translation>Verborgener Pfad</translation>
    </message>
    <message>
        <source>Lifted Veil</source>
        <translation>Gelüfteter Schleier</translation>
    </message>
    <message>
        <source>Undertow</source>
        <translation>Sog</translation>
    </message>
    <message>
        <source>Breaking Crest</source>
        <translation>Brechender Kamm</translation>
    </message>
    <message>
        <source>Ebb and Flow</source>
        <translation>Ebbe und Flut</translation>
    </message>
    <message>
        <source>Unmoved Mountain</source>
        <translation>Unbewegter Berg</translation>
    </message>
    <message>
        <source>Rockslide</source>
        <translation>Steinschlag</translation>
    </message>
    <message>
        <source>Granite Skin</source>
        <translation>Granithaut</translation>
    </message>
    <message>
        <source>Lodestone Grip</source>
        <translation>Magnetsteingriff</translation>
    </message>
    <message>
        <source>Iron Gallop</source>
        <translation>Eiserner Galopp</translation>
    </message>
    <message>
        <source>Fortune&apos;s Turn</source>
        <translation>Wende des Glücks</translation>
    </message>
    <message>
        <source>Reflected Blow</source>
        <translation>Gespiegelter Hieb</translation>
    </message>
    <message>
        <source>Silvered Glass</source>
        <translation>Versilbertes Glas</translation>
    </message>
    <message>
        <source>Twin Image</source>
        <translation>Zwillingsbild</translation>
    </message>
    <message>
        <source>Split Light</source>
        <translation>Gebrochenes Licht</translation>
    </message>
    <message>
        <source>Spectrum Shift</source>
        <translation>Farbverschiebung</translation>
    </message>
    <message>
        <source>Radiant Facet</source>
        <translation>Strahlende Facette</translation>
    </message>
    <message>
        <source>Toll of Warning</source>
        <translation>Warnendes Läuten</translation>
    </message>
    <message>
        <source>Resounding Peal</source>
        <translation>Hallendes Geläut</translation>
    </message>
    <message>
        <source>Last Chime</source>
        <translation>Letzter Glockenschlag</translation>
    </message>
    <message>
        <source>Spun Thread</source>
        <translation>Gesponnener Faden</translation>
    </message>
    <message>
        <source>Fate&apos;s Weave</source>
        <translation>Schicksalsgewebe</translation>
    </message>
    <message>
        <source>Tangled Skein</source>
        <translation>Wirres Garn</translation>
    </message>
    <message>
        <source>Tailwind</source>
        <translation>Rückenwind</translation>
    </message>
    <message>
        <source>High Soar</source>
        <translation>Hoher Flug</translation>
    </message>
    <message>
        <source>Cut String</source>
        <translation>Gekappte Schnur</translation>
    </message>
    <message>
        <source>Smoulder</source>
        <translation>Schwelende Glut</translation>
    </message>
    <message>
        <source>Rekindle</source>
        <translation>Neu entfacht</translation>
    </message>
    <message>
        <source>Ashen Heart</source>
        <translation>Aschenherz</translation>
    </message>
    <message>
        <source>Bramble Wall</source>
        <translation>Dornenhecke</translation>
    </message>
    <message>
        <source>Barbed Hide</source>
        <translation>Stachelhaut</translation>
    </message>
    <message>
        <source>Rose and Briar</source>
        <translation>Rose und Dorn</translation>
    </message>
    <message>
        <source>Evergreen</source>
        <translation>Immergrün</translation>
    </message>
    <message>
        <source>Deep Roots</source>
        <translation>Tiefe Wurzeln</translation>
    </message>
    <message>
        <source>Needle Storm</source>
        <translation>Nadelsturm</translation>
    </message>
    <message>
        <source>Silken Snare</source>
        <translation>Seidene Schlinge</translation>
    </message>
    <message>
        <source>Patient Hunter</source>
        <translation>Geduldiger Jäger</translation>
    </message>
    <message>
        <source>Venom Thread</source>
        <translation>Giftfaden</translation>
    </message>
    <message>
        <source>Frozen Ground</source>
        <translation>Gefrorener Boden</translation>
    </message>
    <message>
        <source>Hold Fast</source>
        <translation>Halte stand</translation>
    </message>
    <message>
        <source>Borrowed Moments</source>
        <translation>Geliehene Augenblicke</translation>
    </message>
    <message>
        <source>Royal Decree</source>
        <translation>Königlicher Erlass</translation>
    </message>
    <message>
        <source>Light as Air</source>
        <translation>Leicht wie Luft</translation>
    </message>
    <message>
        <source>True North</source>
        <translation>Wahrer Norden</translation>
    </message>
    <message>
        <source>Night Sight</source>
        <translation>Nachtsicht</translation>
    </message>
    <message>
        <source>Calm Bloom</source>
        <translation>Stille Blüte</translation>
    </message>
    <message>
        <source>Coiled Strike</source>
        <translation>Gespannter Schlag</translation>
    </message>
    <message>
        <source>Moonlit Grace</source>
        <translation>Mondlichtanmut</translation>
    </message>
    <message>
        <source>Falling Star</source>
        <translation>Sternschnuppe</translation>
    </message>
    <message>
        <source>Soothing Chord</source>
        <translation>Sanfter Akkord</translation>
    </message>
    <message>
        <source>Omen of Wings</source>
        <translation>Omen der Schwingen</translation>
    </message>
    <message>
        <source>Forge Master</source>
        <translation>Schmiedemeister</translation>
    </message>
    <message>
        <source>Slow Burn</source>
        <translation>Langsame Glut</translation>
    </message>
    <message>
        <source>Steady Aim</source>
        <translation>Ruhige Hand</translation>
    </message>
    <message>
        <source>Ancient Patience</source>
        <translation>Uralte Geduld</translation>
    </message>
    <message>
        <source>Heart of the Storm</source>
        <translation>Herz des Sturms</translation>
    </message>
    <message>
        <source>Deep Cask</source>
        <translation>Tiefes Fass</translation>
    </message>
    <message>
        <source>Span the Gap</source>
        <translation>Überbrücke die Kluft</translation>
    </message>
    <message>
        <source>Spare Parts</source>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <source>Last Word</source>
        <translation>Das letzte Wort</translation>
    </message>
</context>
<context>
    <name>PerksFailWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>These perks don&apos;t fit</source>
        <translation>Diese Vorteile passen nicht</translation>
    </message>
    <message>
        <source>They remove more copies of this card than the deck has. Change the ticks and try again.</source>
        <translation>Sie entfernen mehr Exemplare dieser Karte, als der Stapel hat. Ändere die Häkchen und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>PerksOddsPanel</name>
    <message>
        <source>Odds of the next attack, now and with the ticked perks</source>
        <translation>Chancen des nächsten Angriffs, jetzt und mit den angehakten Vorteilen</translation>
    </message>
    <message>
        <source>Next attack</source>
        <translation>Nächster Angriff</translation>
    </message>
    <message>
        <source>Deck now</source>
        <translation>Stapel jetzt</translation>
    </message>
    <message>
        <source>With these perks, shuffled</source>
        <translation>Mit diesen Vorteilen, gemischt</translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation>Kein Stapel gewählt</translation>
    </message>
    <message>
        <source>These perks remove more cards than the deck holds</source>
        <translation>Diese Vorteile entfernen mehr Karten, als der Stapel hat</translation>
    </message>
</context>
<context>
    <name>PerksSelector</name>
    <message>
        <source>box %1 of %2</source>
        <translation>Kästchen %1 von %2</translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <translation>%1, angehakt</translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation>%1, nicht angehakt</translation>
    </message>
</context>
<context>
    <name>PerksWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>Number words of the perk sentences, which count cards: &quot;Remove two ... cards&quot;</extracomment>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Perks</source>
        <translation>Vorteile</translation>
    </message>
    <message>
        <source>Perks to tick</source>
        <translation>Vorteile zum Anhaken</translation>
    </message>
    <message>
        <source>Scroll the perks</source>
        <translation>Vorteile durchblättern</translation>
    </message>
    <message>
        <source>Perk rows</source>
        <translation>Vorteilszeilen</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 %2 cards</source>
        <translation>
            <numerusform>Füge %1 %2 Karte hinzu</numerusform>
            <numerusform>Füge %1 %2 Karten hinzu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %1 %2 cards</source>
        <translation>
            <numerusform>Entferne %1 %2 Karte</numerusform>
            <numerusform>Entferne %1 %2 Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and add %2 %3 cards</source>
        <translation>
            <numerusform>%1 und füge %2 %3 Karte hinzu</numerusform>
            <numerusform>%1 und füge %2 %3 Karten hinzu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and remove %2 %3 cards</source>
        <translation>
            <numerusform>%1 und entferne %2 %3 Karte</numerusform>
            <numerusform>%1 und entferne %2 %3 Karten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>The discard shown and the size of the discard pile: &quot;3 of 7&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Changes are not being saved</source>
        <translation>Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Shuffle needed</source>
        <extracomment>A null or double was drawn: the deck is shuffled at the end of the round</extracomment>
        <translation>Mischen nötig</translation>
    </message>
    <message>
        <source>Curses in the deck</source>
        <translation>Flüche im Stapel</translation>
    </message>
    <message>
        <source>Cards left to draw</source>
        <translation>Noch zu ziehende Karten</translation>
    </message>
    <message>
        <source>Blesses in the deck</source>
        <translation>Segen im Stapel</translation>
    </message>
    <message>
        <source>Slide a card here to look back

Drop a card on the deck for more</source>
        <translation>Schiebe eine Karte hierher, um zurückzublättern

Lege eine Karte auf den Stapel für mehr</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>Shows the next older discard</extracomment>
        <translation>Älter</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>Shows the next newer discard</extracomment>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation>Aktive Karten im Spiel</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Shown on the place of the draw pile when no card is left in it</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>No active cards in play</source>
        <translation>Keine aktiven Karten im Spiel</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Odds of the next attack</source>
        <translation>Chancen des nächsten Angriffs</translation>
    </message>
    <message>
        <source>Shows or hides the odds strip</source>
        <translation>Zeigt oder verbirgt die Chancenleiste</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The play screen to a screen reader: the game table with the piles</extracomment>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Decks and menu</source>
        <translation>Stapel und Menü</translation>
    </message>
    <message>
        <source>Decks at the table</source>
        <translation>Stapel am Tisch</translation>
    </message>
    <message>
        <source>Top card of the draw pile, face down</source>
        <translation>Oberste Karte des Zugstapels, verdeckt</translation>
    </message>
    <message>
        <source>Draw pile counters</source>
        <translation>Zähler des Zugstapels</translation>
    </message>
    <message>
        <source>The next newer discard</source>
        <translation>Die nächstneuere Ablagekarte</translation>
    </message>
    <message>
        <source>Discard pile counters</source>
        <translation>Zähler des Ablagestapels</translation>
    </message>
    <message>
        <source>Show the next older discard</source>
        <translation>Die nächstältere Ablagekarte zeigen</translation>
    </message>
    <message>
        <source>Show the next newer discard</source>
        <translation>Die nächstneuere Ablagekarte zeigen</translation>
    </message>
    <message>
        <source>Moving card</source>
        <translation>Bewegte Karte</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrückseite</translation>
    </message>
    <message>
        <source>Draw the top card</source>
        <translation>Die oberste Karte ziehen</translation>
    </message>
    <message>
        <source>The shuffle commands for the shown discard</source>
        <translation>Die Mischbefehle für die gezeigte Ablagekarte</translation>
    </message>
    <message>
        <source>Draw pile, no deck chosen</source>
        <translation>Zugstapel, kein Stapel gewählt</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Zugstapel, leer</translation>
    </message>
    <message>
        <source>Discard pile, empty</source>
        <translation>Ablagestapel, leer</translation>
    </message>
    <message>
        <source>Discard %1 of %2: %3</source>
        <translation>Ablagekarte %1 von %2: %3</translation>
    </message>
    <message>
        <source>Curses in the draw pile: %1</source>
        <translation>Flüche im Zugstapel: %1</translation>
    </message>
    <message>
        <source>Blesses in the draw pile: %1</source>
        <translation>Segen im Zugstapel: %1</translation>
    </message>
    <message>
        <source>Cards left to draw: %1</source>
        <translation>Noch zu ziehende Karten: %1</translation>
    </message>
    <message>
        <source>Active cards in play: %1</source>
        <translation>Aktive Karten im Spiel: %1</translation>
    </message>
    <message>
        <source>Drew %1. No cards left.</source>
        <translation>%1 gezogen. Keine Karten mehr.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1. %n cards left.</source>
        <extracomment>%1 names the card drawn</extracomment>
        <translation>
            <numerusform>%1 gezogen. Noch %n Karte.</numerusform>
            <numerusform>%1 gezogen. Noch %n Karten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switches the next draw between a single attack, advantage and disadvantage</source>
        <translation>Schaltet den nächsten Zug zwischen einfachem Angriff, Vorteil und Nachteil um</translation>
    </message>
    <message>
        <source>Single draw</source>
        <translation>Einfach ziehen</translation>
    </message>
    <message>
        <source>Next draw: %1</source>
        <translation>Nächster Zug: %1</translation>
    </message>
    <message>
        <source>Next draw: %1 (Shift+Space advantage, Ctrl+Space disadvantage)</source>
        <translation>Nächster Zug: %1 (Umschalt+Leertaste Vorteil, Strg+Leertaste Nachteil)</translation>
    </message>
    <message>
        <source>↶</source>
        <translation>↶</translation>
    </message>
    <message>
        <source>Take back the newest change (Ctrl+Z)</source>
        <translation>Die neueste Änderung zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Puts the table back exactly as it was before the newest change</source>
        <translation>Setzt den Tisch genau auf den Stand vor der neuesten Änderung zurück</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Under the number of cards left to draw, as in &quot;16 left&quot;.</extracomment>
        <translation>übrig</translation>
    </message>
    <message>
        <source>Once an active card is drawn, its count shows here: tap it to say how many stay in play.</source>
        <translation>Sobald eine aktive Karte gezogen ist, steht ihre Zahl hier: Tippe sie an, um zu sagen, wie viele im Spiel bleiben.</translation>
    </message>
    <message>
        <source>No active cards in play. Once an active card is drawn, its count shows here: tap it to say how many stay in play.</source>
        <translation>Keine aktiven Karten im Spiel. Sobald eine aktive Karte gezogen ist, steht ihre Zahl hier: Tippe sie an, um zu sagen, wie viele im Spiel bleiben.</translation>
    </message>
    <message>
        <source>M: choose decks, end the round, edit the deck and set preferences</source>
        <translation>M: Stapel wählen, Runde beenden, Stapel bearbeiten und Einstellungen</translation>
    </message>
    <message>
        <source>Space or D to draw, or drag its top card onto the discards; drop a discard here for the shuffle commands</source>
        <translation>Leertaste oder D zum Ziehen, oder die oberste Karte auf die Ablage ziehen; eine Ablagekarte hier ablegen für die Mischbefehle</translation>
    </message>
    <message>
        <source>C to add a curse to this deck</source>
        <translation>C fügt diesem Stapel einen Fluch hinzu</translation>
    </message>
    <message>
        <source>B to add a bless to this deck</source>
        <translation>B fügt diesem Stapel einen Segen hinzu</translation>
    </message>
    <message>
        <source>Left and Right to look back and forth, S for the shuffle commands; or slide the shown discard aside, and drop it on the deck</source>
        <translation>Links und Rechts zum Blättern, S für die Mischbefehle; oder die gezeigte Ablagekarte beiseiteschieben und auf den Stapel legen</translation>
    </message>
    <message>
        <source>A to say how many drawn active cards are still in play</source>
        <translation>A: angeben, wie viele gezogene aktive Karten noch im Spiel sind</translation>
    </message>
    <message>
        <source>Make this deck active; 1 to 9 and 0 by its place</source>
        <translation>Diesen Stapel aktivieren; 1 bis 9 und 0 nach seiner Stelle</translation>
    </message>
    <message numerus="yes">
        <source>Draw pile, %n cards</source>
        <translation>
            <numerusform>Zugstapel, %n Karte</numerusform>
            <numerusform>Zugstapel, %n Karten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefsWindow</name>
    <message>
        <source>: On</source>
        <translation>: An</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation>: Aus</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Swap Piles</source>
        <translation>Stapel tauschen</translation>
    </message>
    <message>
        <source>The deck and the discards change sides.</source>
        <translation>Zugstapel und Ablage wechseln die Seiten.</translation>
    </message>
    <message>
        <source>Tap to Draw</source>
        <translation>Ziehen durch Tippen</translation>
    </message>
    <message>
        <source>Tap the deck to draw; tap the discards for the shuffle menu.</source>
        <translation>Tippe auf den Stapel, um zu ziehen; tippe auf die Ablage für das Mischmenü.</translation>
    </message>
    <message>
        <source>QV Icons</source>
        <translation>QV-Symbole</translation>
    </message>
    <message>
        <source>Cards show the QV edition&apos;s images.</source>
        <translation>Karten zeigen die Bilder der QV-Edition.</translation>
    </message>
    <message>
        <source>QV Perks</source>
        <translation>QV-Vorteile</translation>
    </message>
    <message>
        <source>New and reset decks and the perk lists follow the QV edition.</source>
        <translation>Neue und zurückgesetzte Stapel sowie die Vorteilslisten folgen der QV-Edition.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Declines the reset: the deck stays as it is</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Reset this deck?</source>
        <translation>Diesen Stapel zurücksetzen?</translation>
    </message>
    <message>
        <source>It goes back to its default cards and is shuffled. Your edits, custom cards and perk ticks for it are cleared.</source>
        <translation>Er erhält wieder seine Standardkarten und wird gemischt. Deine Änderungen, eigenen Karten und Vorteilshäkchen für ihn werden gelöscht.</translation>
    </message>
    <message>
        <source>Deck to reset</source>
        <translation>Zurückzusetzender Stapel</translation>
    </message>
</context>
<context>
    <name>ShuffleMenu</name>
    <message>
        <source>Put on Top</source>
        <translation>Nach oben legen</translation>
    </message>
    <message>
        <source>Put on Bottom</source>
        <translation>Nach unten legen</translation>
    </message>
    <message>
        <source>Shuffle (partial)</source>
        <translation>Mischen (teilweise)</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Every discard goes back into the deck.</source>
        <translation>Die ganze Ablage kommt in den Stapel.</translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Your newest draw goes back into the deck.</source>
        <translation>Die zuletzt gezogene Karte kommt zurück.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave both piles as they are.</source>
        <translation>Beide Stapel bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>This card becomes your next draw.</source>
        <translation>Diese Karte ziehst du als nächste.</translation>
    </message>
    <message>
        <source>This card becomes your last draw.</source>
        <translation>Diese Karte ziehst du als letzte.</translation>
    </message>
    <message>
        <source>This card and every older discard go back; newer ones stay.</source>
        <translation>Sie und alle älteren kommen zurück; neuere bleiben.</translation>
    </message>
    <message>
        <source>Shuffle menu</source>
        <translation>Mischmenü</translation>
    </message>
    <message>
        <source>This card</source>
        <extracomment>Over the discard that the shuffle commands act on</extracomment>
        <translation>Diese Karte</translation>
    </message>
    <message>
        <source>1 is the oldest discard</source>
        <translation>1 ist die älteste Ablagekarte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The chosen discard&apos;s place in the discard pile, the oldest being 1: &quot;3 of 7&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Test</source>
        <extracomment>The exercise driver&apos;s toggle before its first press</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The exercise driver&apos;s state, not an order: &quot;Go&quot; while it runs, &quot;Stop&quot; while it is stopped</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Exercise driver</source>
        <translation>Testlauf</translation>
    </message>
    <message>
        <source>Hold for a second to start random actions; tap to stop</source>
        <translation>Eine Sekunde halten, um Zufallsaktionen zu starten; tippen zum Anhalten</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>Choose Decks</source>
        <translation>Stapel wählen</translation>
    </message>
    <message>
        <source>Pick the decks at the table, up to ten.</source>
        <translation>Wähle die Stapel am Tisch, bis zu zehn.</translation>
    </message>
    <message>
        <source>Edit Deck</source>
        <translation>Stapel bearbeiten</translation>
    </message>
    <message>
        <source>Change the cards of the active deck.</source>
        <translation>Ändere die Karten des aktiven Stapels.</translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>Shuffle every chosen deck that drew a null or a double.</source>
        <translation>Mische jeden gewählten Stapel, der eine Null- oder Doppelkarte gezogen hat.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pile layout, tap to draw, QV edition.</source>
        <translation>Stapelanordnung, Ziehen durch Tippen, QV-Edition.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Return to the table.</source>
        <translation>Zurück zum Tisch.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Take back any change; what each deck drew.</source>
        <translation>Jede Änderung zurücknehmen; was jeder Stapel gezogen hat.</translation>
    </message>
</context>
<context>
    <name>TwoAttackFigures</name>
    <message>
        <source>Advantage</source>
        <translation>Vorteil</translation>
    </message>
    <message>
        <source>Disadvantage</source>
        <translation>Nachteil</translation>
    </message>
    <message>
        <source>%1: chance of a miss %2, of a double %3, expected damage at attack %4: %5</source>
        <translation>%1: Chance auf Verfehlen %2, auf Doppelt %3, erwarteter Schaden bei Angriff %4: %5</translation>
    </message>
    <message>
        <source>%1: miss %2, ×2 %3, damage &lt;b&gt;%4&lt;/b&gt;</source>
        <extracomment>A figure of the odds of two attacks: the double card is written &quot;×2&quot;</extracomment>
        <translation>%1: verfehlt %2, ×2 %3, Schaden &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TwoAttackPanel</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done with the two attacks</source>
        <translation>Fertig mit den zwei Angriffen</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>%1: %2; total %3</source>
        <translation>%1: %2; Summe %3</translation>
    </message>
    <message>
        <source>First attack</source>
        <translation>Erster Angriff</translation>
    </message>
    <message>
        <source>Second attack</source>
        <translation>Zweiter Angriff</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Schlechter</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Deine Wahl</translation>
    </message>
    <message>
        <source>The choice is yours.</source>
        <translation>Die Wahl liegt bei dir.</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>The %1 attack is better.</source>
        <translation>Der %1 Angriff ist besser.</translation>
    </message>
    <message>
        <source>The %1 attack is worse.</source>
        <translation>Der %1 Angriff ist schlechter.</translation>
    </message>
    <message>
        <source>%1. %2. %3. %4</source>
        <translation>%1. %2. %3. %4</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brevask is already open for the folder %1. Use the window that is open, or close it first.</source>
        <translation>Brevask ist für den Ordner %1 schon geöffnet. Nutze das offene Fenster oder schließe es zuerst.</translation>
    </message>
</context>
<context>
    <name>step_words</name>
    <message>
        <source>Drew %1 from %2</source>
        <translation>%1 aus %2 gezogen</translation>
    </message>
    <message>
        <source>Undid the draw of %1 in %2</source>
        <translation>Zug von %1 in %2 zurückgenommen</translation>
    </message>
    <message>
        <source>Put %1 on top of %2</source>
        <translation>%1 oben auf %2 gelegt</translation>
    </message>
    <message>
        <source>Put %1 at the bottom of %2</source>
        <translation>%1 unter %2 gelegt</translation>
    </message>
    <message>
        <source>Added a curse to %1</source>
        <translation>Fluch zu %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Added a curse to %1, sixth card</source>
        <translation>Fluch zu %1 hinzugefügt, als sechste Karte</translation>
    </message>
    <message>
        <source>Added a bless to %1</source>
        <translation>Segen zu %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Made %1 the active deck</source>
        <translation>%1 zum aktiven Stapel gemacht</translation>
    </message>
    <message>
        <source>Edited %1</source>
        <translation>%1 bearbeitet</translation>
    </message>
    <message>
        <source>Reset %1 to its default deck</source>
        <translation>%1 auf seinen Grundstapel zurückgesetzt</translation>
    </message>
    <message>
        <source>Rebuilt %1 from its perks</source>
        <translation>%1 aus seinen Vorteilen neu gebaut</translation>
    </message>
    <message>
        <source>Changed the preferences</source>
        <translation>Einstellungen geändert</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>%1, active</source>
        <translation>%1, aktiv</translation>
    </message>
</context>
</TS>
