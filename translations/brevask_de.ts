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
        <source>of %1 drawn</source>
        <translation>von %1 gezogenen</translation>
    </message>
</context>
<context>
    <name>AddCardWindow</name>
    <message>
        <source>Left</source>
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
    <name>CardSelector</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <source>Chosen %1 of %2:</source>
        <translation>%1 von %2 gewählt:</translation>
    </message>
</context>
<context>
    <name>CurseWindow</name>
    <message>
        <source>Shuffle In</source>
        <translation>Einmischen</translation>
    </message>
    <message>
        <source>Sixth Card</source>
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
    <name>EditWindow</name>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Perks</source>
        <translation>Vorteile</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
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
        <source>Remove </source>
        <translation>Entferne </translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Ergänze </translation>
    </message>
    <message>
        <source> and remove </source>
        <translation> und entferne </translation>
    </message>
    <message>
        <source> and add </source>
        <translation> und ergänze </translation>
    </message>
    <message>
        <source> card</source>
        <translation> Karte</translation>
    </message>
    <message>
        <source> cards</source>
        <translation> Karten</translation>
    </message>
    <message>
        <source>zero</source>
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
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>%1 of %2</source>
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
        <translation>Älter</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation>Aktive Karten im Spiel</translation>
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
</context>
<context>
    <name>ShuffleMenu</name>
    <message>
        <source>Put on Top</source>
        <translation>Nach oben legen</translation>
    </message>
    <message>
        <source>The dropped card becomes your next draw.</source>
        <translation>Die abgelegte Karte wird deine nächste gezogene Karte.</translation>
    </message>
    <message>
        <source>Put on Bottom</source>
        <translation>Nach unten legen</translation>
    </message>
    <message>
        <source>The dropped card becomes your last draw.</source>
        <translation>Die abgelegte Karte wird deine letzte gezogene Karte.</translation>
    </message>
    <message>
        <source>Shuffle (partial)</source>
        <translation>Mischen (teilweise)</translation>
    </message>
    <message>
        <source>The dropped card and every older discard go back; newer ones stay.</source>
        <translation>Die abgelegte Karte und alle älteren Ablagekarten kommen zurück; neuere bleiben liegen.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Every discard goes back into the deck.</source>
        <translation>Alle Ablagekarten kommen zurück in den Stapel.</translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Your newest draw goes back into the deck.</source>
        <translation>Deine zuletzt gezogene Karte kommt zurück in den Stapel.</translation>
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
        <source>The dropped card</source>
        <translation>Die abgelegte Karte</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Angehalten</translation>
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
</context>
</TS>
