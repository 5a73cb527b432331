#pragma once

#include <QString>

#include "model/history_step.h"

// A step of the history in the player's words: "Drew plus 1 from Lantern", "Shuffled Anchor: 20
// cards", "Added a curse to Web, sixth card". The history screen lists these, and every
// take-back and redo is said with them.
namespace step_words {

QString of(const StepFacts& facts);
// The one line a change is said with as it is made: its words in the list, but a deck taken is
// said as its deck button says it ("Web, active").
QString said(const StepFacts& facts);
// `facts` of the oldest of the `steps` taken back, or of the newest of those redone.
QString taken_back(const StepFacts& facts, int steps = 1);
QString redone(const StepFacts& facts, int steps = 1);

}  // namespace step_words
