/*
 * Cuts a perk text at each opening bracket and sorts what follows the tags into texts and images,
 * with add_text merging neighbouring texts.
 */
#include "perks/ui/perk_text_part.h"

namespace {

const QString IMAGE_TAG = QStringLiteral("img");

void add_text(QList<PerkTextPart>& parts, const QString& text) {
  if (text.isEmpty()) return;
  if (!parts.isEmpty() && parts.back().kind == PerkTextPart::Kind::Text) {
    parts.back().value += text;
    return;
  }
  parts.append({PerkTextPart::Kind::Text, text});
}

}  // namespace

QList<PerkTextPart> read_perk_markup(const QString& text_in) {
  QList<PerkTextPart> parts;
  const QStringList pieces = text_in.split(QLatin1Char('['));
  add_text(parts, pieces.front());
  // "Add [img=0x64]a.png[/img] now" splits into "Add ", "img=0x64]a.png" and "/img] now", giving a
  // text, the image a.png and the text " now".
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    const QString& piece = pieces[i];
    const qsizetype close = piece.indexOf(QLatin1Char(']'));
    if (close < 0) {
      // The split took the bracket away, so it is put back.
      add_text(parts, QLatin1Char('[') + piece);
      continue;
    }
    // An opening tag is followed by the image's file name; a closing tag by the text after it.
    const QString after = piece.mid(close + 1);
    if (piece.startsWith(IMAGE_TAG) && !after.isEmpty()) {
      parts.append({PerkTextPart::Kind::Image, after});
    } else {
      add_text(parts, after);
    }
  }
  return parts;
}
