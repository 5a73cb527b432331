#pragma once

#include <QCoreApplication>
#include <QString>

struct RebuildPreview;

// The line over the perk list's Done button: what pressing it will do to the deck in play, in
// the player's language.
class DoneWarning {
  Q_DECLARE_TR_FUNCTIONS(DoneWarning)

 public:
  static QString of(const RebuildPreview& preview);

 private:
  static QString what_done_does(const RebuildPreview& preview);
};
