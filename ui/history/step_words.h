#pragma once

#include <QString>

#include "model/history_step.h"

// A step of the history in the player's words: "Drew plus 1 from Lantern", "Shuffled Anchor: 20
// cards", "Added a curse to Web, sixth card". The history screen lists these, and every step,
// take-back and redo is said with them.
namespace step_words {

QString of(const StepFacts& facts);
QString taken_back(const StepFacts& facts);
QString redone(const StepFacts& facts);

}  // namespace step_words
