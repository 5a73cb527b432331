<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActiveWindow</name>
    <message>
        <source>Active cards in play</source>
        <translation>Cartes actives en jeu</translation>
    </message>
    <message>
        <source>How many of the drawn active cards are still in play? They stay on the discard pile when the deck is shuffled.</source>
        <translation>Combien des cartes actives piochées sont encore en jeu&#xa0;? Elles restent dans la défausse quand le paquet est mélangé.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>One fewer in play</source>
        <translation>Une de moins en jeu</translation>
    </message>
    <message>
        <source>One more in play</source>
        <translation>Une de plus en jeu</translation>
    </message>
    <message>
        <source>Still in play: %1 of %2</source>
        <translation>Encore en jeu&#xa0;: %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>of %n drawn</source>
        <extracomment>Under the count of active cards still in play: &quot;of 3 drawn&quot;</extracomment>
        <translation>
            <numerusform>sur %n piochée</numerusform>
            <numerusform>sur %n piochées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddCardWindow</name>
    <message>
        <source>Custom card</source>
        <translation>Carte personnalisée</translation>
    </message>
    <message>
        <source>Next left icon</source>
        <translation>Icône gauche suivante</translation>
    </message>
    <message>
        <source>Previous left icon</source>
        <translation>Icône gauche précédente</translation>
    </message>
    <message>
        <source>Next main effect</source>
        <translation>Effet principal suivant</translation>
    </message>
    <message>
        <source>Previous main effect</source>
        <translation>Effet principal précédent</translation>
    </message>
    <message>
        <source>Next right icon</source>
        <translation>Icône droite suivante</translation>
    </message>
    <message>
        <source>Previous right icon</source>
        <translation>Icône droite précédente</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>Step buttons of the card builder: the left side icon, the main effect, the right side icon</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter la carte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Card being built: %1</source>
        <translation>Carte en cours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tap the card to see every effect and pick one</source>
        <translation>Touchez la carte pour voir tous les effets et en choisir un</translation>
    </message>
    <message>
        <source>All effects</source>
        <extracomment>Opens an overview of every main effect and side icon, to pick one with one press</extracomment>
        <translation>Tous les effets</translation>
    </message>
    <message>
        <source>See every effect and icon by picture and pick one</source>
        <translation>Voir chaque effet et chaque icône en image et en choisir un</translation>
    </message>
    <message>
        <source>New card</source>
        <extracomment>The title of the custom card builder</extracomment>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <extracomment>Beside the card being built: its left side icon</extracomment>
        <translation>Gauche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Beside the card being built: its right side icon</extracomment>
        <translation>Droite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AssetNotice</name>
    <message>
        <source>Missing card pictures</source>
        <translation>Images des cartes manquantes</translation>
    </message>
    <message>
        <source>Reinstall Brevask, or set BREVASK_ASSET_DIR to a folder of its images. Tap to close.</source>
        <translation>Réinstallez Brevask, ou réglez BREVASK_ASSET_DIR sur un dossier de ses images. Touchez pour fermer.</translation>
    </message>
    <message>
        <source>The card pictures were not found, so the cards show no art. Folders tried: %1.</source>
        <translation>Les images des cartes sont introuvables&#xa0;: les cartes s&apos;affichent sans illustration. Dossiers essayés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Card pictures are missing in %1, so some cards show no art.</source>
        <translation>Des images de cartes manquent dans %1&#xa0;: certaines cartes s&apos;affichent sans illustration.</translation>
    </message>
</context>
<context>
    <name>BlessWindow</name>
    <message>
        <source>Shuffle In</source>
        <extracomment>Puts the card into the draw pile at a random place</extracomment>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add a bless?</source>
        <translation>Ajouter une bénédiction&#xa0;?</translation>
    </message>
    <message>
        <source>The bless goes into the deck at a random place.</source>
        <translation>La bénédiction entre dans le paquet à une place au hasard.</translation>
    </message>
</context>
<context>
    <name>Brevask</name>
    <message>
        <source>Nothing to take back</source>
        <translation>Rien à reprendre</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à refaire</translation>
    </message>
    <message>
        <source>Changes are not being saved: the table stays as it is</source>
        <translation>Les changements ne sont pas enregistrés&#xa0;: la table reste telle quelle</translation>
    </message>
    <message>
        <source>That step cannot be taken back: its files changed since</source>
        <translation>Cette étape ne peut pas être reprise&#xa0;: ses fichiers ont changé depuis</translation>
    </message>
    <message>
        <source>A new scenario starts: the draw log is empty</source>
        <translation>Un nouveau scénario commence&#xa0;: le journal des pioches est vide</translation>
    </message>
