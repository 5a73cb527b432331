/*
 * Turns a list of attack outcomes into bars with captions. set_outcomes() stores the list,
 * rewrites the spoken description and asks for a new layout and paint. captions() works out the
 * text boxes from the present size, and paintEvent() fits the bars between those same boxes, so
 * the two cannot drift apart. All captions share one font, sized by the widest of them.
 */
#include "ui/play/odds_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/play/caption_fit.h"
#include "ui/play/odds_constants.h"
#include "ui/play/odds_text.h"
#include "ui/theme.h"

namespace {

// The smallest caption that still reads at arm's length, and the air between two captions.
constexpr int SMALLEST_CAPTION_PIXELS = 8;
constexpr int CAPTION_GAP = 4;
constexpr double BAR_SHARE = 0.7;

// The kind decides first; the sign of the total counts only for an outcome of kind TOTAL.
QColor bar_colour(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return odds::MISS_COLOUR;
    case AttackOutcome::Kind::DOUBLE:
      return odds::DOUBLE_COLOUR;
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  if (outcome.total < 0) return odds::NEGATIVE_COLOUR;
  if (outcome.total == 0) return odds::ZERO_COLOUR;
  return odds::POSITIVE_COLOUR;
}

QFont bold_font(QFont font, int pixels) {
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

}  // namespace

OddsChart::OddsChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OddsChart"));
  setAccessibleName(tr("Chances of each outcome"));
  // Mouse events pass to the widget beneath, so a tap on the chart counts as a tap on its parent.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OddsChart::set_outcomes(const std::vector<AttackOutcome>& outcomes) {
  outcomes_ = outcomes;
  QStringList parts;
  for (const AttackOutcome& outcome : outcomes_)
    parts.append(
        //: An outcome of the next attack and its chance: "plus 1: 25%"
        tr("%1: %2").arg(OddsText::outcome_words(outcome), OddsText::percent(outcome.chance)));
  setAccessibleDescription(parts.join(QStringLiteral(", ")));
  // The minimum width grows with the number of outcomes and their captions, so the layout has to
  // ask for it again.
  updateGeometry();
  update();
}

void OddsChart::set_largest_caption(int pixels) {
  largest_caption_ = pixels;
  update();
}

int OddsChart::label_height() const {
  // A chart 120 high has rows of 20; one 48 high has rows of 10, not 8, so the smallest caption
  // still fits.
  return std::max(SMALLEST_CAPTION_PIXELS + 2, height() / 6);
}

double OddsChart::slot_width() const {
  // With no outcomes the whole width is one slot, which avoids a division by zero.
  return outcomes_.empty() ? width() : width() / double(outcomes_.size());
}

int OddsChart::widest_caption(const QFontMetrics& metrics) const {
  int widest = 0;
  for (const AttackOutcome& outcome : outcomes_) {
    widest = std::max({widest, metrics.horizontalAdvance(OddsText::percent(outcome.chance)),
                       metrics.horizontalAdvance(OddsText::outcome_label(outcome))});
  }
  return widest;
}

// As large as the label's row allows, and no larger than lets the widest caption keep apart
// from its neighbours: measured, since "−1" and "35.3 %" differ by far more than their letters.
QFont OddsChart::caption_font() const {
  // A chart 320 wide with 8 outcomes has slots of 40 and so 36 pixels of room for each caption.
  const int room = static_cast<int>(slot_width()) - CAPTION_GAP;
  int pixels = label_height() * 4 / 5;
  if (largest_caption_ > 0) pixels = std::min(pixels, largest_caption_);
  // The floor comes after the limit, so a limit below 8 still gives 8.
  pixels = std::max(SMALLEST_CAPTION_PIXELS, pixels);
  return bold_font(font(),
                   CaptionFit::pixels(bold_font(font(), pixels), pixels, SMALLEST_CAPTION_PIXELS,
                                      [this, room](const QFontMetrics& metrics) {
                                        // The share of the room that the widest caption takes: 54
                                        // pixels in a room of 36 give 1.5, and anything over 1 is
                                        // too wide. The divisor stays at least 1 when a slot is
                                        // narrower than the gap.
                                        return static_cast<double>(widest_caption(metrics)) /
                                               std::max(room, 1);
                                      }));
}

QSize OddsChart::minimumSizeHint() const {
  const QFont smallest = bold_font(font(), SMALLEST_CAPTION_PIXELS);
  const int slot = widest_caption(QFontMetrics(smallest)) + CAPTION_GAP;
  const int count = static_cast<int>(outcomes_.size());
  // The height is four smallest rows, 40 pixels: one for the percentages, one for the labels and
  // two for the bars.
  return QSize(count * slot, 4 * (SMALLEST_CAPTION_PIXELS + 2));
}

// Each outcome adds its percentage and then its label, so outcome i owns entries 2i and 2i + 1.
// paintEvent() relies on this order.
std::vector<OddsChart::Caption> OddsChart::captions() const {
  std::vector<Caption> captions;
  if (outcomes_.empty()) return captions;
  const double slot = slot_width();
  const int label = label_height();
  const double bar_room = height() - 2 * label;
  double highest = 0;
  for (const AttackOutcome& outcome : outcomes_)
    highest = std::max(highest, outcome.chance.value());
  for (std::size_t i = 0; i < outcomes_.size(); ++i) {
    const AttackOutcome& outcome = outcomes_[i];
    const double share = highest > 0 ? outcome.chance.value() / highest : 0;
    // Bars are scaled to the likeliest outcome. In a chart 120 high with rows of 20, one half as
    // likely gets 40 of the 80 pixels, so its top is at 60. A tiny chance still shows 1 pixel.
    const double bar_top = label + bar_room - std::max(1.0, bar_room * share);
    // Whole pixels, so the last box ends on the chart's side and not a rounding past it.
    const double left = std::round(static_cast<double>(i) * slot);
    // The width is the difference of two rounded edges, so neighbours meet exactly: three slots in
    // 100 pixels have edges at 0, 33, 67 and 100.
    const double across = std::round(static_cast<double>(i + 1) * slot) - left;
    captions.push_back(
        {OddsText::percent(outcome.chance), QRectF(left, bar_top - label, across, label)});
    captions.push_back(
        {OddsText::outcome_label(outcome), QRectF(left, height() - label, across, label)});
  }
  return captions;
}

void OddsChart::paintEvent(QPaintEvent*) {
  if (outcomes_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int label = label_height();
  const std::vector<Caption> texts = captions();
  for (std::size_t i = 0; i < outcomes_.size(); ++i) {
    const QRectF& percent_box = texts[2 * i].box;
    const double slot = percent_box.width();
    // The bar is centred in its slot: in one 40 wide it takes 28 and leaves 6 on either side.
    const QRectF bar(percent_box.left() + slot * (1 - BAR_SHARE) / 2, percent_box.bottom(),
                     slot * BAR_SHARE, height() - label - percent_box.bottom());
    painter.fillRect(bar, bar_colour(outcomes_[i]));
  }
  painter.setFont(caption_font());
  painter.setPen(theme::text_colour());
  for (const Caption& caption : texts) painter.drawText(caption.box, Qt::AlignCenter, caption.text);
}
