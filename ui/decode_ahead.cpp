#include "ui/decode_ahead.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {

// How long a busy screen is left alone before the next try; an animation lasts about as long.
constexpr int BUSY_RETRY_MS = 100;

}  // namespace

DecodeAhead::DecodeAhead(ImageStore& store, QWidget& screen, std::function<bool()> busy,
                         int first_paint_wait_ms)
    : QObject(&screen),
      store_(store),
      busy_(std::move(busy)),
      first_paint_wait_ms_(first_paint_wait_ms) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &DecodeAhead::run_step);
  screen.installEventFilter(this);
}

// A window larger than the store's default budget foresees needs more room for its cards; the
// budget follows, so every card still fits, bounded by the screen's size.
void DecodeAhead::ask(std::vector<ImageRequest> requests) {
  qsizetype wanted = 0;
  for (const ImageRequest& request : requests) {
    const QSize pixels = request.box * request.ratio;
    wanted += static_cast<qsizetype>(pixels.width()) * pixels.height() * 4;
  }
  store_.set_budget(std::max(ImageStore::DEFAULT_BUDGET_BYTES, wanted * 4 / 3 + 4));
  waiting_.assign(requests.begin(), requests.end());
  decoded_bytes_ = 0;
  schedule();
}

bool DecodeAhead::step() {
  while (!waiting_.empty() && decoded_bytes_ < store_.budget() / 4 * 3) {
    const ImageRequest next = waiting_.front();
    waiting_.pop_front();
    if (!store_.prepare(next)) continue;
    const QPixmap decoded = store_.image(next);
    decoded_bytes_ += static_cast<qsizetype>(decoded.width()) * decoded.height() * 4;
    return true;
  }
  waiting_.clear();
  return false;
}

bool DecodeAhead::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !screen_painted_) {
    watched->removeEventFilter(this);
    QTimer::singleShot(first_paint_wait_ms_, this, [this] {
      screen_painted_ = true;
      schedule();
    });
  }
  return QObject::eventFilter(watched, event);
}

void DecodeAhead::schedule() {
  if (!screen_painted_ || waiting_.empty()) return;
  const int wait = busy_() ? BUSY_RETRY_MS : 0;
  if (timer_.isActive() && timer_.interval() <= wait) return;
  timer_.start(wait);
}

void DecodeAhead::run_step() {
  if (!busy_()) step();
  schedule();
}