</context>
<context>
    <name>CardSelector</name>
    <message>
        <source>Delete</source>
        <extracomment>A mark on a card that will be deleted when the editor is done, not a button</extracomment>
        <translation>À supprimer</translation>
    </message>
    <message>
        <source>marked for deletion</source>
        <translation>marquée pour suppression</translation>
    </message>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n exemplaire</numerusform>
            <numerusform>%n exemplaires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row of the deck editor to a screen reader: the card, then its number of copies</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>One copy fewer of %1</source>
        <translation>Un exemplaire de moins de %1</translation>
    </message>
    <message>
        <source>One copy more of %1</source>
        <translation>Un exemplaire de plus de %1</translation>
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
        <translation>carte vierge</translation>
    </message>
    <message>
        <source>curse</source>
        <extracomment>Effects as said aloud; the first four are whole cards: curse, bless, null (a miss), double</extracomment>
        <translation>malédiction</translation>
    </message>
    <message>
        <source>bless</source>
        <translation>bénédiction</translation>
    </message>
    <message>
        <source>null</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
    </message>
    <message>
        <source>minus 2</source>
        <translation>moins 2</translation>
    </message>
    <message>
        <source>minus 1</source>
        <translation>moins 1</translation>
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
        <translation>enchaînée</translation>
    </message>
    <message>
        <source>air</source>
        <translation>air</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ténèbres</translation>
    </message>
    <message>
        <source>earth</source>
        <translation>terre</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>feu</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>glace</translation>
    </message>
    <message>
        <source>light</source>
        <translation>lumière</translation>
    </message>
    <message>
        <source>pull 1</source>
        <translation>attirer 1</translation>
    </message>
    <message>
        <source>pull 2</source>
        <translation>attirer 2</translation>
    </message>
    <message>
        <source>push 1</source>
        <translation>pousser 1</translation>
    </message>
    <message>
        <source>push 2</source>
        <translation>pousser 2</translation>
    </message>
    <message>
        <source>pierce 3</source>
        <translation>perforant 3</translation>
    </message>
    <message>
        <source>add target</source>
        <translation>cible supplémentaire</translation>
    </message>
    <message>
        <source>poison</source>
        <translation>poison</translation>
    </message>
    <message>
        <source>wound</source>
        <translation>blessure</translation>
    </message>
    <message>
        <source>immobilize</source>
        <translation>immobiliser</translation>
    </message>
    <message>
        <source>disarm</source>
        <translation>désarmer</translation>
    </message>
    <message>
        <source>stun</source>
        <translation>étourdir</translation>
    </message>
    <message>
        <source>muddle</source>
        <translation>confusion</translation>
    </message>
    <message>
        <source>invisible</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>shield 1 for an ally</source>
        <translation>bouclier 1 pour un allié</translation>
    </message>
    <message>
        <source>shield 1 for yourself</source>
        <translation>bouclier 1 pour vous</translation>
    </message>
    <message>
        <source>heal 1 for an ally</source>
        <translation>soin 1 pour un allié</translation>
    </message>
    <message>
        <source>heal 1 for yourself</source>
        <translation>soin 1 pour vous</translation>
    </message>
    <message>
        <source>heal 2 for yourself</source>
        <translation>soin 2 pour vous</translation>
    </message>
    <message>
        <source>heal 3 for yourself</source>
        <translation>soin 3 pour vous</translation>
    </message>
    <message>
        <source>one more hex of area</source>
        <translation>une case de zone en plus</translation>
    </message>
    <message>
        <source>refresh an item</source>
        <translation>rafraîchir un objet</translation>
    </message>
    <message>
        <source>heal 2 for an ally</source>
        <translation>soin 2 pour un allié</translation>
    </message>
    <message>
        <source>regenerate yourself</source>
        <translation>régénération pour vous</translation>
    </message>
    <message>
        <source>fire or ice</source>
        <translation>feu ou glace</translation>
    </message>
    <message>
        <source>fire or air</source>
        <translation>feu ou air</translation>
    </message>
    <message>
        <source>fire or earth</source>
        <translation>feu ou terre</translation>
    </message>
    <message>
        <source>fire or light</source>
        <translation>feu ou lumière</translation>
    </message>
    <message>
        <source>fire or dark</source>
        <translation>feu ou ténèbres</translation>
    </message>
    <message>
        <source>ice or air</source>
        <translation>glace ou air</translation>
    </message>
    <message>
        <source>ice or earth</source>
        <translation>glace ou terre</translation>
    </message>
    <message>
        <source>ice or light</source>
        <translation>glace ou lumière</translation>
    </message>
    <message>
        <source>ice or dark</source>
        <translation>glace ou ténèbres</translation>
    </message>
    <message>
        <source>air or earth</source>
        <translation>air ou terre</translation>
    </message>
    <message>
        <source>air or light</source>
        <translation>air ou lumière</translation>
    </message>
    <message>
        <source>air or dark</source>
        <translation>air ou ténèbres</translation>
    </message>
    <message>
        <source>earth or light</source>
        <translation>terre ou lumière</translation>
    </message>
    <message>
        <source>earth or dark</source>
        <translation>terre ou ténèbres</translation>
    </message>
    <message>
        <source>light or dark</source>
        <translation>lumière ou ténèbres</translation>
    </message>
    <message>
        <source>push 3</source>
        <translation>pousser 3</translation>
    </message>
    <message>
        <source>retaliate 2</source>
        <translation>riposte 2</translation>
    </message>
    <message>
        <source>strengthen an ally</source>
        <translation>renforcer un allié</translation>
    </message>
    <message>
        <source>brittle</source>
        <translation>fragile</translation>
    </message>
    <message>
        <source>brittle on yourself</source>
        <translation>fragile sur vous</translation>
    </message>
    <message>
        <source>plus 1 for adjacent allies</source>
        <translation>plus 1 pour les alliés adjacents</translation>
    </message>
    <message>
        <source>active card plus 2 to your next attack</source>
        <translation>carte active&#xa0;: plus 2 à votre prochaine attaque</translation>
    </message>
    <message>
        <source>gain a time token</source>
        <translation>gagner un jeton de temps</translation>
    </message>
    <message>
        <source>plus 4 for a summon</source>
        <translation>plus 4 pour une invocation</translation>
    </message>
    <message>
        <source>heal 1 for every character near</source>
        <translation>soin 1 pour chaque personnage proche</translation>
    </message>
    <message>
        <source>plus 2 at high tide</source>
        <translation>plus 2 à marée haute</translation>
    </message>
    <message>
        <source>gain a trophy</source>
        <translation>gagner un trophée</translation>
    </message>
    <message>
        <source>a spent token back</source>
        <translation>récupérer un jeton dépensé</translation>
    </message>
    <message>
        <source>create icy terrain</source>
        <translation>créer un terrain glacé</translation>
    </message>
    <message>
        <source>infuse any two elements</source>
        <translation>imprégner deux éléments au choix</translation>
    </message>
    <message>
        <source>a summon moves 2</source>
        <translation>une invocation se déplace de 2</translation>
    </message>
    <message>
        <source>transfer a condition</source>
        <translation>transférer un état</translation>
    </message>
    <message>
        <source>air or earth or dark</source>
        <translation>air ou terre ou ténèbres</translation>
    </message>
    <message>
        <source>fire or ice to strong</source>
        <translation>feu ou glace à pleine force</translation>
    </message>
    <message>
        <source>plus 1 and infuse light</source>
        <translation>plus 1 et imprégner la lumière</translation>
    </message>
    <message>
        <source>raise pressure</source>
        <translation>augmenter la pression</translation>
    </message>
    <message>
        <source>add target and area</source>
        <translation>cible et zone supplémentaires</translation>
    </message>
    <message>
        <source>two curses</source>
        <translation>deux malédictions</translation>
    </message>
    <message>
        <source>plus 1 per negative condition</source>
        <translation>plus 1 par état négatif</translation>
    </message>
    <message>
        <source>create hazardous terrain</source>
        <translation>créer un terrain dangereux</translation>
    </message>
    <message>
        <source>reveal a monster card</source>
        <translation>révéler une carte de monstre</translation>
    </message>
    <message>
        <source>heal 2 and bless an ally</source>
        <translation>soin 2 et bénédiction pour un allié</translation>
    </message>
    <message>
        <source>gain resonance</source>
        <translation>gagner une résonance</translation>
    </message>
    <message>
        <source>1 damage per hex moved</source>
        <translation>1 dégât par case parcourue</translation>
    </message>
    <message>
        <source>heal 1 and ward an ally</source>
        <translation>soin 1 et protection pour un allié</translation>
    </message>
    <message>
        <source>heal 2 trap</source>
        <translation>piège de soin 2</translation>
    </message>
    <message>
        <source>1 damage trap</source>
        <translation>piège de 1 dégât</translation>
    </message>
    <message>
        <source>strengthen a trap</source>
        <translation>renforcer un piège</translation>
    </message>
    <message>
        <source>pull 2 or push 2</source>
        <translation>attirer 2 ou pousser 2</translation>
    </message>
    <message>
        <source>pull</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>push</source>
        <translation>pousser</translation>
    </message>
    <message>
        <source>pierce</source>
        <translation>perforant</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>bouclier</translation>
    </message>
    <message>
        <source>heal</source>
        <translation>soin</translation>
    </message>
    <message>
        <source>regenerate</source>
        <translation>régénération</translation>
    </message>
    <message>
        <source>strengthen</source>
        <translation>renforcer</translation>
    </message>
    <message>
        <source>body item</source>
        <translation>objet de corps</translation>
    </message>
    <message>
        <source>head item</source>
        <translation>objet de tête</translation>
    </message>
    <message>
        <source>feet item</source>
        <translation>objet de pieds</translation>
    </message>
    <message>
        <source>hand item</source>
        <translation>objet de main</translation>
    </message>
</context>
<context>
    <name>ChooseWindow</name>
    <message>
        <source>Choose decks</source>
        <translation>Choisir les paquets</translation>
    </message>
    <message>
        <source>Choose Decks</source>
        <translation>Choisir les paquets</translation>
    </message>
    <message>
        <source>Tap the decks in turn order, up to ten. Clear All starts again.</source>
        <translation>Touchez les paquets dans l&apos;ordre des tours, jusqu&apos;à dix. Tout effacer recommence.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Chosen decks</source>
        <translation>Paquets choisis</translation>
    </message>
    <message>
        <source>Decks to choose from</source>
        <translation>Paquets à choisir</translation>
    </message>
    <message>
        <source>Scroll the decks</source>
        <translation>Faire défiler les paquets</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Add to the chosen decks</source>
        <translation>Ajouter aux paquets choisis</translation>
    </message>
    <message>
        <source>%1 is already chosen, as deck %2.</source>
        <translation>%1 est déjà choisi, comme paquet %2.</translation>
    </message>
    <message>
        <source>Ten decks are chosen already. Clear All starts again.</source>
        <translation>Dix paquets sont déjà choisis. Tout effacer recommence.</translation>
    </message>
    <message>
        <source>%1 chosen, %2 of %3</source>
        <translation>%1 choisi, %2 sur %3</translation>
    </message>
    <message>
        <source>No deck chosen yet</source>
        <translation>Aucun paquet choisi</translation>
    </message>
    <message numerus="yes">
        <source>Chosen %n of %1:</source>
        <translation>
            <numerusform>%n choisi sur %1&#xa0;:</numerusform>
            <numerusform>%n choisis sur %1&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurseWindow</name>
    <message>
        <source>Shuffle In</source>
        <extracomment>Puts the card into the draw pile at a random place</extracomment>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Sixth Card</source>
        <extracomment>Puts the curse where it will be the sixth card drawn from now</extracomment>
        <translation>Sixième carte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add a curse?</source>
        <translation>Ajouter une malédiction&#xa0;?</translation>
    </message>
    <message>
        <source>Shuffle In: the curse goes into the deck at a random place.
Sixth Card: it will be the sixth card drawn from now.</source>
        <translation>Mélanger&#xa0;: la malédiction entre dans le paquet à une place au hasard.
Sixième carte&#xa0;: ce sera la sixième carte piochée à partir de maintenant.</translation>
    </message>
</context>
<context>
    <name>DeckButton</name>
    <message>
        <source>%1, active</source>
        <translation>%1, actif</translation>
    </message>
    <message>
        <source>The active deck</source>
        <translation>Le paquet actif</translation>
    </message>
    <message>
        <source>Makes this deck active</source>
        <translation>Rend ce paquet actif</translation>
    </message>
