<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActiveWindow</name>
    <message numerus="yes">
        <source>of %n drawn</source>
        <extracomment>Under the count of active cards still in play: &quot;of 3 drawn&quot;</extracomment>
        <translation>
            <numerusform>of %n drawn</numerusform>
            <numerusform>of %n drawn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardSelector</name>
    <message numerus="yes">
        <source>%n copies</source>
        <translation>
            <numerusform>%n copy</numerusform>
            <numerusform>%n copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChooseWindow</name>
    <message numerus="yes">
        <source>Chosen %n of %1:</source>
        <translation>
            <numerusform>Chosen %n of %1:</numerusform>
            <numerusform>Chosen %n of %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoneWarning</name>
    <message numerus="yes">
        <source>%n active cards stay in play.</source>
        <extracomment>Drawn active cards that the player said are still in play stay on the discard pile</extracomment>
        <translation>
            <numerusform>%n active card stays in play.</numerusform>
            <numerusform>%n active cards stay in play.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The deck will hold %n cards.</source>
        <translation>
            <numerusform>The deck will hold %n card.</numerusform>
            <numerusform>The deck will hold %n cards.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n custom cards</source>
        <extracomment>How many cards of the player&apos;s own design leave the deck; put into &quot;Done removes %1...&quot;</extracomment>
        <translation>
            <numerusform>%n custom card</numerusform>
            <numerusform>%n custom cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n discards</source>
        <extracomment>How many drawn cards go back from the discard pile; put into &quot;...shuffles %2 back&quot;</extracomment>
        <translation>
            <numerusform>%n discard</numerusform>
            <numerusform>%n discards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawLogWindow</name>
    <message numerus="yes">
        <source>%1: %n cards drawn.</source>
        <translation>
            <numerusform>%1: %n card drawn.</numerusform>
            <numerusform>%1: %n cards drawn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditWindow</name>
    <message numerus="yes">
        <source>%n cards in the deck</source>
        <translation>
            <numerusform>%n card in the deck</numerusform>
            <numerusform>%n cards in the deck</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message numerus="yes">
        <source>Redo (%n)</source>
        <translation>
            <numerusform>Redo (%n)</numerusform>
            <numerusform>Redo (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take back %n steps, to just before “%1”?</source>
        <translation>
            <numerusform>Take back %n step, to just before “%1”?</numerusform>
            <numerusform>Take back %n steps, to just before “%1”?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PerksWindow</name>
    <message numerus="yes">
        <source>Add %1 %2 cards</source>
        <translation>
            <numerusform>Add %1 %2 card</numerusform>
            <numerusform>Add %1 %2 cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %1 %2 cards</source>
        <translation>
            <numerusform>Remove %1 %2 card</numerusform>
            <numerusform>Remove %1 %2 cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and add %2 %3 cards</source>
        <translation>
            <numerusform>%1 and add %2 %3 card</numerusform>
            <numerusform>%1 and add %2 %3 cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and remove %2 %3 cards</source>
        <translation>
            <numerusform>%1 and remove %2 %3 card</numerusform>
            <numerusform>%1 and remove %2 %3 cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message numerus="yes">
        <source>Drew %1. %n cards left.</source>
        <extracomment>%1 names the card drawn</extracomment>
        <translation>
            <numerusform>Drew %1. %n card left.</numerusform>
            <numerusform>Drew %1. %n cards left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Draw pile, %n cards</source>
        <translation>
            <numerusform>Draw pile, %n card</numerusform>
            <numerusform>Draw pile, %n cards</numerusform>
        </translation>
    </message>
</context>
</TS>
