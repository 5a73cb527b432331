#pragma once

#include <QList>
#include <QString>

// One piece of a perk text as the perk list shows it: plain text, or an application image
// named by its file.
struct PerkTextPart {
  enum class Kind { Text, Image };

  Kind kind = Kind::Text;
  QString value;  // the text itself, or the image's file name

  bool operator==(const PerkTextPart&) const = default;
};

// Reads the inline-image markup of perk texts, "[img=0x64]file.png[/img]", into its pieces in
// order; neighbouring texts form one piece and empty ones none. A bracket that opens no proper tag
// is kept as written, so a faulty text still reads in full.
QList<PerkTextPart> read_perk_markup(const QString& text_in);