</context>
<context>
    <name>DeckNames</name>
    <message>
        <source>Lantern</source>
        <extracomment>A deck&apos;s name: a character&apos;s symbol (or the monsters&apos; deck), shown under its icon</extracomment>
        <translation>Lanterne</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Ancre</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sablier</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Plume</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Boussole</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Chouette</translation>
    </message>
    <message>
        <source>Lotus</source>
        <translation>Lotus</translation>
    </message>
    <message>
        <source>Serpent</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Crescent</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Comète</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corbeau</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Marteau</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Orb</source>
        <translation>Orbe</translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation>Tonneau</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Quill</source>
        <translation>Calame</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>Monstres</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Conque</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Voile</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Boulder</source>
        <translation>Rocher</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>Fer à cheval</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Cerf-volant</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Braise</translation>
    </message>
    <message>
        <source>Thorn</source>
        <translation>Épine</translation>
    </message>
    <message>
        <source>Pine</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Toile</translation>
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
        <translation>Choisi comme paquet %1</translation>
    </message>
    <message>
        <source>Not chosen: tap to add it</source>
        <translation>Pas choisi&#xa0;: touchez pour l&apos;ajouter</translation>
    </message>
</context>
<context>
    <name>DialogLayout</name>
    <message>
        <source>For the %1 deck.</source>
        <translation>Pour le paquet %1.</translation>
    </message>
</context>
<context>
    <name>DoneWarning</name>
    <message>
        <source>Done will refuse these ticks: they remove more cards than the deck has.</source>
        <translation>Terminé refusera ces coches&#xa0;: elles retirent plus de cartes que le paquet n&apos;en a.</translation>
    </message>
    <message numerus="yes">
        <source>%n active cards stay in play.</source>
        <extracomment>Drawn active cards that the player said are still in play stay on the discard pile</extracomment>
        <translation>
            <numerusform>%n carte active reste en jeu.</numerusform>
            <numerusform>%n cartes actives restent en jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The deck will hold %n cards.</source>
        <translation>
            <numerusform>Le paquet aura alors %n carte.</numerusform>
            <numerusform>Le paquet aura alors %n cartes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n custom cards</source>
        <extracomment>How many cards of the player&apos;s own design leave the deck; put into &quot;Done removes %1...&quot;</extracomment>
        <translation>
            <numerusform>%n carte personnalisée</numerusform>
            <numerusform>%n cartes personnalisées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n discards</source>
        <extracomment>How many drawn cards go back from the discard pile; put into &quot;...shuffles %2 back&quot;</extracomment>
        <translation>
            <numerusform>%n carte défaussée</numerusform>
            <numerusform>%n cartes défaussées</numerusform>
        </translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles %2 back.</source>
        <extracomment>%1 is &quot;N custom cards&quot;, %2 is &quot;N discards&quot;</extracomment>
        <translation>Terminé retire %1 et remélange %2.</translation>
    </message>
    <message>
        <source>Done removes %1 and shuffles the deck.</source>
        <extracomment>%1 is &quot;N custom cards&quot;; there are no discards to shuffle back</extracomment>
        <translation>Terminé retire %1 et mélange le paquet.</translation>
    </message>
    <message>
        <source>Done shuffles %1 back into the deck.</source>
        <extracomment>%1 is &quot;N discards&quot;</extracomment>
        <translation>Terminé remélange %1 dans le paquet.</translation>
    </message>
    <message>
        <source>Done rebuilds the deck and shuffles it.</source>
        <translation>Terminé reconstruit le paquet et le mélange.</translation>
    </message>
</context>
<context>
    <name>DrawLogWindow</name>
    <message numerus="yes">
        <source>%1: %n cards drawn.</source>
        <translation>
            <numerusform>%1&#xa0;: %n carte piochée.</numerusform>
            <numerusform>%1&#xa0;: %n cartes piochées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Misses: %1 drawn, %2 expected.</source>
        <translation>Ratés&#xa0;: %1 piochés, %2 attendus.</translation>
    </message>
    <message>
        <source>Doubles: %1 drawn, %2 expected.</source>
        <translation>Doubles&#xa0;: %1 piochés, %2 attendus.</translation>
    </message>
    <message>
        <source>Sum of modifiers: %1 drawn, %2 expected.</source>
        <translation>Somme des modificateurs&#xa0;: %1 piochée, %2 attendue.</translation>
    </message>
    <message>
        <source>Draw log</source>
        <translation>Journal des pioches</translation>
    </message>
    <message>
        <source>Draw log of this scenario</source>
        <translation>Journal des pioches de ce scénario</translation>
    </message>
    <message>
        <source>No deck has drawn since the scenario started.</source>
        <translation>Aucun paquet n&apos;a pioché depuis le début du scénario.</translation>
    </message>
    <message>
        <source>New Scenario</source>
        <translation>Nouveau scénario</translation>
    </message>
    <message>
        <source>Clears this log; the history keeps every step</source>
        <translation>Efface ce journal&#xa0;; l&apos;historique garde chaque étape</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Mélangé</translation>
    </message>
</context>
<context>
    <name>EditWindow</name>
    <message>
        <source>Deck editor</source>
        <translation>Éditeur de paquet</translation>
    </message>
    <message>
        <source>Deck list</source>
        <translation>Liste du paquet</translation>
    </message>
    <message>
        <source>Cards of the deck</source>
        <translation>Cartes du paquet</translation>
    </message>
    <message>
        <source>Scroll the cards</source>
        <translation>Faire défiler les cartes</translation>
    </message>
    <message>
        <source>Card kinds</source>
        <translation>Sortes de cartes</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Perks</source>
        <extracomment>Opens the list of the character&apos;s perks, from which the deck is rebuilt</extracomment>
        <translation>Atouts</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Returns the deck to its default cards, after a question</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Rebuild the deck from the perks you tick.</source>
        <translation>Reconstruire le paquet à partir des atouts cochés.</translation>
    </message>
    <message>
        <source>The monster deck has no perks.</source>
        <translation>Le paquet des monstres n&apos;a pas d&apos;atouts.</translation>
    </message>
    <message>
        <source>Back in the deck: press + to add copies.</source>
        <translation>De retour dans le paquet&#xa0;: appuyez sur + pour ajouter des exemplaires.</translation>
    </message>
    <message>
        <source>This card is already in the deck.</source>
        <translation>Cette carte est déjà dans le paquet.</translation>
    </message>
    <message>
        <source>Added: press + to add copies.</source>
        <translation>Ajoutée&#xa0;: appuyez sur + pour ajouter des exemplaires.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the deck</source>
        <translation>
            <numerusform>%n carte dans le paquet</numerusform>
            <numerusform>%n cartes dans le paquet</numerusform>
        </translation>
    </message>
    <message>
        <source>Done keeps your changes.</source>
        <extracomment>Under the editor&apos;s Done button, the only way back to the table</extracomment>
        <translation>Terminé garde vos changements.</translation>
    </message>
    <message>
        <source>Keeps your changes to the deck and goes back to the table.</source>
        <translation>Garde vos changements du paquet et revient à la table.</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>Choose an effect</source>
        <translation>Choisir un effet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Keep the card as it is</source>
        <extracomment>Leaves the overview of effects without picking one</extracomment>
        <translation>Garder la carte telle quelle</translation>
    </message>
    <message>
        <source>Left icon</source>
        <translation>Icône gauche</translation>
    </message>
    <message>
        <source>Main effect</source>
        <translation>Effet principal</translation>
    </message>
    <message>
        <source>Right icon</source>
        <translation>Icône droite</translation>
    </message>
    <message>
        <source>No icon</source>
        <extracomment>A side icon slot of a custom card left empty</extracomment>
        <translation>Aucune icône</translation>
    </message>
</context>
<context>
    <name>EffectTile</name>
    <message>
        <source>On the card now</source>
        <extracomment>Said of the tile of the effect the card being built has now</extracomment>
        <translation>Sur la carte en ce moment</translation>
    </message>
