#include "ui/deck_names.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/char_data.h"

namespace {

constexpr std::string_view QV_PREFIX = "qv_";

// The roster names as a player reads them, in the roster's order, spelled as
// CharData::display_name spells them.
//: A deck's name: a character's symbol (or the monsters' deck), shown under its icon
constexpr std::array<const char*, CharData::ICONS.size()> ROSTER_NAMES = {
    QT_TRANSLATE_NOOP("DeckNames", "Lantern"),   QT_TRANSLATE_NOOP("DeckNames", "Anchor"),
    QT_TRANSLATE_NOOP("DeckNames", "Hourglass"), QT_TRANSLATE_NOOP("DeckNames", "Crown"),
    QT_TRANSLATE_NOOP("DeckNames", "Feather"),   QT_TRANSLATE_NOOP("DeckNames", "Compass"),
    QT_TRANSLATE_NOOP("DeckNames", "Owl"),       QT_TRANSLATE_NOOP("DeckNames", "Lotus"),
    QT_TRANSLATE_NOOP("DeckNames", "Serpent"),   QT_TRANSLATE_NOOP("DeckNames", "Crescent"),
    QT_TRANSLATE_NOOP("DeckNames", "Comet"),     QT_TRANSLATE_NOOP("DeckNames", "Harp"),
    QT_TRANSLATE_NOOP("DeckNames", "Raven"),     QT_TRANSLATE_NOOP("DeckNames", "Hammer"),
    QT_TRANSLATE_NOOP("DeckNames", "Candle"),    QT_TRANSLATE_NOOP("DeckNames", "Arrows"),
    QT_TRANSLATE_NOOP("DeckNames", "Pyramid"),   QT_TRANSLATE_NOOP("DeckNames", "Orb"),
    QT_TRANSLATE_NOOP("DeckNames", "Barrel"),    QT_TRANSLATE_NOOP("DeckNames", "Bridge"),
    QT_TRANSLATE_NOOP("DeckNames", "Wheel"),     QT_TRANSLATE_NOOP("DeckNames", "Quill"),
    QT_TRANSLATE_NOOP("DeckNames", "Monsters"),  QT_TRANSLATE_NOOP("DeckNames", "Tower"),
    QT_TRANSLATE_NOOP("DeckNames", "Wing"),      QT_TRANSLATE_NOOP("DeckNames", "Mask"),
    QT_TRANSLATE_NOOP("DeckNames", "Conch"),     QT_TRANSLATE_NOOP("DeckNames", "Veil"),
    QT_TRANSLATE_NOOP("DeckNames", "Wave"),      QT_TRANSLATE_NOOP("DeckNames", "Boulder"),
    QT_TRANSLATE_NOOP("DeckNames", "Horseshoe"), QT_TRANSLATE_NOOP("DeckNames", "Mirror"),
    QT_TRANSLATE_NOOP("DeckNames", "Prism"),     QT_TRANSLATE_NOOP("DeckNames", "Bell"),
    QT_TRANSLATE_NOOP("DeckNames", "Spindle"),   QT_TRANSLATE_NOOP("DeckNames", "Kite"),
    QT_TRANSLATE_NOOP("DeckNames", "Ember"),     QT_TRANSLATE_NOOP("DeckNames", "Thorn"),
    QT_TRANSLATE_NOOP("DeckNames", "Pine"),      QT_TRANSLATE_NOOP("DeckNames", "Web"),
};

// A name outside the roster has no translation and reads as the model spells it.
QString translated(std::string_view name) {
  const auto found = std::find(CharData::ICONS.begin(), CharData::ICONS.end(), name);
  if (found == CharData::ICONS.end()) return QString::fromStdString(CharData::display_name(name));
  return QCoreApplication::translate(
      "DeckNames", ROSTER_NAMES[static_cast<std::size_t>(found - CharData::ICONS.begin())]);
}

}  // namespace

QString display_name_of(const QString& deck_name) {
  if (deck_name.isEmpty()) return {};
  const std::string name = deck_name.toStdString();
  if (std::string_view(name).substr(0, QV_PREFIX.size()) != QV_PREFIX) return translated(name);
  //: The second rule edition of a character's deck; %1 is the deck's name
  return QCoreApplication::translate("DeckNames", "%1 (QV)")
      .arg(translated(std::string_view(name).substr(QV_PREFIX.size())));
}
