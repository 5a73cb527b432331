#pragma once

class Brevask;

// The scripted walk over the application: draws on three decks, the editor and the builder
// with its main effect stepped through every effect, the perk lists of four characters in both
// editions, the QV icons on and off, the end of round. Prints the peak resident memory at
// start-up and after the walk as "name value" lines.
int measure_memory_walk(Brevask& app);