</context>
<context>
    <name>EndRoundWindow</name>
    <message>
        <source>End of round</source>
        <translation>Fin de manche</translation>
    </message>
    <message>
        <source>These decks drew a null or a double. Shuffle them all now?</source>
        <translation>Ces paquets ont pioché un nul ou un double. Les mélanger tous maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Decks to shuffle</source>
        <translation>Paquets à mélanger</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FirstRunInvitation</name>
    <message>
        <source>Choose your decks to begin</source>
        <translation>Choisissez vos paquets pour commencer</translation>
    </message>
    <message>
        <source>Choose decks</source>
        <translation>Choisir les paquets</translation>
    </message>
    <message>
        <source>Then drag the top card of your deck onto the discard pile to draw, or tap the deck in tap-to-draw mode.</source>
        <translation>Ensuite, faites glisser la carte du dessus de votre paquet sur la défausse pour piocher, ou touchez le paquet en mode pioche au toucher.</translation>
    </message>
    <message>
        <source>Opens the deck chooser</source>
        <translation>Ouvre le choix des paquets</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>White and yellow on black, for the clearest text</source>
        <translation>Blanc et jaune sur noir, pour un texte des plus nets</translation>
    </message>
    <message>
        <source>Drag the top card of the deck onto the discard pile to draw</source>
        <translation>Faites glisser la carte du dessus du paquet sur la défausse pour piocher</translation>
    </message>
    <message>
        <source>In tap-to-draw mode (Preferences), tap the deck instead</source>
        <translation>En mode pioche au toucher (Préférences), touchez plutôt le paquet</translation>
    </message>
    <message>
        <source>Slide the shown discard aside to look back; pull it back for newer</source>
        <translation>Faites glisser la défausse affichée sur le côté pour remonter&#xa0;; ramenez-la pour les plus récentes</translation>
    </message>
    <message>
        <source>Drop a discard on the deck to shuffle, undo or put that card back</source>
        <translation>Déposez une carte défaussée sur le paquet pour mélanger, annuler ou remettre cette carte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back to the table</source>
        <translation>Retour à la table</translation>
    </message>
    <message>
        <source>Tap the curse or bless counter to add one; the active counter tracks cards in play, and shows faded while none is</source>
        <translation>Touchez le compteur de malédictions ou de bénédictions pour en ajouter une&#xa0;; le compteur actif suit les cartes en jeu et reste pâle tant qu’il n’y en a aucune</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Réduire les animations</translation>
    </message>
    <message>
        <source>Cards land at once instead of flying and flipping</source>
        <translation>Les cartes se posent aussitôt au lieu de voler et de se retourner</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Does the newest step taken back again</source>
        <translation>Refait la dernière étape reprise</translation>
    </message>
    <message>
        <source>Draw Log</source>
        <translation>Journal des pioches</translation>
    </message>
    <message>
        <source>What each deck drew this scenario, against the odds</source>
        <translation>Ce que chaque paquet a pioché dans ce scénario, face aux chances</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Takes the table back to just before this step</source>
        <translation>Ramène la table juste avant cette étape</translation>
    </message>
    <message>
        <source>Nothing has changed at the table yet.</source>
        <translation>Rien n&apos;a encore changé à la table.</translation>
    </message>
    <message>
        <source>Tap a step to take the table back to just before it.</source>
        <translation>Touchez une étape pour ramener la table juste avant elle.</translation>
    </message>
    <message numerus="yes">
        <source>Redo (%n)</source>
        <translation>
            <numerusform>Refaire (%n)</numerusform>
            <numerusform>Refaire (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take back %n steps, to just before “%1”?</source>
        <translation>
            <numerusform>Reprendre %n étape, jusqu&apos;à juste avant «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
            <numerusform>Reprendre %n étapes, jusqu&apos;à juste avant «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptFileNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hides the note about the kept deck file</source>
        <translation>Masque la note sur le fichier de paquet conservé</translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read whole, so its cards were shuffled into a full deck. The old file is kept as %2.</source>
        <translation>Le fichier du paquet %1 n&apos;a pas pu être lu en entier&#xa0;: ses cartes ont été mélangées dans un paquet complet. L&apos;ancien fichier est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The deck file of %1 could not be read, so a fresh deck was dealt. The old file is kept as %2.</source>
        <translation>Le fichier du paquet %1 n&apos;a pas pu être lu&#xa0;: un nouveau paquet a été distribué. L&apos;ancien fichier est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so Brevask started it afresh. The old file is kept as %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: Brevask l&apos;a recommencé à neuf. L&apos;ancien fichier est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>Part of the history could not be read, so those steps cannot be taken back. Play goes on.</source>
        <translation>Une partie de l&apos;historique n&apos;a pas pu être lue&#xa0;: ces étapes ne peuvent pas être reprises. La partie continue.</translation>
    </message>
    <message>
        <source>Part of the history could not be read, so those steps cannot be taken back. Play goes on; the file is kept in the history folder as %1.</source>
        <translation>Une partie de l&apos;historique n&apos;a pas pu être lue&#xa0;: ces étapes ne peuvent pas être reprises. La partie continue&#xa0;; le fichier est conservé dans le dossier de l&apos;historique sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Draw a card</source>
        <translation>Piocher une carte</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The Left arrow key</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Look at an older discard</source>
        <translation>Voir une défausse plus ancienne</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The Right arrow key</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Look at a newer discard</source>
        <translation>Voir une défausse plus récente</translation>
    </message>
    <message>
        <source>Shuffle menu for the shown discard</source>
        <translation>Menu de mélange pour la défausse affichée</translation>
    </message>
    <message>
        <source>Add a curse</source>
        <translation>Ajouter une malédiction</translation>
    </message>
    <message>
        <source>Add a bless</source>
        <translation>Ajouter une bénédiction</translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation>Cartes actives en jeu</translation>
    </message>
    <message>
        <source>Make the deck at that place of the bar active</source>
        <translation>Rendre actif le paquet à cette place de la barre</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the controls of any screen</source>
        <translation>Passer d&apos;une commande à l&apos;autre sur tout écran</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>The arrow keys</extracomment>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move within a grid: decks, editor rows, perk boxes</source>
        <translation>Se déplacer dans une grille&#xa0;: paquets, lignes de l&apos;éditeur, cases des atouts</translation>
    </message>
    <message>
        <source>Press the control with the ring</source>
        <translation>Appuyer sur la commande entourée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Cancel, No or Back where a screen has one</source>
        <translation>Annuler, Non ou Retour là où l&apos;écran en a un</translation>
    </message>
    <message>
        <source>Draw the next attack with advantage (again: a single draw)</source>
        <translation>Piocher la prochaine attaque avec avantage (à nouveau&#xa0;: une seule pioche)</translation>
    </message>
    <message>
        <source>Draw the next attack with disadvantage (again: a single draw)</source>
        <translation>Piocher la prochaine attaque avec désavantage (à nouveau&#xa0;: une seule pioche)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Draw a card, when no control has the ring</source>
        <translation>Piocher une carte, quand aucune commande n&apos;est entourée</translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation>Annuler la pioche</translation>
    </message>
    <message>
        <source>Take back (↶)</source>
        <translation>Reprendre (↶)</translation>
    </message>
    <message>
        <source>Redo what was taken back</source>
        <translation>Refaire ce qui a été repris</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Done, Yes or OK where a screen has one</source>
        <translation>Terminé, Oui ou OK là où l&apos;écran en a un</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 à %2, %3</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key, as in Ctrl+Z</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key, as in Shift+Space</extracomment>
        <translation>Maj</translation>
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
        <translation>Fin de manche</translation>
    </message>
    <message>
        <source>No chosen deck drew a null or a double, so none needs a shuffle.</source>
        <translation>Aucun paquet choisi n&apos;a pioché de nul ou de double&#xa0;: aucun n&apos;a besoin d&apos;être mélangé.</translation>
    </message>
</context>
<context>
    <name>OddsChart</name>
    <message>
        <source>Chances of each outcome</source>
        <translation>Chances de chaque résultat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An outcome of the next attack and its chance: &quot;plus 1: 25%&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OddsFigures</name>
    <message>
        <source>Miss</source>
        <extracomment>Odds captions: a null drawn (the attack misses), a double drawn, a total below 0</extracomment>
        <translation>Raté</translation>
    </message>
    <message>
        <source>Chance of a miss: %1</source>
        <translation>Chance de rater&#xa0;: %1</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Chance of a double: %1</source>
        <translation>Chance d&apos;un double&#xa0;: %1</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Chance of a negative total: %1</source>
        <translation>Chance d&apos;un total négatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damage at %1</source>
        <translation>Dégâts à %1</translation>
    </message>
    <message>
        <source>Expected damage for a base attack of %1: %2</source>
        <translation>Dégâts attendus pour une attaque de base de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OddsStrip</name>
    <message>
        <source>Lower the base attack</source>
        <translation>Baisser l&apos;attaque de base</translation>
    </message>
    <message>
        <source>Raise the base attack</source>
        <translation>Augmenter l&apos;attaque de base</translation>
    </message>
    <message>
        <source>Attack
%1</source>
        <extracomment>The base attack the odds are worked out for, in two short lines</extracomment>
        <translation>Attaque
%1</translation>
    </message>
    <message>
        <source>Base attack %1</source>
        <translation>Attaque de base %1</translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation>Aucun paquet choisi</translation>
    </message>
    <message>
        <source>Odds strip</source>
        <translation>Bande des chances</translation>
    </message>
    <message>
        <source>Enter, Space or a tap for the full table of outcomes</source>
        <translation>Entrée, Espace ou une touche pour le tableau complet des résultats</translation>
    </message>
    <message>
        <source>Opens the full table of outcomes</source>
        <translation>Ouvre le tableau complet des résultats</translation>
    </message>
</context>
<context>
    <name>OddsTableWindow</name>
    <message>
        <source>Odds of the next attack</source>
        <translation>Chances de la prochaine attaque</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the play screen</source>
        <translation>Retour à l&apos;écran de jeu</translation>
    </message>
    <message>
        <source>Every outcome of the next attack</source>
        <translation>Tous les résultats de la prochaine attaque</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>Column heads of the odds table: the outcome, its chance as an exact fraction, and rounded</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Odds of the next attack: %1</source>
        <translation>Chances de la prochaine attaque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expected damage at attack %1</source>
        <translation>Dégâts attendus à l&apos;attaque %1</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Raté</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Your choice at attack %1</source>
        <translation>Votre choix à l&apos;attaque %1</translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>plus %1</source>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Raté</translation>
    </message>
    <message>
        <source>a miss</source>
        <translation>un raté</translation>
    </message>
    <message>
        <source>a double</source>
        <translation>un double</translation>
    </message>
    <message>
        <source>a double after rolling %1</source>
        <translation>un double après des cartes enchaînées pour %1</translation>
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
        <translation>Plus aucune carte à piocher</translation>
    </message>
    <message>
        <source>Too many rolling cards to work out</source>
        <translation>Trop de cartes enchaînées pour calculer</translation>
    </message>
</context>
<context>
    <name>PerkTexts</name>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Ally</source>
        <translation>[img=0x64]shield.png[/img] 1, allié</translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Ally</source>
        <translation>[img=0x64]qv_shield.png[/img] 1, allié</translation>
    </message>
    <message>
        <source>[img=0x64]shield.png[/img] 1, Self</source>
        <translation>[img=0x64]shield.png[/img] 1, vous</translation>
    </message>
    <message>
        <source>[img=0x64]qv_shield.png[/img] 1, Self</source>
        <translation>[img=0x64]qv_shield.png[/img] 1, vous</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Ally</source>
        <translation>[img=0x64]heal.png[/img] 1, allié</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 1, Self</source>
        <translation>[img=0x64]heal.png[/img] 1, vous</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Self</source>
        <translation>[img=0x64]heal.png[/img] 2, vous</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 3, Self</source>
        <translation>[img=0x64]heal.png[/img] 3, vous</translation>
    </message>
    <message>
        <source>[img=0x64]heal.png[/img] 2, Ally</source>
        <translation>[img=0x64]heal.png[/img] 2, allié</translation>
    </message>
    <message>
        <source>[img=0x64]regen.png[/img] Self</source>
        <translation>[img=0x64]regen.png[/img] vous</translation>
    </message>
    <message>
        <source>[img=0x64]strengthen.png[/img] Ally</source>
        <translation>[img=0x64]strengthen.png[/img] allié</translation>
    </message>
    <message>
        <source>[img=0x64]brittle.png[/img] Self</source>
        <translation>[img=0x64]brittle.png[/img] vous</translation>
    </message>
    <message>
        <source>&quot;All allies adjacent to the target:
+1 to their next attack&quot;</source>
        <translation>«&#xa0;Tous les alliés adjacents à la cible&#xa0;:
+1 à leur prochaine attaque&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;+2 to your next attack&quot;</source>
        <translation>«&#xa0;+2 à votre prochaine attaque&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Gain one time token&quot;</source>
        <translation>«&#xa0;Gagnez un jeton de temps&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;+4 to the next attack of one of your summons&quot;</source>
        <translation>«&#xa0;+4 à la prochaine attaque d&apos;une de vos invocations&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Every character within range 2:
[img=0x64]heal.png[/img] 1&quot;</source>
        <translation>«&#xa0;Chaque personnage à portée 2&#xa0;:
[img=0x64]heal.png[/img] 1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;+2 while the tide is high&quot;</source>
        <translation>«&#xa0;+2 tant que la marée est haute&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Gain one trophy token&quot;</source>
        <translation>«&#xa0;Gagnez un jeton de trophée&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Return one spent token to your pool&quot;</source>
        <translation>«&#xa0;Remettez un jeton dépensé dans votre réserve&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Create one icy terrain tile in an empty hex adjacent to the target&quot;</source>
        <translation>«&#xa0;Créez une case de terrain glacé dans une case vide adjacente à la cible&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Infuse any two elements&quot;</source>
        <translation>«&#xa0;Imprégnez deux éléments au choix&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;One of your summons moves 2 hexes&quot;</source>
        <translation>«&#xa0;Une de vos invocations se déplace de 2 cases&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Transfer one negative condition from yourself to the target&quot;</source>
        <translation>«&#xa0;Transférez un état négatif de vous-même à la cible&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Move [img=0x64]fire.png[/img] or [img=0x64]ice.png[/img] from waning to strong&quot;</source>
        <translation>«&#xa0;Faites passer [img=0x64]fire.png[/img] ou [img=0x64]ice.png[/img] de déclinant à fort&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;+1 and infuse [img=0x64]light.png[/img]&quot;</source>
        <translation>«&#xa0;+1 et imprégnez [img=0x64]light.png[/img]&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Raise your pressure by one step&quot;</source>
        <translation>«&#xa0;Augmentez votre pression d&apos;un cran&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;+1 for each negative condition on the target&quot;</source>
        <translation>«&#xa0;+1 pour chaque état négatif de la cible&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Create one hazardous terrain tile
in an empty hex adjacent to the target&quot;</source>
        <translation>«&#xa0;Créez une case de terrain dangereux
dans une case vide adjacente à la cible&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Reveal the top card of one monster ability deck&quot;</source>
        <translation>«&#xa0;Révélez la carte du dessus d&apos;un paquet de capacités de monstre&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;One ally within range 3:
[img=0x64]heal.png[/img] 2 and bless&quot;</source>
        <translation>«&#xa0;Un allié à portée 3&#xa0;:
[img=0x64]heal.png[/img] 2 et bénédiction&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Gain one resonance&quot;</source>
        <translation>«&#xa0;Gagnez une résonance&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;The target suffers 1 damage for each hex it was moved&quot;</source>
        <translation>«&#xa0;La cible subit 1 dégât pour chaque case de déplacement subi&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]heal.png[/img] 1 and ward, Ally&quot;</source>
        <translation>«&#xa0;[img=0x64]heal.png[/img] 1 et protection, allié&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Create one [img=0x64]heal.png[/img] 2 trap in an adjacent empty hex&quot;</source>
        <translation>«&#xa0;Créez un piège [img=0x64]heal.png[/img] 2 dans une case vide adjacente&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Create one 1 damage trap in an adjacent empty hex&quot;</source>
        <translation>«&#xa0;Créez un piège de 1 dégât dans une case vide adjacente&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Add 2 damage or [img=0x64]heal.png[/img] 2 to one trap within range 2&quot;</source>
        <translation>«&#xa0;Ajoutez 2 dégâts ou [img=0x64]heal.png[/img] 2 à un piège à portée 2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]pull.png[/img] 2 or [img=0x64]push.png[/img] 2&quot;</source>
        <translation>«&#xa0;[img=0x64]pull.png[/img] 2 ou [img=0x64]push.png[/img] 2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;[img=0x64]qv_pull.png[/img] 2 or [img=0x64]qv_push.png[/img] 2&quot;</source>
        <translation>«&#xa0;[img=0x64]qv_pull.png[/img] 2 ou [img=0x64]qv_push.png[/img] 2&#xa0;»</translation>
    </message>
    <message>
        <source>Ignore scenario effects</source>
        <translation>Ignorez les effets de scénario</translation>
    </message>
    <message>
        <source>Ignore item [img=0x64]minus1.png[/img] effects</source>
        <translation>Ignorez les effets [img=0x64]minus1.png[/img] des objets</translation>
    </message>
    <message>
        <source>Stone Watch</source>
        <translation>Guet de pierre</translation>
    </message>
    <message>
        <source>Battlement Guard</source>
        <translation>Garde des créneaux</translation>
    </message>
    <message>
        <source>Beacon of the Keep</source>
        <translation>Phare du donjon</translation>
    </message>
    <message>
        <source>Updraft</source>
        <translation>Courant ascendant</translation>
    </message>
    <message>
        <source>Feathered Step</source>
        <translation>Pas de plume</translation>
    </message>
    <message>
        <source>Skyward Vigil</source>
        <translation>Veille céleste</translation>
    </message>
    <message>
        <source>Borrowed Face</source>
        <translation>Visage d&apos;emprunt</translation>
    </message>
    <message>
        <source>Smile of Knives</source>
        <translation>Sourire de lames</translation>
    </message>
    <message>
        <source>Curtain Call</source>
        <translation>Tombée du rideau</translation>
    </message>
    <message>
        <source>Call of the Deep</source>
        <translation>Appel des profondeurs</translation>
    </message>
    <message>
        <source>Tidal Chorus</source>
        <translation>Chœur des marées</translation>
    </message>
    <message>
        <source>Shell Ward</source>
        <translation>Garde de coquille</translation>
    </message>
    <message>
        <source>Shroud of Mist</source>
        <translation>Linceul de brume</translation>
    </message>
    <message>
        <source>Hidden Path</source>
        <translation>Sentier caché</translation>
    </message>
    <message>
        <source>Lifted Veil</source>
        <translation>Voile levé</translation>
    </message>
    <message>
        <source>Undertow</source>
        <translation>Contre-courant</translation>
    </message>
    <message>
        <source>Breaking Crest</source>
        <translation>Crête brisée</translation>
    </message>
    <message>
        <source>Ebb and Flow</source>
        <translation>Flux et reflux</translation>
    </message>
    <message>
        <source>Unmoved Mountain</source>
        <translation>Montagne immobile</translation>
    </message>
    <message>
        <source>Rockslide</source>
        <translation>Éboulement</translation>
    </message>
    <message>
        <source>Granite Skin</source>
        <translation>Peau de granit</translation>
    </message>
    <message>
        <source>Lodestone Grip</source>
        <translation>Poigne d&apos;aimant</translation>
    </message>
    <message>
        <source>Iron Gallop</source>
        <translation>Galop de fer</translation>
    </message>
    <message>
        <source>Fortune&apos;s Turn</source>
        <translation>Tour de fortune</translation>
    </message>
    <message>
        <source>Reflected Blow</source>
        <translation>Coup renvoyé</translation>
    </message>
    <message>
        <source>Silvered Glass</source>
        <translation>Verre argenté</translation>
    </message>
    <message>
        <source>Twin Image</source>
        <translation>Image jumelle</translation>
    </message>
    <message>
        <source>Split Light</source>
        <translation>Lumière divisée</translation>
    </message>
    <message>
        <source>Spectrum Shift</source>
        <translation>Glissement du spectre</translation>
    </message>
    <message>
        <source>Radiant Facet</source>
        <translation>Facette radieuse</translation>
    </message>
    <message>
        <source>Toll of Warning</source>
        <translation>Glas d&apos;alerte</translation>
    </message>
    <message>
        <source>Resounding Peal</source>
        <translation>Carillon retentissant</translation>
    </message>
    <message>
        <source>Last Chime</source>
        <translation>Dernier tintement</translation>
    </message>
    <message>
        <source>Spun Thread</source>
        <translation>Fil filé</translation>
    </message>
    <message>
        <source>Fate&apos;s Weave</source>
        <translation>Trame du destin</translation>
    </message>
    <message>
        <source>Tangled Skein</source>
        <translation>Écheveau emmêlé</translation>
    </message>
    <message>
        <source>Tailwind</source>
        <translation>Vent arrière</translation>
    </message>
    <message>
        <source>High Soar</source>
        <translation>Haut vol</translation>
    </message>
    <message>
        <source>Cut String</source>
        <translation>Fil coupé</translation>
    </message>
    <message>
        <source>Smoulder</source>
        <translation>Couver</translation>
    </message>
    <message>
        <source>Rekindle</source>
        <translation>Rallumer</translation>
    </message>
    <message>
        <source>Ashen Heart</source>
        <translation>Cœur de cendre</translation>
    </message>
    <message>
        <source>Bramble Wall</source>
        <translation>Mur de ronces</translation>
    </message>
    <message>
        <source>Barbed Hide</source>
        <translation>Peau barbelée</translation>
    </message>
    <message>
        <source>Rose and Briar</source>
        <translation>Rose et églantier</translation>
    </message>
    <message>
        <source>Evergreen</source>
        <translation>Toujours vert</translation>
    </message>
    <message>
        <source>Deep Roots</source>
        <translation>Racines profondes</translation>
    </message>
    <message>
        <source>Needle Storm</source>
        <translation>Tempête d&apos;aiguilles</translation>
    </message>
    <message>
        <source>Silken Snare</source>
        <translation>Piège de soie</translation>
    </message>
    <message>
        <source>Patient Hunter</source>
        <translation>Chasseur patient</translation>
    </message>
    <message>
        <source>Venom Thread</source>
        <translation>Fil venimeux</translation>
    </message>
    <message>
        <source>Frozen Ground</source>
        <translation>Sol gelé</translation>
    </message>
    <message>
        <source>Hold Fast</source>
        <translation>Tenir bon</translation>
    </message>
    <message>
        <source>Borrowed Moments</source>
        <translation>Instants volés</translation>
    </message>
    <message>
        <source>Royal Decree</source>
        <translation>Décret royal</translation>
    </message>
    <message>
        <source>Light as Air</source>
        <translation>Léger comme l&apos;air</translation>
    </message>
    <message>
        <source>True North</source>
        <translation>Vrai nord</translation>
    </message>
    <message>
        <source>Night Sight</source>
        <translation>Vision nocturne</translation>
    </message>
    <message>
        <source>Calm Bloom</source>
        <translation>Floraison paisible</translation>
    </message>
    <message>
        <source>Coiled Strike</source>
        <translation>Frappe lovée</translation>
    </message>
    <message>
        <source>Moonlit Grace</source>
        <translation>Grâce lunaire</translation>
    </message>
    <message>
        <source>Falling Star</source>
        <translation>Étoile filante</translation>
    </message>
    <message>
        <source>Soothing Chord</source>
        <translation>Accord apaisant</translation>
    </message>
    <message>
        <source>Omen of Wings</source>
        <translation>Présage d&apos;ailes</translation>
    </message>
    <message>
        <source>Forge Master</source>
        <translation>Maître de forge</translation>
    </message>
    <message>
        <source>Slow Burn</source>
        <translation>Combustion lente</translation>
    </message>
    <message>
        <source>Steady Aim</source>
        <translation>Visée sûre</translation>
    </message>
    <message>
        <source>Ancient Patience</source>
        <translation>Patience ancestrale</translation>
    </message>
    <message>
        <source>Heart of the Storm</source>
        <translation>Cœur de la tempête</translation>
    </message>
    <message>
        <source>Deep Cask</source>
        <translation>Tonneau profond</translation>
    </message>
    <message>
        <source>Span the Gap</source>
        <translation>Franchir le vide</translation>
    </message>
    <message>
        <source>Spare Parts</source>
        <translation>Pièces de rechange</translation>
    </message>
    <message>
        <source>Last Word</source>
        <translation>Dernier mot</translation>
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
        <translation>Ces atouts ne conviennent pas</translation>
    </message>
    <message>
        <source>They remove more copies of this card than the deck has. Change the ticks and try again.</source>
        <translation>Ils retirent plus d&apos;exemplaires de cette carte que le paquet n&apos;en a. Changez les coches et réessayez.</translation>
    </message>
</context>
<context>
    <name>PerksOddsPanel</name>
    <message>
        <source>Odds of the next attack, now and with the ticked perks</source>
        <translation>Chances de la prochaine attaque, maintenant et avec les atouts cochés</translation>
    </message>
    <message>
        <source>Next attack</source>
        <translation>Prochaine attaque</translation>
    </message>
    <message>
        <source>Deck now</source>
        <translation>Paquet actuel</translation>
    </message>
    <message>
        <source>With these perks, shuffled</source>
        <translation>Avec ces atouts, mélangé</translation>
    </message>
    <message>
        <source>No deck chosen</source>
        <translation>Aucun paquet choisi</translation>
    </message>
    <message>
        <source>These perks remove more cards than the deck holds</source>
        <translation>Ces atouts retirent plus de cartes que le paquet n&apos;en contient</translation>
    </message>
</context>
<context>
    <name>PerksSelector</name>
    <message>
        <source>box %1 of %2</source>
        <translation>case %1 sur %2</translation>
    </message>
    <message>
        <source>%1, ticked</source>
        <translation>%1, cochée</translation>
    </message>
    <message>
        <source>%1, not ticked</source>
        <translation>%1, non cochée</translation>
    </message>
</context>
<context>
    <name>PerksWindow</name>
    <message numerus="yes">
        <source>Add %1 %2 cards</source>
        <translation>
            <numerusform>Ajoutez %1 carte %2</numerusform>
            <numerusform>Ajoutez %1 cartes %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %1 %2 cards</source>
        <translation>
            <numerusform>Retirez %1 carte %2</numerusform>
            <numerusform>Retirez %1 cartes %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and add %2 %3 cards</source>
        <translation>
            <numerusform>%1 et ajoutez %2 carte %3</numerusform>
            <numerusform>%1 et ajoutez %2 cartes %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and remove %2 %3 cards</source>
        <translation>
            <numerusform>%1 et retirez %2 carte %3</numerusform>
            <numerusform>%1 et retirez %2 cartes %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Perks</source>
        <translation>Atouts</translation>
    </message>
    <message>
        <source>Perks to tick</source>
        <translation>Atouts à cocher</translation>
    </message>
    <message>
        <source>Scroll the perks</source>
        <translation>Faire défiler les atouts</translation>
    </message>
    <message>
        <source>Perk rows</source>
        <translation>Lignes d&apos;atouts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>Number words of the perk sentences, which count cards: &quot;Remove two ... cards&quot;</extracomment>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>une</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>The discard shown and the size of the discard pile: &quot;3 of 7&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Changes are not being saved</source>
        <translation>Les changements ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Shown on the place of the draw pile when no card is left in it</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Shuffle needed</source>
        <extracomment>A null or double was drawn: the deck is shuffled at the end of the round</extracomment>
        <translation>À mélanger</translation>
    </message>
    <message>
        <source>Curses in the deck</source>
        <translation>Malédictions dans le paquet</translation>
    </message>
    <message>
        <source>Cards left to draw</source>
        <translation>Cartes restant à piocher</translation>
    </message>
    <message>
        <source>Blesses in the deck</source>
        <translation>Bénédictions dans le paquet</translation>
    </message>
    <message>
        <source>Slide a card here to look back

Drop a card on the deck for more</source>
        <translation>Faites glisser une carte ici pour remonter

Déposez une carte sur le paquet pour plus</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>Shows the next older discard</extracomment>
        <translation>Plus ancienne</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>Shows the next newer discard</extracomment>
        <translation>Plus récente</translation>
    </message>
    <message>
        <source>Active cards in play</source>
        <translation>Cartes actives en jeu</translation>
    </message>
    <message>
        <source>No active cards in play</source>
        <translation>Aucune carte active en jeu</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Odds of the next attack</source>
        <translation>Chances de la prochaine attaque</translation>
    </message>
    <message>
        <source>Shows or hides the odds strip</source>
        <translation>Affiche ou masque la bande des chances</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The play screen to a screen reader: the game table with the piles</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Decks and menu</source>
        <translation>Paquets et menu</translation>
    </message>
    <message>
        <source>Decks at the table</source>
        <translation>Paquets à la table</translation>
    </message>
    <message>
        <source>Top card of the draw pile, face down</source>
        <translation>Carte du dessus de la pioche, face cachée</translation>
    </message>
    <message>
        <source>Draw pile counters</source>
        <translation>Compteurs de la pioche</translation>
    </message>
    <message>
        <source>The next newer discard</source>
        <translation>La défausse suivante, plus récente</translation>
    </message>
    <message>
        <source>Discard pile counters</source>
        <translation>Compteurs de la défausse</translation>
    </message>
    <message>
        <source>Show the next older discard</source>
        <translation>Afficher la défausse précédente, plus ancienne</translation>
    </message>
    <message>
        <source>Show the next newer discard</source>
        <translation>Afficher la défausse suivante, plus récente</translation>
    </message>
    <message>
        <source>Moving card</source>
        <translation>Carte en mouvement</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos de carte</translation>
    </message>
    <message>
        <source>Draw the top card</source>
        <translation>Piocher la carte du dessus</translation>
    </message>
    <message>
        <source>The shuffle commands for the shown discard</source>
        <translation>Les commandes de mélange pour la défausse affichée</translation>
    </message>
    <message>
        <source>Draw pile, no deck chosen</source>
        <translation>Pioche, aucun paquet choisi</translation>
    </message>
    <message>
        <source>Draw pile, empty</source>
        <translation>Pioche, vide</translation>
    </message>
    <message>
        <source>Discard pile, empty</source>
        <translation>Défausse, vide</translation>
    </message>
    <message>
        <source>Discard %1 of %2: %3</source>
        <translation>Défausse %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Curses in the draw pile: %1</source>
        <translation>Malédictions dans la pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blesses in the draw pile: %1</source>
        <translation>Bénédictions dans la pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards left to draw: %1</source>
        <translation>Cartes restant à piocher&#xa0;: %1</translation>
    </message>
    <message>
        <source>Active cards in play: %1</source>
        <translation>Cartes actives en jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Drew %1. No cards left.</source>
        <translation>Pioché&#xa0;: %1. Plus aucune carte.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1. %n cards left.</source>
        <extracomment>%1 names the card drawn</extracomment>
        <translation>
            <numerusform>Pioché&#xa0;: %1. Reste %n carte.</numerusform>
            <numerusform>Pioché&#xa0;: %1. Restent %n cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switches the next draw between a single attack, advantage and disadvantage</source>
        <translation>Fait passer la prochaine pioche entre attaque simple, avantage et désavantage</translation>
    </message>
    <message>
        <source>Single draw</source>
        <translation>Pioche simple</translation>
    </message>
    <message>
        <source>Next draw: %1</source>
        <translation>Prochaine pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next draw: %1 (Shift+Space advantage, Ctrl+Space disadvantage)</source>
        <translation>Prochaine pioche&#xa0;: %1 (Maj+Espace avantage, Ctrl+Espace désavantage)</translation>
    </message>
    <message>
        <source>↶</source>
        <translation>↶</translation>
    </message>
    <message>
        <source>Take back the newest change (Ctrl+Z)</source>
        <translation>Reprendre le dernier changement (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Puts the table back exactly as it was before the newest change</source>
        <translation>Remet la table exactement comme avant le dernier changement</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Under the number of cards left to draw, as in &quot;16 left&quot;.</extracomment>
        <translation>restantes</translation>
    </message>
    <message>
        <source>Once an active card is drawn, its count shows here: tap it to say how many stay in play.</source>
        <translation>Dès qu’une carte active est piochée, son nombre s’affiche ici&#xa0;: touchez-le pour dire combien restent en jeu.</translation>
    </message>
    <message>
        <source>No active cards in play. Once an active card is drawn, its count shows here: tap it to say how many stay in play.</source>
        <translation>Aucune carte active en jeu. Dès qu’une carte active est piochée, son nombre s’affiche ici&#xa0;: touchez-le pour dire combien restent en jeu.</translation>
    </message>
    <message>
        <source>M: choose decks, end the round, edit the deck and set preferences</source>
        <translation>M&#xa0;: choisir les paquets, finir la manche, modifier le paquet et régler les préférences</translation>
    </message>
    <message>
        <source>Space or D to draw, or drag its top card onto the discards; drop a discard here for the shuffle commands</source>
        <translation>Espace ou D pour piocher, ou faites glisser la carte du dessus sur la défausse&#xa0;; déposez ici une défausse pour les commandes de mélange</translation>
    </message>
    <message>
        <source>C to add a curse to this deck</source>
        <translation>C pour ajouter une malédiction à ce paquet</translation>
    </message>
    <message>
        <source>B to add a bless to this deck</source>
        <translation>B pour ajouter une bénédiction à ce paquet</translation>
    </message>
    <message>
        <source>Left and Right to look back and forth, S for the shuffle commands; or slide the shown discard aside, and drop it on the deck</source>
        <translation>Gauche et Droite pour feuilleter, S pour les commandes de mélange&#xa0;; ou faites glisser la défausse affichée de côté, et déposez-la sur le paquet</translation>
    </message>
    <message>
        <source>A to say how many drawn active cards are still in play</source>
        <translation>A pour dire combien de cartes actives piochées sont encore en jeu</translation>
    </message>
    <message>
        <source>Make this deck active; 1 to 9 and 0 by its place</source>
        <translation>Rendre ce paquet actif&#xa0;; 1 à 9 et 0 selon sa place</translation>
    </message>
    <message numerus="yes">
        <source>Draw pile, %n cards</source>
        <translation>
            <numerusform>Pioche, %n carte</numerusform>
            <numerusform>Pioche, %n cartes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefsWindow</name>
    <message>
        <source>: On</source>
        <translation> : activé</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation> : désactivé</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Swap Piles</source>
        <translation>Échanger les piles</translation>
    </message>
    <message>
        <source>The deck and the discards change sides.</source>
        <translation>Le paquet et la défausse changent de côté.</translation>
    </message>
    <message>
        <source>Tap to Draw</source>
        <translation>Piocher au toucher</translation>
    </message>
    <message>
        <source>Tap the deck to draw; tap the discards for the shuffle menu.</source>
        <translation>Touchez le paquet pour piocher&#xa0;; touchez la défausse pour le menu de mélange.</translation>
    </message>
    <message>
        <source>QV Icons</source>
        <translation>Icônes QV</translation>
    </message>
    <message>
        <source>Cards show the QV edition&apos;s images.</source>
        <translation>Les cartes montrent les images de l&apos;édition QV.</translation>
    </message>
    <message>
        <source>QV Perks</source>
        <translation>Atouts QV</translation>
    </message>
    <message>
        <source>New and reset decks and the perk lists follow the QV edition.</source>
        <translation>Les paquets nouveaux et réinitialisés et les listes d&apos;atouts suivent l&apos;édition QV.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Declines the reset: the deck stays as it is</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Reset this deck?</source>
        <translation>Réinitialiser ce paquet&#xa0;?</translation>
    </message>
    <message>
        <source>It goes back to its default cards and is shuffled. Your edits, custom cards and perk ticks for it are cleared.</source>
        <translation>Il revient à ses cartes d&apos;origine et est mélangé. Vos modifications, cartes personnalisées et coches d&apos;atouts pour lui sont effacées.</translation>
    </message>
    <message>
        <source>Deck to reset</source>
        <translation>Paquet à réinitialiser</translation>
    </message>
</context>
<context>
    <name>ShuffleMenu</name>
    <message>
        <source>Put on Top</source>
        <translation>Remettre dessus</translation>
    </message>
    <message>
        <source>This card becomes your next draw.</source>
        <translation>Cette carte devient votre prochaine pioche.</translation>
    </message>
    <message>
        <source>Put on Bottom</source>
        <translation>Remettre dessous</translation>
    </message>
    <message>
        <source>This card becomes your last draw.</source>
        <translation>Cette carte devient votre dernière pioche.</translation>
    </message>
    <message>
        <source>Shuffle (partial)</source>
        <translation>Mélange partiel</translation>
    </message>
    <message>
        <source>This card and every older discard go back; newer ones stay.</source>
        <translation>Elle et les défausses plus anciennes repartent&#xa0;; les récentes restent.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Every discard goes back into the deck.</source>
        <translation>Toutes les défausses retournent dans le paquet.</translation>
    </message>
    <message>
        <source>Undo Draw</source>
        <translation>Annuler la pioche</translation>
    </message>
    <message>
        <source>Your newest draw goes back into the deck.</source>
        <translation>Votre dernière pioche retourne dans le paquet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave both piles as they are.</source>
        <translation>Laisser les deux piles telles quelles.</translation>
    </message>
    <message>
        <source>Shuffle menu</source>
        <translation>Menu de mélange</translation>
    </message>
    <message>
        <source>This card</source>
        <extracomment>Over the discard that the shuffle commands act on</extracomment>
        <translation>Cette carte</translation>
    </message>
    <message>
        <source>1 is the oldest discard</source>
        <translation>1 est la plus ancienne défausse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The chosen discard&apos;s place in the discard pile, the oldest being 1: &quot;3 of 7&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Exercise driver</source>
        <translation>Pilote d&apos;exercice</translation>
    </message>
    <message>
        <source>Hold for a second to start random actions; tap to stop</source>
        <translation>Maintenez une seconde pour lancer des actions au hasard&#xa0;; touchez pour arrêter</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>The exercise driver&apos;s toggle before its first press</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The exercise driver&apos;s state, not an order: &quot;Go&quot; while it runs, &quot;Stop&quot; while it is stopped</extracomment>
        <translation>En marche</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêté</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>Choose Decks</source>
        <translation>Choisir les paquets</translation>
    </message>
    <message>
        <source>Pick the decks at the table, up to ten.</source>
        <translation>Choisir les paquets à la table, jusqu&apos;à dix.</translation>
    </message>
    <message>
        <source>Edit Deck</source>
        <translation>Modifier le paquet</translation>
    </message>
    <message>
        <source>Change the cards of the active deck.</source>
        <translation>Changer les cartes du paquet actif.</translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Fin de manche</translation>
    </message>
    <message>
        <source>Shuffle every chosen deck that drew a null or a double.</source>
        <translation>Mélanger chaque paquet choisi qui a pioché un nul ou un double.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Pile layout, tap to draw, QV edition.</source>
        <translation>Disposition des piles, pioche au toucher, édition QV.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Return to the table.</source>
        <translation>Revenir à la table.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Take back any change; what each deck drew.</source>
        <translation>Reprendre tout changement&#xa0;; ce que chaque paquet a pioché.</translation>
    </message>
</context>
<context>
    <name>TwoAttackFigures</name>
    <message>
        <source>Advantage</source>
        <translation>Avantage</translation>
    </message>
    <message>
        <source>Disadvantage</source>
        <translation>Désavantage</translation>
    </message>
    <message>
        <source>%1: chance of a miss %2, of a double %3, expected damage at attack %4: %5</source>
        <translation>%1&#xa0;: chance de rater %2, d&apos;un double %3, dégâts attendus à l&apos;attaque %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1: miss %2, ×2 %3, damage &lt;b&gt;%4&lt;/b&gt;</source>
        <extracomment>A figure of the odds of two attacks: the double card is written &quot;×2&quot;</extracomment>
        <translation>%1&#xa0;: raté %2, ×2 %3, dégâts &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TwoAttackPanel</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Done with the two attacks</source>
        <translation>Terminé avec les deux attaques</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2; total %3</source>
        <translation>%1&#xa0;: %2&#xa0;; total %3</translation>
    </message>
    <message>
        <source>First attack</source>
        <translation>Première attaque</translation>
    </message>
    <message>
        <source>Second attack</source>
        <translation>Seconde attaque</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Moins bonne</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>The choice is yours.</source>
        <translation>Le choix vous revient.</translation>
    </message>
    <message>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>The %1 attack is better.</source>
        <translation>La %1 attaque est meilleure.</translation>
    </message>
    <message>
        <source>The %1 attack is worse.</source>
        <translation>La %1 attaque est moins bonne.</translation>
    </message>
    <message>
        <source>%1. %2. %3. %4</source>
        <translation>%1. %2. %3. %4</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Compte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brevask is already open for the folder %1. Use the window that is open, or close it first.</source>
        <translation>Brevask est déjà ouvert pour le dossier %1. Utilisez la fenêtre ouverte, ou fermez-la d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>step_words</name>
    <message>
        <source>Drew %1 from %2</source>
        <translation>Pioché %1 dans %2</translation>
    </message>
    <message>
        <source>Undid the draw of %1 in %2</source>
        <translation>Annulé la pioche de %1 dans %2</translation>
    </message>
    <message>
        <source>Put %1 on top of %2</source>
        <translation>Remis %1 sur %2</translation>
    </message>
    <message>
        <source>Put %1 at the bottom of %2</source>
        <translation>Remis %1 sous %2</translation>
    </message>
    <message>
        <source>Added a curse to %1</source>
        <translation>Ajouté une malédiction à %1</translation>
    </message>
    <message>
        <source>Added a curse to %1, sixth card</source>
        <translation>Ajouté une malédiction à %1, en sixième carte</translation>
    </message>
    <message>
        <source>Added a bless to %1</source>
        <translation>Ajouté une bénédiction à %1</translation>
    </message>
    <message>
        <source>Made %1 the active deck</source>
        <translation>Rendu %1 paquet actif</translation>
    </message>
    <message>
        <source>Edited %1</source>
        <translation>Modifié %1</translation>
    </message>
    <message>
        <source>Reset %1 to its default deck</source>
        <translation>Réinitialisé %1 à son paquet d&apos;origine</translation>
    </message>
    <message>
        <source>Rebuilt %1 from its perks</source>
        <translation>Reconstruit %1 à partir de ses atouts</translation>
    </message>
    <message>
        <source>Changed the preferences</source>
        <translation>Changé les préférences</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Repris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refait&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, active</source>
        <translation>%1, actif</translation>
    </message>
</context>
</TS>
